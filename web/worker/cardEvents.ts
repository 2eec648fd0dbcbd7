// The card-event engine: one walk over the replay's actions with a stack of scopes (announced cards, played
// cards, attacks, effects) that tells which card and which player each token move and card move belongs to.
import type { CardEvent } from "./cardEvent";
import type { CardStatRow } from "./gameRecord";
import { aggregateCardStats } from "./cardStats";
import { above0, equal, field, idText, isMap, isSet, listField, valueKey, type Field } from "./fields";
import { lookup } from "./ownEntries";
import type { Value } from "./messagePack";
import { ScopeStack, type Scope, type ScopeKind } from "./scopeStack";

const zone = { coverFrom: 258, coverTo: 259, inPlay: 263, life: 513, aura: 514 } as const;
const attackDamage = 10000;
const inPlayKinds: readonly ScopeKind[] = ["play", "pending"];
/** The payload fields that name the acting player, in the order they are asked. */
const actingPlayerFields = ["UserId", "OwnerId", "PlayerId"] as const;

interface Declaration {
  group: Field;
  reason: Field;
  target: Field;
  card: Field;
}

interface DamageRun {
  actor: Field;
  target: Field;
  card: Field;
  aura: number;
  life: number;
  first: number;
  last: number;
}

interface IndexedAction {
  action: Value;
  index: number;
}

export function extractCardEvents(
  root: Value,
  snapshot: readonly Value[],
  cardIdTable: Readonly<Record<string, string>>,
): { events: CardEvent[]; rows: CardStatRow[] } {
  const events = new CardEventWalk(root, snapshot, cardIdTable).run();
  return { events, rows: aggregateCardStats(events) };
}

class CardEventWalk {
  private readonly localId: Field;
  private readonly announcedIdsResolve: boolean;
  private readonly allCards: Field;
  private readonly addedCards = new Map<string, string>();
  private readonly owners = new Map<string, Field>();
  private readonly cardZones = new Map<number | string, Field>();
  private readonly tokenZones = new Map<number | string, Field>();
  private readonly actions: IndexedAction[] = [];
  private readonly type5Groups = new Set<number | string>();
  private readonly stack = new ScopeStack();
  private declaration: Declaration | undefined;
  private damageRun: DamageRun | undefined;
  private readonly events: CardEvent[] = [];

  constructor(
    root: Value,
    snapshot: readonly Value[],
    private readonly cardIdTable: Readonly<Record<string, string>>,
  ) {
    this.localId = field(root, "LocalPlayerId");
    const version = field(field(root, "MatchSetting"), "Version");
    this.announcedIdsResolve = equal(version, 0) || equal(version, 4117);
    const initData = field(root, "InitData");
    this.allCards = field(initData, "AllCardsData");
    for (const entry of snapshot) {
      const id = idText(field(entry, "ID"));
      if (id !== undefined) this.owners.set(id, field(entry, "OwnerId"));
    }
    indexZones(listField(initData, "CardZones"), this.cardZones);
    indexZones(listField(initData, "TokenZones"), this.tokenZones);
    for (const record of listField(root, "Records")) {
      const action = field(record, "Action");
      if (!isSet(action)) continue;
      const index = field(record, "Index");
      this.actions.push({
        action: action!,
        index: typeof index === "number" ? index : typeof index === "bigint" ? Number(index) : 0,
      });
      if (equal(field(action, "ActionType"), 5)) {
        const group = field(action, "Group");
        const groupKey = valueKey(group);
        if (isSet(group) && groupKey !== undefined) this.type5Groups.add(groupKey);
      }
    }
  }

  run(): CardEvent[] {
    for (const { action, index } of this.actions) this.handle(action, index);
    this.flush();
    return this.events.sort((a, b) => (a.first < b.first ? -1 : a.first > b.first ? 1 : 0));
  }

  private handle(action: Value, index: number): void {
    const payloadList = field(action, "Payload");
    const payload = Array.isArray(payloadList) && isMap(payloadList[1]) ? payloadList[1] : undefined;
    const card = orZero(field(payload, "CardId"));
    const top = this.top();
    const rawType = field(action, "ActionType");
    const type = typeof rawType === "number" ? rawType : NaN;
    if (type !== 2 && type !== 301) this.declaration = undefined;

    switch (type) {
      case 205:
        return this.announce(payload, card);
      case 206:
        return this.use(card, this.actingPlayer(payload, card), index);
      case 200:
      case 201:
        return this.attack(payload);
      case 202:
        return this.popTo(this.stack.nearestById("attack", field(payload, "AttackId")));
      case 304:
        if (!(top?.kind === "effect" && equal(top.card, card)))
          this.push({ kind: "effect", id: card, card, actor: this.actingPlayer(payload, card) });
        return;
      case 204:
        return this.popTo(this.stack.nearestById("effect", field(payload, "EffectId")));
      case 301:
        return this.declare(action, payload, top);
      case 2:
        return this.tokenMove(action, payload, index);
      case 1:
        return this.cardMove(action, payload, index);
      case 11:
      case 306:
        this.flush();
        this.stack.clear();
        return;
    }
  }

