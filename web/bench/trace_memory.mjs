// What repeated traces of one curve keep in the page's core, run by node on
// the core the page loads: the show-graph trace again and again, beside a
// floor of pointer moves that keep nothing, interleaved round by round. The
// first trace is left out: keeping one trace is what the drawing is for.
// The figure is the allocator's bytes in use where the core says them, and
// the WebAssembly memory's size, which only ever grows, in any case.
// Usage: node trace_memory.mjs CORE_JS [CURVE [ROUNDS]]
import { createRequire } from 'node:module';
import path from 'node:path';

const [coreJs, curveArg, roundsArg] = process.argv.slice(2);
if (!coreJs) throw new Error('usage: node trace_memory.mjs CORE_JS [CURVE [ROUNDS]]');
const index = Number(curveArg ?? 13);
const rounds = Number(roundsArg ?? 30);
const core = await createRequire(import.meta.url)(path.resolve(coreJs))();

// The page's front, which here shows, sounds and says nothing.
const answers = { ToneAvailable: () => false, ChimeLength: () => 0 };
const front = new Proxy({}, { get: (_, name) => answers[name] ?? (() => {}) });
const page = new core.Page(front, {}, 1);
page.ShowGraphAt(430);
page.Load();
page.FuncOptionClick(index);
const MiB = (bytes) => bytes / (1024 * 1024);
const Memory = () => ({ wasm: MiB(core.HEAP8.buffer.byteLength), heap: core.HeapInUse ? MiB(core.HeapInUse()) : NaN });
const grown = { traces: { wasm: 0, heap: 0 }, floor: { wasm: 0, heap: 0 } };
const Measure = (into, step) => {
  const before = Memory();
  step();
  const after = Memory();
  into.wasm += after.wasm - before.wasm;
  into.heap += after.heap - before.heap;
};
const Trace = () => {
  page.PasswordChecked(true);
  page.TakeDamage();
};
Trace();
for (let round = 1; round < rounds; ++round) {
  Measure(grown.floor, () => {
    for (let i = 0; i < 100; ++i) page.PointerMove(100 + (i % 50), 150, 0, 0);
    page.TakeDamage();
  });
  Measure(grown.traces, Trace);
}
const row = (name, { wasm, heap }) => console.log(`${name.padEnd(44)} ${wasm.toFixed(3).padStart(10)} ${heap.toFixed(3).padStart(10)}`);
console.log(`Curve ${index} traced ${rounds} times in the page's core, growth over the last ${rounds - 1} (MiB):`);
console.log(`${''.padEnd(44)} ${'memory'.padStart(10)} ${'heap'.padStart(10)}`);
row('traces', grown.traces);
row('floor: 100 pointer moves a round', grown.floor);
row('whole core at the end', Memory());
page.delete();
