// A card key without its set prefix and its season suffix: what editions of one card have in common.
const seasonSuffix = /_s\d+(?:_\d+)?$/;

export function editionBase(key: string): string {
  return key.slice(3).replace(seasonSuffix, "");
}
