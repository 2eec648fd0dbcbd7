import { createHash } from "node:crypto";
import { describe, expect, it } from "vitest";
import { encodeReplay, header, realisticMatch } from "../../tests/fixtures/replays";
import { handleRequest } from "./handleRequest";

describe("handleRequest", () => {
  it("answers with the record under the upper-case SHA-256 of the bytes", async () => {
    const bytes = encodeReplay(realisticMatch(3, { records: 60 }));
    const expected = createHash("sha256").update(bytes).digest("hex").toUpperCase();
    const reply = await handleRequest(bytes.slice().buffer);
    expect("game" in reply && reply.game.Hash).toBe(expected);
    expect(Object.keys(reply)).toEqual(["game"]);
  });

  it("answers a replay that fails with one error text", async () => {
    expect(await handleRequest(new ArrayBuffer(0))).toEqual({ error: "Error: Truncated MessagePack" });
    expect(await handleRequest(encodeReplay({ Time: 1 }).slice().buffer)).toEqual({
      error: "Error: Invalid replay header",
    });
  });

  it("answers a request without bytes with an error instead of failing", async () => {
    expect(await handleRequest("not bytes")).toEqual({ error: expect.stringMatching(/^Error: /) });
  });

  it("keeps nothing between requests: the same bytes give the same reply after others", async () => {
    const first = encodeReplay(header({ LocalPlayerId: 1, CharaIds: [1, 2, 3] }));
    const before = await handleRequest(first.slice().buffer);
    await handleRequest(encodeReplay(realisticMatch(4, { records: 40 })).slice().buffer);
    await handleRequest(new ArrayBuffer(3));
    expect(await handleRequest(first.slice().buffer)).toEqual(before);
  });
});
