// Start-up, step 1 of 3: the page wired to the real shell, worker and timers. The interface script
// imports this module after the bridge and before it mounts the views.
import { artProgress, listArt, prepareArt } from "../../art/art";
import type { DecoderWorker } from "../../library/decodeReplay";
import type { AppApi } from "../appApi";
import { callHost, shellApi } from "../bridge";
import { sharer } from "../../sharing/sharer";
import { createPage } from "./assemblePage";
import { changeBus, notifyChanged, state } from "../state";

const page = createPage({
  callHost,
  shell: shellApi,
  state,
  changeBus,
  notifyChanged,
  decoderWorker: new Worker("worker.js") as DecoderWorker,
  art: { listArt, prepareArt, artProgress },
  sharer,
  keys: window,
  setInterval: (run, ms) => setInterval(run, ms),
  console,
  locale: () => navigator.language,
});

export const startup: Promise<void> = page.startup;
export const appApi: AppApi = page.appApi;
