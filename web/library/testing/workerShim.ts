// A worker stand-in that runs a decode handler in this thread with the real message shape: the request's
// buffer is transferred (detached here), the reply arrives as a later message, and overlapping requests
// are counted so tests can show there is never more than one.
import type { DecodeReply } from "../../worker/gameRecord";
import type { DecoderWorker } from "../decodeReplay";

export type DecodeHandler = (bytes: ArrayBuffer) => DecodeReply | Promise<DecodeReply>;

export class WorkerShim implements DecoderWorker {
  onmessage: ((event: MessageEvent<DecodeReply>) => void) | null = null;
  onerror: ((event: ErrorEvent) => void) | null = null;
  outstanding = 0;
  mostOutstanding = 0;
  requests = 0;
  /** when set, the next request is answered with an error event carrying this message */
  crashNext: string | undefined;

  constructor(private readonly handle: DecodeHandler) {}

  postMessage(message: ArrayBuffer, transfer: Transferable[]): void {
    const received = structuredClone(message, { transfer: transfer as ArrayBuffer[] });
    this.requests += 1;
    this.outstanding += 1;
    this.mostOutstanding = Math.max(this.mostOutstanding, this.outstanding);
    const crash = this.crashNext;
    this.crashNext = undefined;
    setTimeout(async () => {
      const reply = crash === undefined ? await this.handle(received) : undefined;
      this.outstanding -= 1;
      if (reply) this.onmessage?.({ data: reply } as MessageEvent<DecodeReply>);
      else this.onerror?.({ message: crash } as ErrorEvent);
    }, 0);
  }
}
