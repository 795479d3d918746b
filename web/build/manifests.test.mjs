// Every language the site is built with has a manifest to link, a volunteer's
// new one too, and none keeps another language's block of texts.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { Manifests } from './manifests.mjs';

const site = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'site');
const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));

test('each language has its manifest, in its own words where the manifest has them', () => {
  const files = Manifests(manifest, ['en', 'la']);
  assert.deepEqual(Object.keys(files).sort(), ['manifest.en.webmanifest', 'manifest.la.webmanifest', 'manifest.webmanifest']);
  for (const [file, lang, startUrl, description] of [
    ['manifest.webmanifest', 'ja', './', manifest.description],
    ['manifest.en.webmanifest', 'en', './?lang=en', manifest.en.description],
    ['manifest.la.webmanifest', 'la', './?lang=la', manifest.description],
  ]) {
    const shown = JSON.parse(files[file]);
    assert.equal(shown.lang, lang, file);
    assert.equal(shown.start_url, startUrl, file);
    assert.equal(shown.description, description, file);
    assert.deepEqual(shown.icons, manifest.icons, file);
    assert.equal(shown.en, undefined, `${file} holds no block of another language`);
  }
});
