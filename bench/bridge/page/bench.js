// Times how long bytes take to reach page JavaScript: through the product's bridge (raw-bytes reply) and
// through a plain custom-scheme reply (the asset scheme), interleaved in the same run; and the round
// trip of the small JSON command `config`. Reports the samples to the host, which prints the figures.
"use strict";
const shell = window.zephloraShell;
const params = new URLSearchParams(location.search);
const runs = Number(params.get("runs") || 25);
const warmup = Number(params.get("warmup") || 3);
// The page's clock ticks in whole milliseconds: each sample is the mean of a batch of back-to-back calls.
const batchFor = (size) => (size <= 1 << 20 ? 10 : 5);
const configBatch = 50;

function pattern(index) {
  return (index * 7 + 3) & 0xff;
}

function verify(buffer, size, how) {
  if (!(buffer instanceof ArrayBuffer) || buffer.byteLength !== size) throw new Error(`${how}: wrong length`);
  const view = new Uint8Array(buffer);
  for (const index of [0, 1, size >> 1, size - 1]) {
    if (view[index] !== pattern(index)) throw new Error(`${how}: wrong byte at ${index}`);
  }
}

/** The mean time of `batch` calls of `work` one after the other, and the last result. */
async function timed(work, batch) {
  let result;
  const start = performance.now();
  for (let call = 0; call < batch; call++) result = await work();
  return [(performance.now() - start) / batch, result];
}

async function measureBytes(file) {
  const viaBridge = () => shell.invoke("bench_bytes", { name: file.name });
  const viaScheme = async () => (await fetch(shell.toAssetUrl(file.path))).arrayBuffer();
  const samples = { batch: batchFor(file.size), bridge: [], scheme: [] };
  for (let round = 0; round < warmup + runs; round++) {
    const [bridgeTime, bridgeBytes] = await timed(viaBridge, samples.batch);
    verify(bridgeBytes, file.size, "bridge");
    const [schemeTime, schemeBytes] = await timed(viaScheme, samples.batch);
    verify(schemeBytes, file.size, "scheme");
    if (round >= warmup) {
      samples.bridge.push(bridgeTime);
      samples.scheme.push(schemeTime);
    }
  }
  return { name: file.name, size: file.size, ...samples };
}

async function measureConfig() {
  const samples = [];
  for (let round = 0; round < warmup + runs; round++) {
    const [time, config] = await timed(() => shell.invoke("config"), configBatch);
    if (!config || typeof config.settings !== "object") throw new Error("config: unexpected reply");
    if (round >= warmup) samples.push(time);
  }
  return { batch: configBatch, samples };
}

async function run() {
  const files = await shell.invoke("bench_files");
  const bytes = [];
  for (const file of files) bytes.push(await measureBytes(file));
  const config = await measureConfig();
  return { bytes, config };
}

run()
  .then((result) => shell.emit("result", result))
  .catch((error) => shell.emit("result", { error: String(error) }));
