// The page's one way to the host: the shell's object, read once when the script loads, and the host
// command call.
import { readShellApi, type ShellApi } from "./shellApi";

export const shellApi: ShellApi = readShellApi(globalThis);

/**
 * Runs a host command. Resolves with the parsed JSON of a success reply, or with an ArrayBuffer when the
 * host replies with raw bytes; rejects with the host's failure text, unchanged. Each call is sent at once.
 */
export function callHost<T = unknown>(command: string, args?: Record<string, unknown>): Promise<T> {
  return shellApi.invoke(command, args) as Promise<T>;
}
