// Plain objects used as tables with text keys: only their own entries count, "__proto__" included.

/** An own entry of a text-keyed table, never one inherited from the object prototype. */
export function lookup<T>(table: Readonly<Record<string, T>>, key: string | undefined): T | undefined {
  return key !== undefined && Object.hasOwn(table, key) ? table[key] : undefined;
}

/** Sets an entry of a plain object, also under the key "__proto__". */
export function setEntry<T>(object: Record<string, T>, key: string, value: T): void {
  if (key === "__proto__")
    Object.defineProperty(object, key, { value, enumerable: true, writable: true, configurable: true });
  else object[key] = value;
}
