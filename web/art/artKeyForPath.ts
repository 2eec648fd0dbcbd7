// The key a picture file's name gives: a card key, a portrait key or whatever else the name spells.
import type { CardKeyByName } from "./cardKeyByName";
import { normaliseName } from "./normaliseName";

export interface CardAlias {
  readonly source: string;
  readonly target: string;
}

const finalExtension = /\.[^.]+$/;

/**
 * The file's base name (after the last "\" or "/", without its final extension), normalised; with "_"
 * for every "." and "-" it is the key, unless it is the alias source (then the alias target) or the base
 * name is a card name that only one card has (then that card).
 */
export function createArtKeyForPath(cardKeyByName: CardKeyByName, alias: CardAlias): (path: string) => string {
  return (path) => {
    const fileName = path.slice(Math.max(path.lastIndexOf("\\"), path.lastIndexOf("/")) + 1);
    const baseName = normaliseName(fileName.replace(finalExtension, ""));
    const candidate = baseName.replace(/[.-]/g, "_");
    if (candidate === alias.source) return alias.target;
    return cardKeyByName.get(baseName) ?? candidate;
  };
}
