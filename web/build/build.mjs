// Builds the site: the page's scripts bundled, the core's WebAssembly, the
// font cut to the glyphs used, the translations, the icons, the pencil, the
// chime and the tone's ticks from the desktop's own files, the manifest, the
// program's source and a service worker that keeps all of it but the source.
// Usage: node build.mjs CORE_DIR OUT_DIR
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as esbuild from 'esbuild';
import { Manifests } from './manifests.mjs';
import { PixmapPng } from './pixmap_png.mjs';
import { WriteServiceWorker } from './service_worker.mjs';
import { sourceArchive, WriteSourceArchive } from './source_archive.mjs';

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
fs.mkdirSync(path.join(outDir, 'screenshots'), { recursive: true });
const copy = (from, to) => fs.copyFileSync(from, path.join(outDir, to));

for (const file of ['index.html', 'style.css', 'opened.js', 'set-password.html', 'set_password.css']) copy(path.join(site, file), file);
copy(path.join(coreDir, 'mirelka_core.wasm'), 'mirelka_core.wasm');
copy(path.join(root, 'LICENSE'), 'LICENSE');
// password_worker.js holds libsodium.js, whose ISC licence asks for its notice in every copy.
copy(path.join(web, 'node_modules', 'libsodium-wrappers-sumo', 'LICENSE'), 'LICENSE-libsodium.txt');
for (const file of fs.readdirSync(path.join(root, 'resources')).filter((f) => /^(ding|tick-\d\d)\.wav$/.test(f)))
  copy(path.join(root, 'resources', file), `sounds/${file}`);

// Each of the desktop's translations, mirelka_LANGUAGE.ts, becomes translations/LANGUAGE.json below.
const translations = path.join(root, 'resources', 'translations');
const tsFiles = fs.readdirSync(translations).filter((f) => /^mirelka_.+\.ts$/.test(f)).sort()
  .map((f) => path.join(translations, f));
const translated = tsFiles.map((ts) => path.basename(ts, '.ts').replace(/^mirelka_/, ''));

await esbuild.build({
  entryPoints: { app: path.join(site, 'src', 'main.js'), password_worker: path.join(site, 'src', 'password_worker.js'),
    set_password: path.join(site, 'src', 'set_password.js') },
  bundle: true,
  format: 'esm',
  minify: true,
  target: ['chrome109', 'safari15', 'firefox115'],
  outdir: outDir,
  // The shipped digest is built in, so that no file of the site stands where the teacher's goes.
  // The languages with a translation, so that the page can fetch the one a browser asks for beside the core.
  define: { MIRELKA_SHIPPED_SETTING: JSON.stringify(fs.readFileSync(path.join(root, 'resources', 'show-graph-password'), 'utf8')),
    MIRELKA_TRANSLATIONS: JSON.stringify(translated) },
  logLevel: 'warning',
});

// Most of what the page's two scripts hold runs as they load. This first line
// has Chromium compile each whole while it downloads, instead of a function
// at a time on the page's thread at its first call; other engines read a comment.
const eager = '//# allFunctionsCalledOnLoad\n';
fs.writeFileSync(path.join(outDir, 'app.js'), eager + fs.readFileSync(path.join(outDir, 'app.js'), 'utf8'));
fs.writeFileSync(path.join(outDir, 'mirelka_core.js'), eager + fs.readFileSync(path.join(coreDir, 'mirelka_core.js'), 'utf8'));

fs.mkdirSync(path.join(outDir, 'translations'));
tsFiles.forEach((ts, i) => execFileSync(python, [path.join(web, 'build', 'translations.py'), ts,
  path.join(outDir, 'translations', `${translated[i]}.json`)]));

const svg = path.join(root, 'resources', 'org.mirelka.Mirelka.svg');
copy(svg, 'icons/org.mirelka.Mirelka.svg');
for (const [size, name] of [[192, 'icon-192.png'], [512, 'icon-512.png'], [180, 'apple-touch-icon.png']])
  execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', path.join(outDir, 'icons', name), svg]);

// A maskable icon: the drawing inside the circle every launcher's mask keeps, on the page's colour.
const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
const drawing = fs.readFileSync(svg, 'utf8').replace(/^<\?xml[^>]*>\s*/, '').replace(/<!--[\s\S]*?-->\s*/g, '')
  .replace(' width="128" height="128" ', ' x="28" y="28" width="72" height="72" ');
const maskable = path.join(outDir, 'icons', 'maskable.svg');
fs.writeFileSync(maskable, `<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">` +
  `<rect width="128" height="128" fill="${manifest.background_color}"/>${drawing}</svg>`);
execFileSync('rsvg-convert', ['-w', '512', '-h', '512', '-o', path.join(outDir, 'icons', 'icon-maskable-512.png'), maskable]);
fs.rmSync(maskable);
for (const file of fs.readdirSync(path.join(site, 'screenshots'))) copy(path.join(site, 'screenshots', file), `screenshots/${file}`);
// A page in a translation names its own manifest, so that the installed app speaks the page's language.
for (const [file, text] of Object.entries(Manifests(manifest, translated))) fs.writeFileSync(path.join(outDir, file), text);

const pencil = PixmapPng(path.join(root, 'resources', 'pencil.xpm'), path.join(outDir, 'pencil.png'));
const css = fs.readFileSync(path.join(outDir, 'style.css'), 'utf8');
if (!css.includes(`url("pencil.png") ${pencil.hotX} ${pencil.hotY}`)) throw new Error('style.css: the pencil\'s hot spot is not the pixmap\'s');

// Every character the page can show: its own texts, the catalogue's and the translations'.
execFileSync(python, [path.join(web, 'build', 'font_subset.py'),
  '/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf', '/usr/share/doc/fonts-ipafont-gothic/copyright',
  path.join(outDir, 'fonts', 'ipagp-subset.woff2'), path.join(outDir, 'fonts', 'LICENSE-IPA-Font.txt'),
  path.join(site, 'index.html'), path.join(site, 'set-password.html'), ...fs.readdirSync(path.join(site, 'src')).map((f) => path.join(site, 'src', f)),
  ...tsFiles,
  ...['curves', 'explorer', 'web/core'].flatMap((dir) => fs.readdirSync(path.join(root, dir))
    .filter((f) => /\.(h|cpp)$/.test(f)).map((f) => path.join(root, dir, f)))]);

// The program's source beside its object code, as the GNU GPL asks of whoever serves the site.
WriteSourceArchive(root, path.join(outDir, sourceArchive));

// The service worker last, over the list of everything else.
const count = WriteServiceWorker(path.join(site, 'sw.js'), outDir);
console.log(`The site: ${outDir} (${count + 1} files)`);
