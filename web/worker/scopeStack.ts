// The card-event engine's stack of scopes, indexed so that finding the nearest scope of a kind by its id or
// its card costs the same however deep the stack grows.
import { valueKey, type Field } from "./fields";

export type ScopeKind = "pending" | "play" | "attack" | "effect";

export interface Scope {
  kind: ScopeKind;
  id: Field;
  card: Field;
  actor: Field;
}

type Key = number | string;

interface Entry extends Scope {
  idKey: Key | undefined;
  cardKey: Key | undefined;
}

/** Per kind: id (or card) -> the positions of such scopes, lowest first. */
type Index = Record<ScopeKind, Map<Key, number[]>>;

const newIndex = (): Index => ({ pending: new Map(), play: new Map(), attack: new Map(), effect: new Map() });

export class ScopeStack {
  private readonly entries: Entry[] = [];
  private readonly byId = newIndex();
  private readonly byCard = newIndex();

  get top(): Scope | undefined {
    return this.entries[this.entries.length - 1];
  }

  get isEmpty(): boolean {
    return this.entries.length === 0;
  }

  push(scope: Scope): void {
    const { kind, id, card, actor } = scope;
    const entry: Entry = { kind, id, card, actor, idKey: valueKey(id), cardKey: valueKey(card) };
    const position = this.entries.length;
    this.entries.push(entry);
    if (entry.idKey !== undefined) positions(this.byId[kind], entry.idKey).push(position);
    if (entry.cardKey !== undefined) positions(this.byCard[kind], entry.cardKey).push(position);
  }

  /** The position of the nearest scope of the kind whose id equals `id`, or −1. */
  nearestById(kind: ScopeKind, id: Field): number {
    return nearest(this.byId[kind], valueKey(id));
  }

  /** The position of the nearest scope of one of the kinds whose card equals `card`, or −1. */
  nearestByCard(kinds: readonly ScopeKind[], card: Field): number {
    let best = -1;
    const key = valueKey(card);
    for (const kind of kinds) best = Math.max(best, nearest(this.byCard[kind], key));
    return best;
  }

  /** Removes the scopes from position `at` up. */
  truncate(at: number): void {
    for (let position = this.entries.length - 1; position >= at; position--) {
      const entry = this.entries[position];
      if (entry.idKey !== undefined) this.byId[entry.kind].get(entry.idKey)!.pop();
      if (entry.cardKey !== undefined) this.byCard[entry.kind].get(entry.cardKey)!.pop();
    }
    this.entries.length = Math.max(0, Math.min(at, this.entries.length));
  }

  clear(): void {
    this.entries.length = 0;
    for (const index of [this.byId, this.byCard]) for (const map of Object.values(index)) map.clear();
  }
}

function positions(index: Map<Key, number[]>, key: Key): number[] {
  let list = index.get(key);
  if (list === undefined) index.set(key, (list = []));
  return list;
}

function nearest(index: Map<Key, number[]>, key: Key | undefined): number {
  if (key === undefined) return -1;
  const list = index.get(key);
  return list === undefined || list.length === 0 ? -1 : list[list.length - 1];
}