  /** The first set value of the payload's UserId, OwnerId and PlayerId and the card's owner, else 0. */
  private actingPlayer(payload: Field, card: Field): Field {
    for (const name of actingPlayerFields) {
      const value = field(payload, name);
      if (isSet(value)) return value;
    }
    const owner = this.ownerOf(card);
    return isSet(owner) ? owner : 0;
  }

  private announce(payload: Field, card: Field): void {
    const user = field(payload, "UserId");
    this.push({ kind: "pending", id: card, card, actor: orZero(user) });
    const cardText = idText(card);
    if (cardText === undefined) return;
    if (above0(user)) this.owners.set(cardText, user);
    if (this.announcedIdsResolve && this.rawCardValue(cardText) == null) {
      const key = lookup(this.cardIdTable, idText(field(payload, "CardDataId")));
      if (key !== undefined) this.addedCards.set(cardText, key);
    }
  }

  private use(card: Field, actor: Field, index: number): void {
    this.popTo(this.stack.nearestById("pending", card));
    const cardText = idText(card);
    if (above0(actor) && cardText !== undefined) this.owners.set(cardText, actor);
    this.push({ kind: "play", id: card, card, actor });
    this.events.push({
      first: index,
      last: index,
      kind: "use",
      side: this.sideOf(actor),
      target: null,
      instance: card,
      key: this.keyOf(card),
      aura: 0,
      life: 0,
    });
  }

  private attack(payload: Field): void {
    const attackId = field(payload, "AttackId");
    const at = this.stack.nearestById("attack", attackId);
    if (at >= 0) {
      this.removeFrom(at + 1);
      return;
    }
    const source = field(payload, "SourceCardId");
    const owner = field(payload, "OwnerId");
    const sourceOwner = this.ownerOf(source);
    const actor = isSet(owner) ? owner : isSet(sourceOwner) ? sourceOwner : 0;
    this.push({ kind: "attack", id: attackId, card: source, actor });
  }

  private declare(action: Value, payload: Field, top: Scope | undefined): void {
    const source = field(payload, "DamageSource");
    const reason = field(payload, "DamageReason");
    const card = isSet(source) ? source : equal(reason, attackDamage) && top?.kind === "attack" ? top.card : 0;
    this.declaration = { group: field(action, "Group"), reason, target: field(action, "PlayerId"), card };
  }

  private tokenMove(action: Value, payload: Field, index: number): void {
    const moveCount = field(payload, "MoveCount");
    if (typeof moveCount !== "number" || !(moveCount > 0) || !equal(field(payload, "TokenType"), 1)) return;
    const group = field(action, "Group");
    const reason = field(action, "ActionReason");
    const declaration = this.declaration;
    const matched = declaration !== undefined && equal(declaration.group, group) && equal(declaration.reason, reason);
    const top = this.top();
    if (!matched) {
      if (top === undefined || top.kind === "pending") return;
      if (this.isType5Group(group) && equal(reason, 2)) return;
    }
    const card = matched ? declaration!.card : top!.card;
    const cardOwner = this.ownerOf(card);
    const actor = top !== undefined && equal(top.card, card) ? top.actor : isSet(cardOwner) ? cardOwner : 0;
    const target = matched ? declaration!.target : equal(actor, this.localId) ? this.otherId() : this.localId;
    if (!isSet(target) || equal(target, actor) || (!matched && !isSet(actor))) return;

    const origin = zoneOf(this.tokenZones, field(payload, "OriginZoneId"));
    const destination = zoneOf(this.tokenZones, field(payload, "TargetZoneId"));
    const change = (zoneType: number) => {
      const direction =
        (isZoneOf(origin, target, zoneType) ? 1 : 0) - (isZoneOf(destination, target, zoneType) ? 1 : 0);
      return direction === 0 ? 0 : moveCount * direction;
    };
    const aura = change(zone.aura);
    const life = change(zone.life);
    if (aura === 0 && life === 0) return;

    let run = this.damageRun;
    if (run === undefined || !equal(run.actor, actor) || !equal(run.target, target) || !equal(run.card, card)) {
      this.flush();
      run = this.damageRun = { actor, target, card, aura: 0, life: 0, first: index, last: index };
    }
    run.last = index;
    run.aura += aura;
    run.life += life;
  }

