// A stand-in host for page tests: a replay folder in memory, answering `inventory` and `read_replay`
// like the host does, and counting what the page asked for.
import { standInCall, type UntypedCall } from "../../host/testing/standInCall";

export interface StandInFile {
  stamp: string;
  bytes: Uint8Array;
}

export class StandInHost {
  readonly files = new Map<string, StandInFile>();
  readonly calls: { command: string; args?: Record<string, unknown> }[] = [];
  /** commands answered with a failure text instead */
  readonly failing = new Map<string, string>();
  /** extra answers by command, for commands this stand-in does not model */
  readonly answers = new Map<string, (args?: Record<string, unknown>) => unknown>();
  private stampCounter = 0;

  put(path: string, bytes: Uint8Array): void {
    this.stampCounter += 1;
    this.files.set(path, { stamp: `${bytes.length}:Some(${this.stampCounter}s)`, bytes });
  }

  reads(): string[] {
    return this.calls.filter((call) => call.command === "read_replay").map((call) => call.args!.path as string);
  }

  /** the host's side of a call, untyped as the host's replies are */
  answer: UntypedCall = async (command, args) => {
    this.calls.push({ command, args });
    await Promise.resolve();
    const failure = this.failing.get(command);
    if (failure !== undefined) throw failure;
    const answer = this.answers.get(command);
    if (answer) return answer(args);
    if (command === "inventory") {
      return Object.fromEntries([...this.files].map(([path, file]) => [path, file.stamp]));
    }
    if (command === "read_replay") {
      const file = this.files.get(args!.path as string);
      if (!file) throw "No such file or directory (os error 2)";
      return file.bytes.slice().buffer;
    }
    if (command === "import_files") return null;
    throw `Unknown command ${command}`;
  };

  callHost = standInCall(this.answer);
}
