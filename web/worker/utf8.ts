// UTF-8 text of the reader: the WHATWG decode (a leading byte-order mark dropped, every ill-formed sequence
// U+FFFD), with a fast path for the short ASCII texts that make up most of a replay.

const decoder = new TextDecoder("utf-8", { ignoreBOM: true });
const shortText = 24;

export function decodeUtf8(bytes: Uint8Array, start: number, end: number): string {
  if (end - start >= 3 && bytes[start] === 0xef && bytes[start + 1] === 0xbb && bytes[start + 2] === 0xbf) start += 3;
  if (end - start <= shortText) {
    let text = "";
    for (let index = start; index < end; index++) {
      const byte = bytes[index];
      if (byte >= 0x80) return decoder.decode(bytes.subarray(start, end));
      text += String.fromCharCode(byte);
    }
    return text;
  }
  return decoder.decode(bytes.subarray(start, end));
}
