// Where Chromium is: $CHROMIUM when set, else the first `chromium` (Debian's name) or `chromium-browser` on
// PATH. The page-alone view, the browser test of the decoder worker and the scan benchmark start it.
import { accessSync, constants } from "node:fs";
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
