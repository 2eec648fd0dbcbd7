// The host call of tests and benchmarks: a function of theirs answers each command; what it answers is
// theirs to get right, as the host's replies are not typed at run time either.
import type { CallHost } from "../hostCommands";

export type UntypedCall = (command: string, args?: Record<string, unknown>) => Promise<unknown>;

export function standInCall(call: UntypedCall): CallHost {
  return ((command: string, ...args: Record<string, unknown>[]) => call(command, args[0])) as CallHost;
}
