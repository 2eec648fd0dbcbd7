// Writes the game-data tables into this folder. The names are invented stand-ins; the structure, the key
// grammar and the sizes follow the served game's data. Deterministic: the same run always writes the same
// bytes, and a test checks the committed files against a fresh run.
//
//   node data/generate.mjs [outdir]      (outdir defaults to this folder)
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));

export function generateGameData() {
  const random = seededRandom(0x5eed2107);
  const pick = (list) => list[Math.floor(random() * list.length)];
  const shuffle = (list) => {
    const copy = [...list];
    for (let i = copy.length - 1; i > 0; i--) {
      const j = Math.floor(random() * (i + 1));
      [copy[i], copy[j]] = [copy[j], copy[i]];
    }
    return copy;
  };

  // ---- goddesses -------------------------------------------------------------------------------------------
  // 26 goddesses; the word of a goddess is her English name in lower case. Goddesses 15 and 19 have words of
  // six letters, so their fixed portrait entries come out at the archive's fixed length.
  const englishGoddesses = [
    "Aurelle",
    "Brisa",
    "Calyra",
    "Dovena",
    "Elowen",
    "Fenna",
    "Galvia",
    "Hestra",
    "Ilmari",
    "Jorrin",
    "Kaelis",
    "Lumira",
    "Morwen",
    "Nyssa",
    "Orsina",
    "Pellia",
    "Quenna",
    "Rhosyn",
    "Sefira",
    "Thalene",
    "Ulvira",
    "Vespera",
    "Wrenna",
    "Xanthe",
    "Ysolde",
    "Zephyne",
  ];
  const words = ["basic", ...englishGoddesses.map((name) => name.toLowerCase())];
  const roster = { ko: [""], en: [""], ja: [""] };
  const usedGoddessNames = new Set();
  for (const english of englishGoddesses) {
    roster.en.push(english);
    roster.ko.push(uniqueName(usedGoddessNames, () => hangulWord(random, 2 + Math.floor(random() * 2))));
    roster.ja.push(uniqueName(usedGoddessNames, () => katakanaWord(random, 3 + Math.floor(random() * 2))));
  }

  // ---- card keys -------------------------------------------------------------------------------------------
  // Each entry: { key, names: identity whose names it shares (editions share the names of their card) }.
  const cards = new Map(); // key -> identity text
  const add = (key, identity = key) => {
    if (cards.has(key)) throw new Error(`duplicate key ${key}`);
    if (!/^[a-z0-9_]+$/.test(key)) throw new Error(`bad key ${key}`);
    cards.set(key, identity);
  };
  const nn = (goddess) => String(goddess).padStart(2, "0");
  const key = (prefix, goddess, form, kind, number, word = words[goddess]) =>
    [prefix, nn(goddess), word, form, kind, number].filter((part) => part !== "").join("_");

  const alternateForms = [
    [1, "a1"],
    [1, "a2"],
    [2, "a1"],
    [2, "a2"],
    [3, "a1"],
    [4, "a1"],
    [4, "a2"],
    [5, "a1"],
    [5, "a2"],
    [6, "a1"],
    [7, "a1"],
    [8, "a1"],
    [9, "a1"],
    [10, "a1"],
    [10, "a2"],
    [11, "a1"],
    [12, "a1"],
    [13, "a1"],
    [14, "a1"],
    [15, "a1"],
    [16, "a1"],
    [17, "a1"],
    [19, "a1"],
    [22, "a1"],
  ];

  // Base cards of every goddess: seven normal, three special. Goddess 26 plays in three forms o1 to o3.
  const baseCards = [];
  for (let goddess = 1; goddess <= 26; goddess++) {
    const forms = goddess === 26 ? ["o1", "o2", "o3"] : ["o"];
    for (const form of forms) {
      for (let n = 1; n <= 7; n++) baseCards.push(key("na", goddess, form, "n", n));
      for (let s = 1; s <= 3; s++) baseCards.push(key("na", goddess, form, "s", s));
    }
  }
  for (const [goddess, form] of alternateForms) {
    for (let n = 1; n <= 3; n++) baseCards.push(key("na", goddess, form, "n", n));
    for (let s = 1; s <= 2; s++) baseCards.push(key("na", goddess, form, "s", s));
  }
  for (const card of ["n_1", "n_2", "s_1", "s_2"]) baseCards.push(key("na", 16, "aa1", ...card.split("_")));
  baseCards.forEach((card) => add(card));

  // Shared basic cards: forms "a" and "b"; one "st" card without a number.
  for (let n = 1; n <= 9; n++) add(key("na", 0, "a", "n", n));
  for (let n = 1; n <= 5; n++) add(key("na", 0, "b", "n", n));
  add(key("na", 0, "b", "st", ""));

  // Letter-numbered tokens, two of them with a second number.
  for (const goddess of [3, 6, 9, 12, 15, 18, 21, 24]) {
    for (const letter of ["a", "b"]) add(key("na", goddess, "o", "t", letter));
  }
  add(key("na", 11, "o", "t", "c_1"));
  add(key("na", 11, "o", "t", "c_2"), key("na", 11, "o", "t", "c_1"));

  // One card of goddess 22 under another word, one card under a word of two parts.
  add(key("na", 22, "o", "n", 8, "velmora"));
  add(key("na", 14, "o", "s", 4, "nyssa_veil"));

  // Extended cards: "ex" and a digit after the number.
  const exBases = shuffle(baseCards.filter((card) => /_o_[ns]_\d$/.test(card))).slice(0, 45);
  exBases.forEach((card, index) => add(`${card}_ex${(index % 5) + 1}`));

  // Season editions: same card, same names.
  // Eight more come with the reprints below: 155 keys in all, 81 of them without a second number.
  const editionBases = baseCards.filter((card) => !card.includes("_aa1_"));
  const seasonBases = shuffle(editionBases).slice(0, 147);
  seasonBases.forEach((card, index) => {
    const season = (index % 10) + 1;
    const suffix = index < 73 ? `s${season}` : `s${season}_${(index % 3) + 1}`;
    add(`${card}_${suffix}`, card);
  });

  // Short suffixes on a few cards: two different ones.
  const suffixBases = shuffle(editionBases.filter((card) => !seasonBases.includes(card))).slice(0, 18);
  suffixBases.forEach((card, index) => add(`${card}_${index < 10 ? "r" : "hx"}`, card));

  // Other kinds, none of them normal or special, until the first set holds 728 keys.
  const otherKinds = ["f", "p", "tf", "cp", "mp", "u"];
  let goddess = 1;
  let round = 1;
  while (cards.size < 728) {
    const kind = otherKinds[(goddess + round) % otherKinds.length];
    const candidate = key("na", goddess, "o" + (goddess === 26 ? "1" : ""), kind, round);
    if (!cards.has(candidate)) add(candidate);
    goddess = (goddess % 26) + 1;
    if (goddess === 1) round++;
  }

  // The second set: reprints of first-set cards under the other prefix, some in a season edition.
  const reprintBases = shuffle(baseCards.filter((card) => /_o_[ns]_\d$/.test(card))).slice(0, 58);
  reprintBases.forEach((card, index) => {
    const reprint = "re" + card.slice(2);
    add(index < 50 ? reprint : `${reprint}_s${index - 49}`, card);
  });
  if (cards.size !== 786) throw new Error(`expected 786 card keys, made ${cards.size}`);

  // ---- card names ------------------------------------------------------------------------------------------
  const identities = new Map(); // identity -> [ko, ja, en]
  const usedNames = new Set();
  const englishWords = [
    "Ember",
    "Veil",
    "Thorn",
    "Lantern",
    "Mirror",
    "Tide",
    "Ash",
    "Crown",
    "Whisper",
    "Gale",
    "Shard",
    "Bloom",
    "Hollow",
    "Spire",
    "Cinder",
    "Frost",
    "Echo",
    "Dawn",
    "Dusk",
    "Ward",
    "Lance",
    "Ribbon",
    "Petal",
    "Storm",
    "Oath",
    "Rift",
    "Glimmer",
    "Harbor",
    "Sable",
    "Vigil",
    "Quill",
    "Drift",
  ];
  const sortedKeys = [...cards.keys()].sort(compareCodeUnits);
  for (const card of sortedKeys) {
    const identity = cards.get(card);
    if (identities.has(identity)) continue;
    identities.set(identity, [
      uniqueName(usedNames, () => hangulWord(random, 2 + Math.floor(random() * 3))),
      uniqueName(usedNames, () => kanaWord(random, 3 + Math.floor(random() * 4))),
      uniqueName(usedNames, () => `${pick(englishWords)} ${pick(englishWords)}`),
    ]);
  }
  const cardNames = {};
  for (const card of sortedKeys) cardNames[card] = [...identities.get(cards.get(card))];
  // Four cards have no English name yet.
  const untranslated = sortedKeys.filter((card) => card.includes("_u_")).slice(0, 4);
  for (const card of untranslated) cardNames[card][2] = "";

  // ---- card types and card-data ids ------------------------------------------------------------------------
  const typed = shuffle(baseCards).slice(0, 254);
  const cardTypes = {};
  for (const card of sortedKeys.filter((card) => typed.includes(card))) {
    const special = card.includes("_s_");
    const mainType = special ? 3 : 1 + Math.floor(random() * 2);
    const subType = Math.floor(random() * 3);
    cardTypes[card] = [mainType, subType];
  }
  const idKeys = [
    ...typed.slice(0, 252),
    ...shuffle(sortedKeys.filter((card) => !typed.includes(card) && /_(t|u|f|p)_/.test(card))).slice(0, 14),
  ];
  const ids = shuffle(Array.from({ length: 822 }, (_, index) => index + 1))
    .slice(0, 266)
    .sort((a, b) => a - b);
  const idOrder = shuffle(idKeys);
  const cardIdTable = {};
  ids.forEach((id, index) => {
    cardIdTable[String(id)] = idOrder[index];
  });

  // ---- portraits, the alias pair and the two fixed portrait entries ------------------------------------------
  const portraitIds = [
    ...Array.from({ length: 25 }, (_, index) => nn(index + 1)),
    ...alternateForms.map(([goddess, form]) => `${nn(goddess)}_a${form.slice(1)}`),
    "16_aa1",
    "26_o1",
    "26_o2",
    "26_o3",
  ];
  const knownPoints = { "01": [36, 16], "01_a1": [39, 15], "26_o3": [36, 25] };
  // Kept as a list of entries: ids such as "10" would otherwise move ahead of "01" in a JavaScript object.
  const portraits = portraitIds.map((id) => [
    id,
    knownPoints[id] ?? [31 + Math.floor(random() * 14), 12 + Math.floor(random() * 14)],
  ]);
  const portraitEntries = {
    "15_a1": `kestrava_re/tarots/tarot_15_${words[15]}_a1.png`,
    "19_a1": `kestrava_re/tarots/tarot_19_${words[19]}_a1.png`,
  };
  const aliasTarget = sortedKeys.find((card) => card.length === 23 && /_s\d+_\d$/.test(card));
  const aliasSource = aliasTarget.slice(0, -1) + (aliasTarget.endsWith("9") ? "0" : "9");
  if (cards.has(aliasSource)) throw new Error("alias source must not be a card key");
  const artExtras = { aliasSource, aliasTarget, portraitEntries };

  return { goddessRoster: roster, cardNames, cardTypes, cardIdTable, portraits, artExtras };
}

