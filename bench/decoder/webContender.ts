// One contender of the decoder benchmark in a worker of the program's web view.
import { serveContender, type Request } from "./measure";

const scope = self as unknown as DedicatedWorkerGlobalScope;
serveContender(
  (reply) => scope.postMessage(reply),
  (handler) => (scope.onmessage = (event: MessageEvent<Request>) => handler(event.data)),
);
