// Japanese or English from the browser's languages and ?lang=, in the
// desktop translation's words.
import { test, expect } from '@playwright/test';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { OpenPage } from './page.mjs';

// The main window's English texts, read straight from the desktop's translation file.
function FormEnglish() {
  const ts = fs.readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'resources',
    'translations', 'mirelka_en.ts'), 'utf8');
  const context = ts.split('<context>').find((c) => c.includes('<name>Form</name>'));
  return Object.fromEntries([...context.matchAll(/<source>(.*?)<\/source>\s*<translation>(.*?)<\/translation>/g)]
    .map((m) => [m[1], m[2]]));
}

const legends = ['直交座標', '極座標１', '極座標２', '式の値'];

async function Shown(page) {
  return page.evaluate(() => ({
    lang: document.documentElement.lang,
    legends: [...document.querySelectorAll('legend')].map((legend) => legend.textContent),
    graph: document.getElementById('graph').getAttribute('aria-label'),
  }));
}

const cases = [
  { name: 'a Japanese browser', locale: 'ja-JP', url: '/', english: false },
  { name: 'an English browser', locale: 'en-US', url: '/', english: true },
  { name: 'an English browser asked for Japanese', locale: 'en-GB', url: '/?lang=ja', english: false },
  { name: 'a Japanese browser asked for English', locale: 'ja', url: '/?lang=en', english: true },
  { name: 'a German browser', locale: 'de-DE', url: '/', english: false },
];

for (const c of cases) {
  test.describe(c.name, () => {
    test.use({ locale: c.locale });

    test(`speaks ${c.english ? 'English' : 'Japanese'}`, async ({ page }) => {
      await OpenPage(page, c.url);
      const english = FormEnglish();
      expect(await Shown(page)).toEqual(c.english
        ? { lang: 'en', legends: legends.map((t) => english[t]), graph: english['グラフ'] }
        : { lang: 'ja', legends, graph: 'グラフ' });
    });
  });
}
