import { describe, expect, it } from "vitest";
import { checkChallenge } from "./challenge";

const random = "r".repeat(32);
const base64 = (bytes: Buffer) => bytes.toString("base64");

describe("checkChallenge", () => {
  it.each([
    ["an ASCII id", "3f2a-91", Buffer.from(`kestrava-replays-v1\n3f2a-91\n${random}`, "latin1")],
    [
      "an id with a Latin-1 character written as one byte",
      "caf\u00e9",
      Buffer.from(`kestrava-replays-v1\ncaf\u00e9\n${random}`, "latin1"),
    ],
  ])("accepts the prefix and 32 bytes for %s, and returns the whole challenge", (_name, id, bytes) => {
    expect(Buffer.from(checkChallenge(id, base64(bytes)))).toEqual(bytes);
  });

  it.each([
    [
      "a Latin-1 character written in UTF-8",
      "caf\u00e9",
      Buffer.from(`kestrava-replays-v1\ncaf\u00e9\n${random}`, "utf8"),
    ],
    [
      "a character above U+00FF, its low byte in its place",
      "\u0141",
      Buffer.from(`kestrava-replays-v1\nA\n${random}`, "latin1"),
    ],
    ["an empty message", "7", Buffer.alloc(0)],
  ])("refuses %s", (_name, id, bytes) => {
    expect(() => checkChallenge(id, base64(bytes))).toThrow("Invalid challenge");
  });

  it("refuses a message that is not Base64", () => {
    expect(() => checkChallenge("7", "not base64!")).toThrow("Invalid challenge");
  });
});
