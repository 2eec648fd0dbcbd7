// Where Chromium is: $CHROMIUM when set, else the first `chromium` (Debian's name) or `chromium-browser` on
// PATH. The page-alone view, the browser test of the decoder worker and the scan benchmark start it, each
// with its home in a scratch folder of its own (chromiumEnvironment).
import { accessSync, constants } from "node:fs";
import { homedir } from "node:os";
import { delimiter, join } from "node:path";

export function chromiumPath(): string {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    for (const folder of (process.env.PATH ?? "").split(delimiter)) {
      if (!folder) continue;
      const candidate = join(folder, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error("Chromium was not found on PATH (package chromium); set CHROMIUM to its path");
}

/// The environment for a Chromium whose home is the scratch folder `folder`. Whatever profile it is given,
/// Chromium keeps some files under the home: its crash-report store under the XDG configuration folder
/// (~/.config/chromium/Crash Reports), the certificate store (~/.pki), GTK's settings cache. They go into
/// the scratch folder, removed with it, and never into the home of whoever runs the tools. The display's
/// key stays the one in the real home when none is named.
export function chromiumEnvironment(folder: string): NodeJS.ProcessEnv {
  return {
    ...process.env,
    XAUTHORITY: process.env.XAUTHORITY ?? join(homedir(), ".Xauthority"),
    HOME: folder,
    XDG_CONFIG_HOME: join(folder, ".config"),
    XDG_CACHE_HOME: join(folder, ".cache"),
    XDG_DATA_HOME: join(folder, ".local", "share"),
  };
}
