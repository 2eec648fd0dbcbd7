// The title bar the page draws in place of a native frame: drag strip with icon and title, the web-site
// link, the options button and the window controls.
import { dragRegionAttribute } from "../host/shellApi";
import { useViewEnv } from "./env";

export interface TitleBarProps {
  /** when given, the options button is drawn and calls it */
  options?: () => void;
  website: () => void;
  label: (key: string) => string;
}

export function TitleBar({ options, website, label }: TitleBarProps) {
  const env = useViewEnv();
  const { shellWindow } = env;
  const ignore = () => {};
  // The window operations are not awaited and report nothing.
  const run = (operation: () => Promise<void>) => () => void operation().catch(ignore);

  return (
    <header class="titlebar">
      {/* The shell moves the window on a press on the marked strip itself (the icon lets presses through). */}
      <strong class={env.ownWindowControls ? "title-drag" : "title-drag mac-title"} {...{ [dragRegionAttribute]: "" }}>
        <img class="title-icon" src="petalune-transparent.svg" alt="" />
        {label("title")}
      </strong>
      <a
        class="website-link"
        href={env.websiteUrl}
        onClick={(event) => {
          event.preventDefault();
          website();
        }}
      >
        {new URL(env.websiteUrl).hostname}
      </a>
      {options && (
        <button onClick={options}>
          {"\u2699 "}
          {label("options")}
        </button>
      )}
      {env.ownWindowControls && (
        <div class="window-controls">
          <button
            aria-label={label("minimizeWindow")}
            title={label("minimizeWindow")}
            onClick={run(() => shellWindow.minimize())}
          >
            {"\u2500"}
          </button>
          <button
            aria-label={label("toggleWindow")}
            title={label("toggleWindow")}
            onClick={run(() => shellWindow.toggleMaximize())}
          >
            {"\u25A1"}
          </button>
          <button
            class="window-close"
            aria-label={label("close")}
            title={label("close")}
            onClick={run(() => shellWindow.close())}
          >
            {"\u00D7"}
          </button>
        </div>
      )}
    </header>
  );
}
