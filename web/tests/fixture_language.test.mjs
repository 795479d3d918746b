// A language added as a volunteer adds one, by its .ts file alone: the core
// built with the tests' fixture language and the file converted as the
// site's build converts every translation. The page takes it by ?lang= and
// from the browser's languages, shows and speaks its texts, and the original
// where it is silent.
import { test, expect } from '@playwright/test';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { OpenPage } from './page.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const core = path.join(root, 'build', 'web', 'bin', 'mirelka_core_fixture_language');

function Catalogue() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'fixture-language-'));
  try {
    const out = path.join(dir, 'la.json');
    execFileSync('/usr/bin/python3', [path.join(root, 'web', 'build', 'translations.py'),
      path.join(root, 'tests', 'fixtures', 'mirelka_la.ts'), out]);
    return fs.readFileSync(out);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

async function WithFixtureLanguage(page) {
  const catalogue = Catalogue();
  await page.route('**/mirelka_core.js', (route) => route.fulfill({ path: `${core}.js`, contentType: 'text/javascript' }));
  await page.route('**/mirelka_core_fixture_language.wasm',
    (route) => route.fulfill({ path: `${core}.wasm`, contentType: 'application/wasm' }));
  await page.route('**/translations/la.json', (route) => route.fulfill({ body: catalogue, contentType: 'application/json' }));
}

async function Shown(page) {
  await page.locator('#graph').focus();
  await page.keyboard.press('Home');
  return page.evaluate(() => {
    const described = (id) => document.getElementById(document.getElementById(id).getAttribute('aria-describedby')).textContent;
    const caption = (id) => document.querySelector(`#${id} > .caption`).textContent;
    return { lang: document.documentElement.lang, captions: [caption('Frame2'), caption('Frame4')],
      said: [described('Frame2'), described('Frame4')] };
  });
}

for (const [name, locale, url] of [['asked for by ?lang=la', 'en-US', '/?lang=la'], ['a browser that asks for it first', 'la', '/']]) {
  test.describe(name, () => {
    test.use({ locale });

    test('the page shows and speaks the fixture language', async ({ page }) => {
      await WithFixtureLanguage(page);
      await OpenPage(page, url);
      const shown = await Shown(page);
      expect(shown.lang).toBe('la');
      expect(shown.captions).toEqual(['Cartesiana', '式の値']);
      expect(shown.said[0]).toMatch(/^x -?0\.00 et y -?0\.00$/);
      expect(shown.said[1]).toMatch(/^左辺 /);
    });
  });
}
