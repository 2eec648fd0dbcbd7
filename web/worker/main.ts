// The decoder worker: one replay file in, one reply out, nothing kept between requests.
import { handleRequest } from "./handleRequest";

const scope = self as unknown as DedicatedWorkerGlobalScope;

scope.onmessage = async (event: MessageEvent<unknown>) => {
  const reply = await handleRequest(event.data);
  try {
    scope.postMessage(reply);
  } catch (error) {
    // A record that cannot be cloned still gets its one reply.
    scope.postMessage({ error: error instanceof Error ? `${error.name}: ${error.message}` : "Error: Reply failed" });
  }
};
