// Everything a render derives from the snapshot for showing texts, goddesses and pictures: the interface
// language with `translate`, the card-name column, `artUrl` and the goddess helpers.
import type { JSX } from "preact";
import { cardNameColumn, interfaceLanguage, translatorFor, type LanguageCode, type Translate } from "../i18n/language";
import type { AppState } from "../host/appApi";
import type { ViewTables } from "./tables";

export interface Looks {
  language: LanguageCode;
  /** the index of the interface language in a card-name row */
  column: number;
  t: Translate;
  tables: ViewTables;
  /** card key -> the key whose picture stands in for it */
  editions: Record<string, string>;
  /** the picture's address for a card key or portrait key, when it has one */
  artUrl(key: string): string | undefined;
  goddessName(goddess: number): string;
  goddessFace(goddess: number): JSX.Element;
  goddessNames(list: string, chosen?: string): JSX.Element;
}

export function createLooks(snapshot: AppState, art: (key: string) => string, tables: ViewTables): Looks {
  const language = interfaceLanguage(snapshot.settings.Language, snapshot.locale);
  const artKeys = new Set(snapshot.keys);
  const roster = tables.goddessRoster[language];

  const artUrl = (key: string) => (artKeys.has(key) ? art(key) : undefined);

  const goddessName = (goddess: number) => {
    const index = goddess % 100;
    const entry = Number.isInteger(index) && index >= 0 ? roster[index] : undefined;
    const name = entry ?? String(goddess);
    return goddess >= 100 ? `${name} A${Math.floor(goddess / 100)}` : name;
  };

  const goddessFace = (goddess: number) => {
    if (!Number.isFinite(goddess)) return <span class="face" />;
    const id = String(goddess % 100).padStart(2, "0");
    let url = goddess >= 100 ? artUrl(`portrait_${id}_a${Math.floor(goddess / 100)}`) : undefined;
    url ??= artUrl(`portrait_${id}${goddess % 100 === 26 ? "_o1" : ""}`);
    if (url !== undefined) return <img class="face" src={url} alt="" />;
    const initial = Array.from(goddessName(goddess))[0] ?? "";
    return <span class="face">{initial}</span>;
  };

  const goddessNames = (list: string, chosen: string = list) => {
    const chosenItems = new Set(chosen.split(","));
    const items = list === "" ? [] : list.split(",");
    return (
      <span class="names">
        {items.map((item) => (
          <span key={item} class={chosenItems.has(item) ? undefined : "dim"}>
            {goddessFace(Number(item))} {goddessName(Number(item))}
          </span>
        ))}
      </span>
    );
  };

  return {
    language,
    column: cardNameColumn(language),
    t: translatorFor(language),
    tables,
    editions: snapshot.editions,
    artUrl,
    goddessName,
    goddessFace,
    goddessNames,
  };
}
