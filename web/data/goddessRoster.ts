// The goddess roster: for each language 27 names, element 0 the empty text, then goddesses 1 to 26.
import roster from "../../data/goddess-roster.json";

export type RosterLanguage = "ko" | "en" | "ja";

export const goddessRoster: Readonly<Record<RosterLanguage, readonly string[]>> = roster;

/** The name of a goddess number (an alternate form counts as its goddess) in one language. */
export function goddessName(language: RosterLanguage, goddess: number): string {
  return goddessRoster[language][goddess % 100] ?? "";
}
