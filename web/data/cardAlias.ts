// The one alias pair of the game data: a picture keyed by `source` stands for the card `target`.
import extras from "../../data/art-extras.json";

export const cardAlias: { readonly source: string; readonly target: string } = {
  source: extras.aliasSource,
  target: extras.aliasTarget,
};
