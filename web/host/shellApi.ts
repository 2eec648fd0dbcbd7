// The desktop shell's script object. The shell places it in the page as `zephloraShell` before the
// interface script runs; the page reads it once, here, and reaches the host only through it.

/** What a host event's or a drag-and-drop event's handler receives. */
export interface ShellEvent<T> {
  payload: T;
}

/** A drag-and-drop event of the page's web view; `type` is "drop" when files were dropped. */
export interface DragDropPayload {
  type: string;
  paths: string[];
}

/** Operations on the page's own window, for the page's title bar. */
export interface ShellWindow {
  startDragging(): Promise<void>;
  minimize(): Promise<void>;
  toggleMaximize(): Promise<void>;
  close(): Promise<void>;
}

export interface ShellApi {
  /** Runs a host command: resolves with the parsed JSON reply or an ArrayBuffer of raw bytes, rejects
   *  with the host's failure text. */
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
  /** Subscribes to a host event by name; returns the function that ends the subscription. */
  listen<T>(event: string, handler: (event: ShellEvent<T>) => void): () => void;
  /** Subscribes to the web view's drag-and-drop events; returns the function that ends it. */
  onDragDropEvent(handler: (event: ShellEvent<DragDropPayload>) => void): () => void;
  /** The address under which the page may load a file the host has granted. */
  toAssetUrl(path: string): string;
  /** Sends an event to the host; settles when the host has it. */
  emit(event: string, payload?: unknown): Promise<void>;
  window: ShellWindow;
}

/** The attribute that marks an element as the window's drag region: pressing on the element itself
 *  (not on a child that takes pointer input) and dragging moves the window. */
export const dragRegionAttribute = "data-drag-region";

const shellMissing = "The desktop shell is not available";

/** Reads the shell's object from the page's global scope; outside the shell every call fails. */
export function readShellApi(scope: object): ShellApi {
  const found = (scope as { zephloraShell?: ShellApi }).zephloraShell;
  if (found) return found;
  const fail = () => Promise.reject(shellMissing);
  return {
    invoke: fail,
    listen: () => () => {},
    onDragDropEvent: () => () => {},
    toAssetUrl: (path) => path,
    emit: fail,
    window: { startDragging: fail, minimize: fail, toggleMaximize: fail, close: fail },
  };
}
