import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { hostCommands } from "./hostCommands";

/** The names of the host's command table, read from its source: each row starts with its name. */
function hostCommandTable(): string[] {
  const source = readFileSync(new URL("../../src/host/command_table.cpp", import.meta.url), "utf8");
  return [...source.matchAll(/\{"([a-z_]+)", CommandKind::/g)].map((row) => row[1]);
}

describe("the page's host commands", () => {
  it("are each in the host's command table", () => {
    const table = hostCommandTable();
    expect(table).toContain("config"); // the table was read at all
    const unknown = Object.keys(hostCommands).filter((name) => !table.includes(name));
    expect(unknown).toEqual([]);
  });
});
