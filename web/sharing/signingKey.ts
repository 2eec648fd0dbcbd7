// The client's ECDSA P-256 key pair: made once, kept by the host as the JSON text of the private JSON Web
// Key, and read back for every sign-in.
import { toBase64 } from "./base64";

const algorithm: EcKeyImportParams = { name: "ECDSA", namedCurve: "P-256" };

/** A key read back from its stored text: the private key for signing and the public key's
 *  SubjectPublicKeyInfo in standard Base64. */
export interface SigningKey {
  privateKey: CryptoKey;
  spki: string;
}

/** Makes a new key pair and returns its private key as JSON Web Key text. */
export async function generateKeyText(): Promise<string> {
  const pair = await crypto.subtle.generateKey(algorithm, true, ["sign", "verify"]);
  const jwk = await crypto.subtle.exportKey("jwk", pair.privateKey);
  return JSON.stringify(jwk);
}

/** Imports the stored text: the private key (not extractable), and the public key built from "kty", "crv",
 *  "x" and "y" alone. Throws when the text is not a valid P-256 private key. */
export async function readKeyText(text: string): Promise<SigningKey> {
  const jwk = JSON.parse(text) as JsonWebKey;
  const privateKey = await crypto.subtle.importKey("jwk", jwk, algorithm, false, ["sign"]);
  const publicJwk: JsonWebKey = { kty: jwk.kty, crv: jwk.crv, x: jwk.x, y: jwk.y };
  const publicKey = await crypto.subtle.importKey("jwk", publicJwk, algorithm, true, ["verify"]);
  const spki = new Uint8Array(await crypto.subtle.exportKey("spki", publicKey));
  return { privateKey, spki: toBase64(spki) };
}

/** The ECDSA signature with SHA-256 over the whole challenge, raw (r then s, 64 bytes), in Base64. */
export async function signChallenge(privateKey: CryptoKey, challenge: Uint8Array<ArrayBuffer>): Promise<string> {
  const signature = await crypto.subtle.sign({ name: "ECDSA", hash: "SHA-256" }, privateKey, challenge);
  return toBase64(new Uint8Array(signature));
}
