// What the views are given from outside: the facade, the window operations, the game-data tables and the
// constants fixed when the script loads. The interface script provides the real ones; tests give fakes.
import { createContext } from "preact";
import { useContext } from "preact/hooks";
import type { AppApi } from "../host/appApi";
import type { ShellWindow } from "../host/shellApi";
import type { RenderJpeg } from "./ExportDialog";
import type { ViewTables } from "./tables";

export interface ViewEnv {
  api: AppApi;
  shellWindow: ShellWindow;
  tables: ViewTables;
  /** the page draws its own window controls (everywhere but macOS, whose title is indented instead) */
  ownWindowControls: boolean;
  /** the web site's address; the title bar's link shows its host name */
  websiteUrl: string;
  /** the credit line of the card art's licence */
  creditLine: string;
  /** now, in milliseconds since 1970 */
  now(): number;
  /** the HTML-to-picture renderer: an element to a JPEG data address */
  renderJpeg: RenderJpeg;
}

/**
 * True unless the user agent is macOS's. The window has no native frame, so on Windows and on Linux alike
 * the page draws minimize, maximize and close; only on macOS the system's own buttons stand in the
 * indented title's place.
 */
export function drawsWindowControls(userAgent: string): boolean {
  return !userAgent.includes("Macintosh");
}

export const ViewEnvContext = createContext<ViewEnv | undefined>(undefined);

export function useViewEnv(): ViewEnv {
  const env = useContext(ViewEnvContext);
  if (!env) throw new Error("The views were mounted without their environment");
  return env;
}
