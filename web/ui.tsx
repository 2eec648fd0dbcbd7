// The interface script. Importing the page's modules sets them up in their load order; the views mount last.
import { appApi } from "./host/startup/wireShell";
import { shellApi } from "./host/bridge";
import { mountViews } from "./views/mount";

mountViews(document.getElementById("root")!, appApi, shellApi.window);
