// The desktop core's answers that global_setup.mjs left for the tests.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { sourceArchive } from '../build/source_archive.mjs';

const dir = process.env.MIRELKA_EXPECTED;

const answers = JSON.parse(fs.readFileSync(path.join(dir, 'readouts.json'), 'utf8'));
export const { readouts, sides } = answers;
export const axesPixels = (ratio) => fs.readFileSync(path.join(dir, `axes-${ratio}.rgba`));
export const passwordSetting = () => fs.readFileSync(path.join(dir, 'show-graph-password'), 'utf8');

// The built site's files that its service worker keeps for offline use, all
// but itself and the program's source, as paths relative to its root.
export function KeptFiles() {
  return fs.readdirSync(process.env.MIRELKA_SITE, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => path.relative(process.env.MIRELKA_SITE, path.join(entry.parentPath, entry.name)).split(path.sep).join('/'))
    .filter((file) => file !== 'sw.js' && file !== sourceArchive);
}

// The core with what only the tests ask of it (the catalogue, the readout's
// format), built beside the shipped one and loaded here in node.
let testCore = null;
export function TestCore() {
  const js = process.env.MIRELKA_TEST_CORE;
  testCore ??= createRequire(import.meta.url)(js)({ wasmBinary: fs.readFileSync(js.replace(/\.js$/, '.wasm')) });
  return testCore;
}

// Every curve of the catalogue: caption, spoken equation, sides and view.
export async function Curves() {
  const core = await TestCore();
  return Array.from({ length: core.curveCount }, (_, i) => core.Curve(i));
}

export const tracePixels = (ratio) => fs.readFileSync(path.join(dir, `trace-${ratio}.rgba`));
// What the explorer says, ticks and chimes at each step of a keyboard walk.
export const probeWalk = JSON.parse(fs.readFileSync(path.join(dir, 'probe.json'), 'utf8'));

const Unescape = (text) => text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
  .replace(/&apos;/g, "'").replace(/&#x([0-9a-f]+);/gi, (_, hex) => String.fromCodePoint(parseInt(hex, 16)))
  .replace(/&#(\d+);/g, (_, decimal) => String.fromCodePoint(Number(decimal))).replace(/&amp;/g, '&');

// The desktop's English translation, read straight from its Qt Linguist file:
// {context: {Japanese original: English}}.
export function Translation() {
  const ts = fs.readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'resources',
    'translations', 'mirelka_en.ts'), 'utf8');
  const catalogue = {};
  for (const context of ts.split('<context>').slice(1)) {
    const name = context.match(/<name>(.*?)<\/name>/)[1];
    catalogue[name] = Object.fromEntries([...context.matchAll(/<source>([\s\S]*?)<\/source>\s*<translation>([\s\S]*?)<\/translation>/g)]
      .map((m) => [Unescape(m[1]), Unescape(m[2])]));
  }
  return catalogue;
}
