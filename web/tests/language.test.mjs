// Japanese or English from the browser's languages and ?lang=, every text of
// the window in the desktop translation's words, found by its context; in
// Japanese, as designed, where the translation cannot be had.
import { test, expect } from '@playwright/test';
import { Curves, Translation } from './expected.mjs';
import { OpenPage } from './page.mjs';

const frames = ['Frame2', 'Frame3_0', 'Frame3_1', 'Frame4'];

async function Shown(page) {
  return page.evaluate(() => ({
    lang: document.documentElement.lang,
    captions: ['Frame2', 'Frame3_0', 'Frame3_1', 'Frame4'].map((id) => document.querySelector(`#${id} > .caption`).textContent),
    graph: document.getElementById('graph').getAttribute('aria-label'),
    hint: document.getElementById('Label1').textContent,
    buttons: ['Command2', 'Command1'].map((id) => document.getElementById(id).textContent),
    curves: [...document.querySelectorAll('input[name=curve]')].map((input) => input.getAttribute('aria-label')),
  }));
}

async function Japanese() {
  return {
    captions: frames.map((name) => ({ Frame2: '直交座標', Frame3_0: '極座標１', Frame3_1: '極座標２', Frame4: '式の値' })[name]),
    curves: (await Curves()).map((curve) => curve.spoken),
  };
}

// `fetched`: the translations the page itself fetches (the service worker keeps them all besides).
const cases = [
  { name: 'a Japanese browser', locale: 'ja-JP', url: '/', english: false, fetched: [] },
  { name: 'a Japanese browser that also reads English', locale: 'ja-JP', languages: ['ja-JP', 'en-US'], url: '/',
    english: false, fetched: [] },
  { name: 'an English browser', locale: 'en-US', url: '/', english: true, fetched: ['en'] },
  { name: 'a British browser that also reads Japanese', locale: 'en-GB', languages: ['en-GB', 'ja'], url: '/',
    english: true, fetched: ['en'] },
  { name: 'an English browser asked for Japanese', locale: 'en-GB', url: '/?lang=ja', english: false, fetched: [] },
  { name: 'a Japanese browser asked for English', locale: 'ja', url: '/?lang=en', english: true, fetched: ['en'] },
  { name: 'a German browser', locale: 'de-DE', url: '/', english: false, fetched: [] },
];

for (const c of cases) {
  test.describe(c.name, () => {
    test.use({ locale: c.locale });

    test(`speaks ${c.english ? 'English' : 'Japanese'}`, async ({ page }) => {
      if (c.languages) {
        await page.addInitScript((languages) => Object.defineProperty(navigator, 'languages', { get: () => languages }),
          c.languages);
      }
      const fetched = [];
      page.on('request', (request) => {
        const name = new URL(request.url()).pathname.match(/translations\/(.+)\.json$/)?.[1];
        if (name && !request.serviceWorker()) fetched.push(name);
      });
      await OpenPage(page, c.url);
      const { Form, Curves } = Translation();
      const { captions, curves } = await Japanese();
      const In = (context) => (original) => (c.english ? context[original] : original);
      const expected = {
        lang: c.english ? 'en' : 'ja',
        captions: captions.map(In(Form)),
        graph: In(Form)('グラフ'),
        hint: In(Form)('マウスで曲線を探そう'),
        buttons: ['グラフ表示', '終\u3000了'].map(In(Form)),
        curves: curves.map(In(Curves)),
      };
      for (const text of [...expected.captions, ...expected.curves, expected.graph]) expect(text).toBeTruthy();
      expect(await Shown(page)).toEqual(expected);
      expect(fetched).toEqual(c.fetched);
    });
  });
}

// Refused at once, or held by a server that never answers: the page is not left blank.
for (const { how, Answer } of [
  { how: 'refused', Answer: (route) => route.fulfill({ status: 404, body: '' }) },
  { how: 'never answered', Answer: () => {} },
]) {
  test(`an English browser whose translation is ${how} gets the page in Japanese`, async ({ browser, baseURL }) => {
    test.slow();
    const context = await browser.newContext({ baseURL, locale: 'en-US', serviceWorkers: 'block' });
    try {
      const page = await context.newPage();
      await page.route('**/translations/en.json', Answer);
      await page.goto('/');
      await expect(page.locator('html')).toHaveAttribute('data-ready', 'true', { timeout: 20000 });
      expect((await Shown(page)).captions).toEqual((await Japanese()).captions);
      expect(await page.evaluate(() => document.documentElement.lang)).toBe('ja');
    } finally {
      await context.close();
    }
  });
}
