// What the client computes from a replay's bytes before offering it, besides its identity (`replayHash`):
// its gzip form.

/** The whole bytes compressed as one gzip stream (RFC 1952) with the page's compression stream. */
export async function gzip(bytes: Uint8Array<ArrayBuffer>): Promise<Uint8Array<ArrayBuffer>> {
  const compressed = new Blob([bytes]).stream().pipeThrough(new CompressionStream("gzip"));
  return new Uint8Array(await new Response(compressed).arrayBuffer());
}
