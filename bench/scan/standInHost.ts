// A stand-in host for the scan benchmark: an HTTP server on 127.0.0.1 that serves the benchmark page and
// answers `inventory` (a real walk with a stat per file, like the host's) and `read_replay` (the file's bytes).
import { createServer, type Server } from "node:http";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";

export interface StandInHostOptions {
  /** files served by name: index.html, bench.js, worker.js */
  pageFiles: Record<string, { type: string; body: Buffer | string }>;
  replayFolder: string;
  importsFolder: string;
  /** answers to further commands, by name (the page alone answers start-up and settings commands) */
  answers?: Record<string, (args: Record<string, unknown> | undefined) => unknown>;
  /** builds page files on request, before they are served (the page alone rebuilds on each load) */
  beforeServe?: (name: string) => Promise<void>;
}

/** The host's stamp: length and last-write time; the page only compares it for equality. */
function stamp(path: string): string {
  const stats = statSync(path, { bigint: true });
  const seconds = stats.mtimeNs / 1_000_000_000n;
  const nanos = stats.mtimeNs % 1_000_000_000n;
  return `${stats.size}:Some(${seconds}${nanos ? `.${nanos.toString().padStart(9, "0").replace(/0+$/, "")}` : ""}s)`;
}

function walk(folder: string, deep: boolean, into: Record<string, string>): void {
  let entries;
  try {
    entries = readdirSync(folder, { withFileTypes: true });
  } catch {
    return;
  }
  for (const entry of entries) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) {
      if (deep) walk(path, deep, into);
    } else if (entry.isFile() && entry.name.toLowerCase().endsWith(".reply")) {
      into[path] = stamp(path);
    }
  }
}

export function inventory(options: StandInHostOptions): Record<string, string> {
  const listed: Record<string, string> = {};
  walk(options.replayFolder, false, listed);
  walk(options.importsFolder, true, listed);
  return listed;
}

export function startStandInHost(options: StandInHostOptions): Promise<{ server: Server; origin: string }> {
  const server = createServer((request, response) => {
    const name = (request.url ?? "/").slice(1) || "index.html";
    if (request.method === "POST" && name === "invoke") {
      const chunks: Buffer[] = [];
      request.on("data", (chunk: Buffer) => chunks.push(chunk));
      request.on("end", () => {
        const { command, args } = JSON.parse(Buffer.concat(chunks).toString("utf8"));
        try {
          if (command === "inventory") {
            response.writeHead(200, { "content-type": "application/json" }).end(JSON.stringify(inventory(options)));
          } else if (command === "read_replay") {
            response.writeHead(200, { "content-type": "application/octet-stream" }).end(readFileSync(args.path));
          } else if (options.answers?.[command]) {
            const answer = options.answers[command](args) ?? null;
            response.writeHead(200, { "content-type": "application/json" }).end(JSON.stringify(answer));
          } else {
            response.writeHead(400).end(`Unknown command ${command}`);
          }
        } catch (error) {
          response.writeHead(400).end(String((error as Error).message));
        }
      });
      return;
    }
    void (options.beforeServe?.(name) ?? Promise.resolve()).then(
      () => {
        const file = options.pageFiles[name];
        if (!file) return void response.writeHead(404).end();
        response.writeHead(200, { "content-type": file.type }).end(file.body);
      },
      (error) => response.writeHead(500).end(String(error)),
    );
  });
  return new Promise((resolve) =>
    server.listen(0, "127.0.0.1", () => {
      const address = server.address() as { port: number };
      resolve({ server, origin: `http://127.0.0.1:${address.port}` });
    }),
  );
}
