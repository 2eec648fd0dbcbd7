// How the decoder reads the value tree: missing, set, equal, above 0, and the text of an id.
import type { Value, ValueMap } from "./messagePack";

/** A field's value, or undefined when the field is missing. */
export type Field = Value | undefined;

export function isMap(value: Field): value is ValueMap {
  return typeof value === "object" && value !== null && !Array.isArray(value) && !(value instanceof Uint8Array);
}

/** The value under `key`; missing when the key is absent or `parent` is not a map. */
export function field(parent: Field, key: string): Field {
  if (!isMap(parent)) return undefined;
  // A value of the tree is never undefined nor a function, which every inherited member of a plain object
  // but "__proto__" is: one lookup tells an own field from a missing one.
  const value = parent[key];
  if (value === undefined || typeof value === "function") return undefined;
  return key !== "__proto__" || Object.hasOwn(parent, key) ? value : undefined;
}

/** A list field; a missing field, nil or a value of another kind gives the empty list. */
export function listField(parent: Field, key: string): Value[] {
  const value = field(parent, key);
  return Array.isArray(value) ? value : [];
}

/** Present and not nil, false, zero, NaN or the empty text; lists, maps and bytes are set even when empty. */
export function isSet(value: Field): boolean {
  switch (typeof value) {
    case "undefined":
      return false;
    case "boolean":
      return value;
    case "number":
      return value !== 0 && !Number.isNaN(value);
    case "bigint":
      return value !== 0n;
    case "string":
      return value !== "";
    default:
      return value !== null;
  }
}

/** A number or a big integer greater than zero. */
export function above0(value: Field): boolean {
  return (typeof value === "number" && value > 0) || (typeof value === "bigint" && value > 0n);
}

/** Same kind and value; numbers by numeric value; missing equals only missing, nil only nil. */
export function equal(a: Field, b: Field): boolean {
  if (a === b) return typeof a !== "number" || !Number.isNaN(a);
  if (typeof a !== "object" || typeof b !== "object" || a === null || b === null) return false;
  const left = identity(a);
  return left !== undefined && left === identity(b);
}

/**
 * A text that two values share exactly when they are equal, for sets and lookups keyed by value
 * (groups, zone ids); undefined for a value that equals nothing (NaN, or a structure holding one).
 * Parts are length-prefixed, so the text grows linearly with the value however deep it nests, and the
 * text of a list, map or bytes value is made once per value.
 */
export function identity(value: Field): string | undefined {
  switch (typeof value) {
    case "undefined":
      return "m";
    case "boolean":
      return value ? "t" : "f";
    case "number":
      return Number.isNaN(value) ? undefined : "n" + String(value);
    case "bigint":
      return "b" + value.toString();
    case "string":
      return "s" + value;
  }
  if (value === null) return "z";
  if (structureIdentities.has(value)) return structureIdentities.get(value);
  const text = structureIdentity(value);
  structureIdentities.set(value, text);
  return text;
}

/**
 * A key for maps and sets that two values share exactly when they are equal: a number stands for itself
 * (maps and sets compare numbers by value, and no identity text is a number), any other value for its
 * identity text; undefined for a value that equals nothing.
 */
export function valueKey(value: Field): number | string | undefined {
  if (typeof value === "number") return Number.isNaN(value) ? undefined : value;
  return identity(value);
}

const structureIdentities = new WeakMap<object, string | undefined>();

function structureIdentity(value: Value[] | ValueMap | Uint8Array): string | undefined {
  if (value instanceof Uint8Array) return "y" + value.join(",");
  let text = "";
  if (Array.isArray(value)) {
    for (const item of value) {
      const part = identity(item);
      if (part === undefined) return undefined;
      text += part.length + ":" + part;
    }
    return "l" + value.length + ":" + text;
  }
  const keys = Object.keys(value).sort();
  for (const key of keys) {
    const part = identity(value[key]);
    if (part === undefined) return undefined;
    text += key.length + ":" + key + part.length + ":" + part;
  }
  return "o" + keys.length + ":" + text;
}

/**
 * The text under which an id is looked up in a map keyed by text: a number or big integer as the reader
 * writes a number key, a text as it is; undefined for any other kind.
 */
export function idText(value: Field): string | undefined {
  switch (typeof value) {
    case "number":
      return String(value);
    case "bigint":
      return value.toString();
    case "string":
      return value;
    default:
      return undefined;
  }
}
