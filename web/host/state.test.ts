import { describe, expect, it } from "vitest";
import { changeBus, notifyChanged, state } from "./state";

describe("notifyChanged", () => {
  it("does nothing without a subscriber", () => {
    expect(() => notifyChanged()).not.toThrow();
  });

  it("runs every subscriber in order of subscription before it returns", () => {
    const calls: string[] = [];
    const first = () => calls.push("first");
    const second = (event: Event) => calls.push(`second:${event.type}`);
    changeBus.addEventListener("changed", first);
    changeBus.addEventListener("changed", second);
    notifyChanged();
    expect(calls).toEqual(["first", "second:changed"]);
    changeBus.removeEventListener("changed", first);
    changeBus.removeEventListener("changed", second);
  });

  it("lets a subscriber read what was written before the notification", () => {
    let seen = -1;
    const read = () => (seen = state.loadingCount);
    changeBus.addEventListener("changed", read);
    state.loadingCount += 1;
    notifyChanged();
    changeBus.removeEventListener("changed", read);
    state.loadingCount -= 1;
    expect(seen).toBe(1);
  });

  it("no longer reaches a removed subscriber", () => {
    let count = 0;
    const counter = () => count++;
    changeBus.addEventListener("changed", counter);
    notifyChanged();
    changeBus.removeEventListener("changed", counter);
    notifyChanged();
    expect(count).toBe(1);
  });
});
