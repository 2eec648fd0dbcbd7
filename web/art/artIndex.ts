// The page's map of pictures.
export interface ArtIndex {
  /** every key that has a picture (its own or a borrowed one) -> file path */
  paths: Record<string, string>;
  /** card key -> the card key whose picture stands in for it */
  editions: Record<string, string>;
}
