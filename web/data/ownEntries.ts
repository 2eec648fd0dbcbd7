// Tables keyed by outside text (card keys from replays and file names) must not answer for names that
// every object inherits, such as "constructor": the copies are objects without a prototype.

/** A copy of `table` with the same entries in the same order and no inherited members. */
export function ownEntries<T>(table: Readonly<Record<string, T>>): Readonly<Record<string, T>> {
  return Object.freeze(Object.assign(Object.create(null) as Record<string, T>, table));
}
