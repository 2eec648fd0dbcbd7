// The decoder worker: one replay file in, one reply out, nothing kept between requests.
import { handleRequest } from "./handleRequest";

const scope = self as unknown as DedicatedWorkerGlobalScope;

scope.onmessage = async (event: MessageEvent<unknown>) => {
  scope.postMessage(await handleRequest(event.data));
};