  private cardMove(action: Value, payload: Field, index: number): void {
    const origin = zoneOf(this.cardZones, field(payload, "OriginZoneId"));
    const destination = zoneOf(this.cardZones, field(payload, "TargetZoneId"));
    const originType = field(origin, "Type");
    const originPlayer = field(origin, "PlayerId");
    const isCover =
      equal(field(action, "ActionReason"), 3) &&
      this.isType5Group(field(action, "Group")) &&
      origin !== undefined &&
      destination !== undefined &&
      equal(originType, zone.coverFrom) &&
      equal(field(destination, "Type"), zone.coverTo) &&
      equal(originPlayer, field(destination, "PlayerId"));
    const leavesPlay = equal(originType, zone.inPlay) && !equal(field(destination, "Type"), zone.inPlay);
    for (const entry of listField(payload, "CardIds")) {
      if (isCover) {
        this.events.push({
          first: index,
          last: index,
          kind: "cover",
          side: this.sideOf(originPlayer),
          target: null,
          instance: entry,
          key: this.keyOf(entry),
          aura: 0,
          life: 0,
        });
      }
      if (leavesPlay) this.popTo(this.stack.nearestByCard(inPlayKinds, entry));
    }
  }

  // ---- the stack and the damage run ----

  private top(): Scope | undefined {
    return this.stack.top;
  }

  private flush(): void {
    const run = this.damageRun;
    this.damageRun = undefined;
    if (run === undefined || !(run.aura > 0 || run.life > 0)) return;
    this.events.push({
      first: run.first,
      last: run.last,
      kind: "damage",
      side: this.sideOf(run.actor),
      target: this.sideOf(run.target),
      instance: run.card,
      key: this.keyOf(run.card),
      aura: Math.max(0, run.aura),
      life: Math.max(0, run.life),
    });
  }

  private push(scope: Scope): void {
    if (scope.kind === "play" || !equal(scope.card, this.top()?.card)) this.flush();
    this.stack.push(scope);
  }

  /** Pops to the scope at `at` (found by the caller; −1 for none): it and every scope above it go. */
  private popTo(at: number): void {
    if (at >= 0) this.removeFrom(at);
  }

  /** Removes the scopes from `at` up; flushes when that changes the top's card. */
  private removeFrom(at: number): void {
    const before = this.top()?.card;
    this.stack.truncate(at);
    if (!equal(before, this.top()?.card)) this.flush();
  }

  // ---- lookups ----

  private isType5Group(group: Field): boolean {
    const groupKey = valueKey(group);
    return groupKey !== undefined && this.type5Groups.has(groupKey);
  }

  private ownerOf(card: Field): Field {
    const text = idText(card);
    return text === undefined ? undefined : this.owners.get(text);
  }

  private rawCardValue(cardText: string): Field {
    return this.addedCards.get(cardText) ?? field(this.allCards, cardText);
  }

  /** The card's key in the card map at this moment, or null. */
  private keyOf(card: Field): string | null {
    const text = idText(card);
    if (text === undefined) return null;
    const value = this.rawCardValue(text);
    return typeof value === "string" ? value : null;
  }

  private otherId(): number {
    return equal(this.localId, 1) ? 2 : 1;
  }

  private sideOf(player: Field): 0 | 1 | null {
    if (!above0(player) || !above0(this.localId)) return null;
    return equal(player, this.localId) ? 0 : 1;
  }
}

function orZero(value: Field): Field {
  return value === undefined || value === null ? 0 : value;
}

function indexZones(zones: readonly Value[], into: Map<number | string, Field>): void {
  for (const entry of zones) {
    const id = valueKey(field(entry, "ID"));
    if (id !== undefined) into.set(id, entry);
  }
}

/** The zone whose `ID` equals the id, or undefined. */
function zoneOf(zones: Map<number | string, Field>, id: Field): Field {
  const key = valueKey(id);
  return key === undefined ? undefined : zones.get(key);
}

function isZoneOf(tokenZone: Field, player: Field, zoneType: number): boolean {
  return (
    tokenZone !== undefined && equal(field(tokenZone, "PlayerId"), player) && equal(field(tokenZone, "Type"), zoneType)
  );
}
