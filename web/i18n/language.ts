// The interface language, the card-name column and the lookup of texts in the message table.
import { messages, type MessageKey } from "./messages";

export type LanguageCode = "ko" | "ja" | "en";

/** The order of the names in each row of the card-name table. */
const cardNameOrder: LanguageCode[] = ["ko", "ja", "en"];

/**
 * The language the views speak: the `Language` setting, or with "system" the primary subtag of the web
 * view's language tag. Only an exact "ko" or "ja" selects those; everything else is English.
 */
export function interfaceLanguage(setting: unknown, locale: string): LanguageCode {
  const candidate = setting === "system" ? locale.split("-")[0] : setting;
  return candidate === "ko" || candidate === "ja" ? candidate : "en";
}

/** The index of a language's name in a card-name row: 0 Korean, 1 Japanese, 2 English. */
export function cardNameColumn(language: LanguageCode): number {
  return cardNameOrder.indexOf(language);
}

export type Translate = (key: string, ...args: Array<string | number>) => string;

/** Fills each {n} from left to right, in one pass, with argument n; a missing argument leaves it standing. */
export function fillPlaceholders(text: string, args: ReadonlyArray<string | number>): string {
  return text.replace(/\{(\d+)\}/g, (whole, index: string) => {
    const value = args[Number(index)];
    return value === undefined ? whole : String(value);
  });
}

/** `translate` for one language; a key missing from the table shows as the key itself. */
export function translatorFor(language: LanguageCode): Translate {
  const table: Record<string, string> = messages[language];
  return (key, ...args) => fillPlaceholders(Object.hasOwn(table, key) ? table[key] : key, args);
}

const english = translatorFor("en");

/** The title bar's labels before the first state has arrived: the English text as it stands. */
export function englishLabel(key: MessageKey | string): string {
  return english(key);
}
