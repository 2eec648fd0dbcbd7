// One contender of the decoder benchmark in a Node worker thread (bundled by decoder.bench.ts).
import { unpack } from "msgpackr";
import { parentPort } from "node:worker_threads";
import { serveContender, type Request } from "./measure";

serveContender(
  (reply) => parentPort!.postMessage(reply),
  (handler) => parentPort!.on("message", (request: Request) => handler(request)),
  { "msgpackr unpack": (bytes) => unpack(bytes) },
);
