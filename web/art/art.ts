// The art matcher and preparation over the program's own tables and the bridge to the host.
import { callHost } from "../host/bridge";
import { notifyChanged, state } from "../host/state";
import { cardAlias } from "../data/cardAlias";
import { cardNames } from "../data/cardNames";
import { createArtKeyForPath } from "./artKeyForPath";
import { buildCardKeyByName } from "./cardKeyByName";
import { createMatchArtFiles } from "./matchArtFiles";
import { createArtPreparation } from "./prepareArt";

/** Built once, when the script loads. */
export const cardKeyByName = buildCardKeyByName(cardNames);

export const artKeyForPath = createArtKeyForPath(cardKeyByName, cardAlias);

const collator = new Intl.Collator();

export const matchArtFiles = createMatchArtFiles({ cardNames, artKeyForPath, compare: collator.compare });

export const { prepareArt, listArt, artProgress } = createArtPreparation({
  callHost,
  state,
  notifyChanged,
  matchArtFiles,
  log: (message) => console.error(message),
});

export { editionBase } from "./editionBase";
