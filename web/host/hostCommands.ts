// The host's commands as the page calls them: each name with its arguments and its reply. Every call to
// the host goes through `CallHost`, so a name or an argument the host does not take fails the type check.
import type { ReplayInventory } from "../library/scanCache";
import type { HostConfig, UserSettings } from "./types";

interface Command<Args, Reply> {
  args: Args;
  reply: Reply;
}

/** A command's entry: its types only; the value stands for the name at run time. */
function command<Args extends Record<string, unknown> | undefined, Reply>(): Command<Args, Reply> {
  return {} as Command<Args, Reply>;
}

export const hostCommands = {
  /** the replay folder and the settings */
  config: command<undefined, HostConfig>(),
  /** stores the settings `value` sets */
  configure: command<{ value: Partial<UserSettings> }, null>(),
  /** the window's zoom in percent */
  zoom: command<{ value: number }, null>(),
  /** each replay file's path with its stamp */
  inventory: command<undefined, ReplayInventory>(),
  /** a replay file's bytes */
  read_replay: command<{ path: string }, ArrayBuffer>(),
  /** copies replay files into the replay folder; null asks the player to pick them */
  import_files: command<{ paths: string[] | null }, null>(),
  /** the folder the player picked (of pictures, or of replays which the host then keeps), or null */
  choose_folder: command<{ images: boolean }, string | null>(),
  /** opens one of the program's fixed addresses */
  link: command<{ name: string }, null>(),
  /** saves or copies a picture given as a data URI */
  export_image: command<{ uri: string; copy: boolean }, null>(),
  /** the signing key: stores `newKey` unless null, answers the stored key or null */
  sharing_key: command<{ newKey: string | null }, string | null>(),
  /** the card-art picture files */
  art_files: command<undefined, string[]>(),
  /** downloads and installs the card art */
  install_art: command<undefined, null>(),
};

export type HostCommands = typeof hostCommands;
export type HostCommandName = keyof HostCommands;
type ArgsOf<Name extends HostCommandName> = HostCommands[Name]["args"];

/** Runs a host command (its arguments left out when it takes none): resolves with its reply, rejects with the
 *  host's failure text. */
export type CallHost = <Name extends HostCommandName>(
  command: Name,
  ...args: ArgsOf<Name> extends undefined ? [] : [ArgsOf<Name>]
) => Promise<HostCommands[Name]["reply"]>;