/** The files of the tables, each as the text written to disk. */
export function gameDataFiles(data = generateGameData()) {
  return {
    "goddess-roster.json": writeJson(data.goddessRoster),
    "card-names.json": writeJson(data.cardNames),
    "card-types.json": writeJson(data.cardTypes),
    "card-ids.json": writeJson(data.cardIdTable),
    "portraits.json": writeJson({}, data.portraits),
    "art-extras.json": writeJson(data.artExtras),
  };
}

/** One JSON object, one member per line so that changes show as small diffs. */
function writeJson(object, entries = Object.entries(object)) {
  const members = entries.map(([name, value]) => `${JSON.stringify(name)}:${JSON.stringify(value)}`);
  return `{\n${members.join(",\n")}\n}\n`;
}

function compareCodeUnits(a, b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

function uniqueName(used, make) {
  for (;;) {
    const name = make();
    if (!used.has(name)) {
      used.add(name);
      return name;
    }
  }
}

function hangulWord(random, syllables) {
  let text = "";
  for (let i = 0; i < syllables; i++) {
    const initial = Math.floor(random() * 19);
    const medial = Math.floor(random() * 21);
    const final = random() < 0.3 ? 1 + Math.floor(random() * 27) : 0;
    text += String.fromCodePoint(0xac00 + (initial * 21 + medial) * 28 + final);
  }
  return text;
}

const katakana = "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン";
const hiragana = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわん";

function katakanaWord(random, length) {
  let text = "";
  for (let i = 0; i < length; i++) text += katakana[Math.floor(random() * katakana.length)];
  return text;
}

function kanaWord(random, length) {
  const table = random() < 0.5 ? katakana : hiragana;
  let text = "";
  for (let i = 0; i < length; i++) text += table[Math.floor(random() * table.length)];
  return text;
}

/** mulberry32: a small deterministic generator of numbers in [0, 1). */
function seededRandom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  const outdir = process.argv[2] ?? here;
  mkdirSync(outdir, { recursive: true });
  for (const [name, text] of Object.entries(gameDataFiles())) writeFileSync(join(outdir, name), text);
}
