// The page's one way to the host: the shell's object, read once when the script loads, and the host
// command call.
import type { CallHost } from "./hostCommands";
import { readShellApi, type ShellApi } from "./shellApi";

export const shellApi: ShellApi = readShellApi(globalThis);

/**
 * Runs a host command. Resolves with the parsed JSON of a success reply, or with an ArrayBuffer when the
 * host replies with raw bytes; rejects with the host's failure text, unchanged. Each call is sent at once.
 */
export const callHost: CallHost = (command, ...args) =>
  // The host's reply is what the command map says it answers to this command.
  shellApi.invoke(command, args[0]) as Promise<never>;
