// A replay's identity, `ReplayHash`: the SHA-256 of its bytes as 64 upper-case hexadecimal digits.
export async function replayHash(bytes: Uint8Array<ArrayBuffer>): Promise<string> {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0"))
    .join("")
    .toUpperCase();
}
