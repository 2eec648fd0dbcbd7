// Bundles the page into out/, which the host build carries inside the executable.
import { join } from "node:path";
import { bundlePage, root } from "./page-bundle.mjs";

await bundlePage(join(root, "out"));
