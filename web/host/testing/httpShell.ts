// The desktop shell's script object for the page alone in a browser: host commands go as HTTP requests to
// the stand-in host that serves the page (POST "invoke"); window operations and events do nothing.
import type { ShellApi } from "../shellApi";

async function invoke(command: string, args?: Record<string, unknown>): Promise<unknown> {
  const response = await fetch("invoke", { method: "POST", body: JSON.stringify({ command, args }) });
  if (!response.ok) throw await response.text();
  if (response.headers.get("content-type") === "application/octet-stream") return response.arrayBuffer();
  return response.json();
}

const done = () => Promise.resolve();

const httpShell: ShellApi = {
  invoke,
  listen: () => () => {},
  onDragDropEvent: () => () => {},
  toAssetUrl: (path) => `asset?path=${encodeURIComponent(path)}`,
  emit: done,
  window: { startDragging: done, minimize: done, toggleMaximize: done, close: done },
};

(globalThis as { zephloraShell?: ShellApi }).zephloraShell = httpShell;
