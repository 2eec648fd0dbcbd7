// The card-event engine's stack of scopes, indexed so that finding the nearest scope of a kind by its id or
// its card costs the same however deep the stack grows.
import { identity, type Field } from "./fields";

export type ScopeKind = "pending" | "play" | "attack" | "effect";

export interface Scope {
  kind: ScopeKind;
  id: Field;
  card: Field;
  actor: Field;
}

interface Entry extends Scope {
  idKey: string | undefined;
  cardKey: string | undefined;
}

export class ScopeStack {
  private readonly entries: Entry[] = [];
  /** kind and id (or card) -> the positions of such scopes, lowest first */
  private readonly byId = new Map<string, number[]>();
  private readonly byCard = new Map<string, number[]>();

  get top(): Scope | undefined {
    return this.entries[this.entries.length - 1];
  }

  get isEmpty(): boolean {
    return this.entries.length === 0;
  }

  push(scope: Scope): void {
    const entry: Entry = { ...scope, idKey: indexKey(scope.kind, scope.id), cardKey: indexKey(scope.kind, scope.card) };
    const position = this.entries.length;
    this.entries.push(entry);
    if (entry.idKey !== undefined) positions(this.byId, entry.idKey).push(position);
    if (entry.cardKey !== undefined) positions(this.byCard, entry.cardKey).push(position);
  }

  /** The position of the nearest scope of the kind whose id equals `id`, or −1. */
  nearestById(kind: ScopeKind, id: Field): number {
    return nearest(this.byId, indexKey(kind, id));
  }

  /** The position of the nearest scope of one of the kinds whose card equals `card`, or −1. */
  nearestByCard(kinds: readonly ScopeKind[], card: Field): number {
    let best = -1;
    for (const kind of kinds) best = Math.max(best, nearest(this.byCard, indexKey(kind, card)));
    return best;
  }

  /** Removes the scopes from position `at` up. */
  truncate(at: number): void {
    for (let position = this.entries.length - 1; position >= at; position--) {
      const entry = this.entries[position];
      if (entry.idKey !== undefined) this.byId.get(entry.idKey)!.pop();
      if (entry.cardKey !== undefined) this.byCard.get(entry.cardKey)!.pop();
    }
    this.entries.length = Math.max(0, Math.min(at, this.entries.length));
  }

  clear(): void {
    this.entries.length = 0;
    this.byId.clear();
    this.byCard.clear();
  }
}

function indexKey(kind: ScopeKind, value: Field): string | undefined {
  const text = identity(value);
  return text === undefined ? undefined : kind + ":" + text;
}

function positions(index: Map<string, number[]>, key: string): number[] {
  let list = index.get(key);
  if (list === undefined) index.set(key, (list = []));
  return list;
}

function nearest(index: Map<string, number[]>, key: string | undefined): number {
  if (key === undefined) return -1;
  const list = index.get(key);
  return list === undefined || list.length === 0 ? -1 : list[list.length - 1];
}
