// What the client computes from a replay's bytes before offering it: its identity and its gzip form.

/** The SHA-256 of the bytes as 64 upper-case hexadecimal digits, the replay's `ReplayHash`. */
export async function replayHash(bytes: Uint8Array<ArrayBuffer>): Promise<string> {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("").toUpperCase();
}

/** The whole bytes compressed as one gzip stream (RFC 1952) with the page's compression stream. */
export async function gzip(bytes: Uint8Array<ArrayBuffer>): Promise<Uint8Array<ArrayBuffer>> {
  const compressed = new Blob([bytes]).stream().pipeThrough(new CompressionStream("gzip"));
  return new Uint8Array(await new Response(compressed).arrayBuffer());
}
