// Builds the site: the page's scripts bundled, the core's WebAssembly, the
// font cut to the glyphs used, the translations, the icons, the pencil, the
// chime and the tone's ticks from the desktop's own files, the password digest, the manifest and a service worker
// that keeps all of it. Usage: node build.mjs CORE_DIR OUT_DIR
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as esbuild from 'esbuild';
import { PixmapPng } from './pixmap_png.mjs';

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const root = path.resolve(web, '..');
const [coreDir, outDir] = process.argv.slice(2).map((dir) => path.resolve(dir));
if (!coreDir || !outDir) throw new Error('usage: node build.mjs CORE_DIR OUT_DIR');
const site = path.join(web, 'site');
// Debian's Python, which has Debian's fontTools, whatever else is first on the path.
const python = '/usr/bin/python3';

fs.rmSync(outDir, { recursive: true, force: true });
fs.mkdirSync(path.join(outDir, 'icons'), { recursive: true });
fs.mkdirSync(path.join(outDir, 'fonts'), { recursive: true });
fs.mkdirSync(path.join(outDir, 'sounds'), { recursive: true });
const copy = (from, to) => fs.copyFileSync(from, path.join(outDir, to));

for (const file of ['index.html', 'style.css', 'manifest.webmanifest']) copy(path.join(site, file), file);
for (const file of ['mirelka_core.js', 'mirelka_core.wasm']) copy(path.join(coreDir, file), file);
copy(path.join(root, 'resources', 'show-graph-password'), 'show-graph-password');
copy(path.join(root, 'LICENSE'), 'LICENSE');
for (const file of fs.readdirSync(path.join(root, 'resources')).filter((f) => /^(ding|tick-\d\d)\.wav$/.test(f)))
  copy(path.join(root, 'resources', file), `sounds/${file}`);

await esbuild.build({
  entryPoints: { app: path.join(site, 'src', 'main.js'), password_worker: path.join(site, 'src', 'password_worker.js') },
  bundle: true,
  format: 'esm',
  minify: true,
  target: ['chrome109', 'safari15', 'firefox115'],
  outdir: outDir,
  logLevel: 'warning',
});

// Each of the desktop's translations, mirelka_LANGUAGE.ts, as translations/LANGUAGE.json.
const translations = path.join(root, 'resources', 'translations');
const tsFiles = fs.readdirSync(translations).filter((f) => /^mirelka_.+\.ts$/.test(f)).sort()
  .map((f) => path.join(translations, f));
fs.mkdirSync(path.join(outDir, 'translations'));
for (const ts of tsFiles) {
  execFileSync(python, [path.join(web, 'build', 'translations.py'), ts,
    path.join(outDir, 'translations', `${path.basename(ts, '.ts').replace(/^mirelka_/, '')}.json`)]);
}

const svg = path.join(root, 'resources', 'org.mirelka.Mirelka.svg');
copy(svg, 'icons/org.mirelka.Mirelka.svg');
for (const [size, name] of [[192, 'icon-192.png'], [512, 'icon-512.png'], [180, 'apple-touch-icon.png']])
  execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', path.join(outDir, 'icons', name), svg]);

const pencil = PixmapPng(path.join(root, 'resources', 'pencil.xpm'), path.join(outDir, 'pencil.png'));
const css = fs.readFileSync(path.join(outDir, 'style.css'), 'utf8');
if (!css.includes(`url("pencil.png") ${pencil.hotX} ${pencil.hotY}`)) throw new Error('style.css: the pencil\'s hot spot is not the pixmap\'s');

// Every character the page can show: its own texts, the catalogue's and the translations'.
execFileSync(python, [path.join(web, 'build', 'font_subset.py'),
  '/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf', '/usr/share/doc/fonts-ipafont-gothic/copyright',
  path.join(outDir, 'fonts', 'ipagp-subset.woff2'), path.join(outDir, 'fonts', 'LICENSE-IPA-Font.txt'),
  path.join(site, 'index.html'), ...fs.readdirSync(path.join(site, 'src')).map((f) => path.join(site, 'src', f)),
  ...tsFiles,
  ...['curves', 'explorer', 'web/core'].flatMap((dir) => fs.readdirSync(path.join(root, dir))
    .filter((f) => /\.(h|cpp)$/.test(f)).map((f) => path.join(root, dir, f)))]);

// The service worker last, over the list of everything else and its digest.
const files = [];
const walk = (dir) => {
  for (const entry of fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => a.name.localeCompare(b.name))) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) walk(full);
    else files.push(path.relative(outDir, full).split(path.sep).join('/'));
  }
};
walk(outDir);
const hash = crypto.createHash('sha256');
for (const file of files) hash.update(file).update(fs.readFileSync(path.join(outDir, file)));
const worker = fs.readFileSync(path.join(site, 'sw.js'), 'utf8')
  .replace('@VERSION@', hash.digest('hex').slice(0, 16))
  .replace('@FILES@', JSON.stringify(['./', ...files]));
fs.writeFileSync(path.join(outDir, 'sw.js'), worker);
console.log(`The site: ${outDir} (${files.length + 1} files)`);
