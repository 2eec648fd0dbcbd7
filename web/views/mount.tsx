// Mounts the views into the page's root element, with the real facade, window and tables.
import { toJpeg } from "html-to-image";
import { render } from "preact";
import type { AppApi } from "../host/appApi";
import type { ShellWindow } from "../host/shellApi";
import { App } from "./App";
import { drawsWindowControls, ViewEnvContext, type ViewEnv } from "./env";
import { cardNames } from "../data/cardNames";
import { cardTypes } from "../data/cardTypes";
import { goddessRoster } from "../data/goddessRoster";

declare const __BUILD_SETTINGS__: { websiteUrl: string; creditLine: string };

export function mountViews(root: Element, api: AppApi, shellWindow: ShellWindow): void {
  const env: ViewEnv = {
    api,
    shellWindow,
    tables: { goddessRoster, cardNames, cardTypes },
    ownWindowControls: drawsWindowControls(navigator.userAgent),
    websiteUrl: __BUILD_SETTINGS__.websiteUrl,
    creditLine: __BUILD_SETTINGS__.creditLine,
    now: () => Date.now(),
    renderJpeg: (element, settings) => toJpeg(element, settings),
  };
  render(
    <ViewEnvContext.Provider value={env}>
      <App />
    </ViewEnvContext.Provider>,
    root,
  );
}
