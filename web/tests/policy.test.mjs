// The page under a school's Content-Security-Policy: it runs under a strict
// one, and one that refuses a part of it says which part and what the site's
// administrator must allow; opened as a file, it says it needs a web server.
// What it says before its core is in, it says where the learner sees it.
import { test, expect } from '@playwright/test';
import path from 'node:path';
import { axesPixels, Translation } from './expected.mjs';
import { CanvasPixels, ExpectSeen } from './page.mjs';

const strict = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";

// Every answer of the server under `policy`; no teacher's file, so the shipped password counts.
async function Serve(page, policy) {
  await page.route('**/*', async (route) => {
    if (route.request().url().endsWith('/show-graph-password')) return route.fulfill({ status: 404, body: '' });
    const response = await route.fetch();
    return route.fulfill({ response, headers: { ...response.headers(), 'content-security-policy': policy } });
  });
}

// The page's files still on their way when a test ends are let go.
test.afterEach(({ page }) => page.unrouteAll({ behavior: 'ignoreErrors' }));

const Refused = (page) => {
  const refused = [];
  page.on('console', (message) => { if (/Content Security Policy/.test(message.text())) refused.push(message.text()); });
  return refused;
};

test('under a strict policy the page runs, its service worker too, and the shipped password traces', async ({ page }) => {
  const refused = Refused(page);
  await Serve(page, strict);
  await page.goto('/');
  await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.locator('#Command2').click();
  await page.locator('dialog#PasswordPrompt input').fill('4.13');
  await page.keyboard.press('Enter');
  await expect.poll(async () => (await CanvasPixels(page)).bytes.equals(axesPixels(1)), { timeout: 10000 }).toBe(false);
  expect(refused).toEqual([]);
});

test('a policy that refuses WebAssembly says what to allow, in both languages', async ({ page }) => {
  await Serve(page, "default-src 'self'; script-src 'self'");
  await page.goto('/');
  const notice = page.locator('.notice[role="alert"]');
  await ExpectSeen(notice);
  await expect(notice).toContainText("'wasm-unsafe-eval'");
  await expect(notice).toContainText('Content-Security-Policy が WebAssembly を止めている');
  await expect(notice).toContainText("The site's Content-Security-Policy refuses WebAssembly");
});

// Without any policy: a browser without WebAssembly keeps its own notice, and a core that fails to load says why.
test('a browser without WebAssembly keeps its own notice, in both languages', async ({ page }) => {
  await page.addInitScript(() => { delete globalThis.WebAssembly; });
  await page.goto('/');
  const notice = page.locator('.notice[role="alert"]');
  await ExpectSeen(notice);
  await expect(notice).toContainText('このブラウザーでは WebAssembly が使えないため');
  await expect(notice).toContainText('This browser cannot run WebAssembly');
});

test('a core whose WebAssembly cannot be fetched gives the reason, and asks for a reload', async ({ page }) => {
  await page.route('**/mirelka_core.wasm', (route) => route.fulfill({ status: 404, body: '' }));
  await page.goto('/');
  const notice = page.locator('.notice[role="alert"]');
  await ExpectSeen(notice);
  await expect(notice).toContainText('Mirelka の本体を読み込めませんでした');
  await expect(notice).toContainText("Mirelka's core could not be loaded (");
  await expect(notice).not.toContainText('Content-Security-Policy');
  await expect(page.locator('#loading')).toHaveCount(0);
});

// The page opening with its core's WebAssembly held back, under a clock that
// stands still but for what the test runs, however long a busy machine takes.
async function HoldCore(page) {
  const held = [];
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1);
  await page.route('**/mirelka_core.wasm', (route) => { held.push(route); });
  page.goto('/').catch(() => {});
  await expect.poll(() => held.length).toBe(1);
  return held[0];
}

test('a core still on its way is said to be loading, then to take long, until the window stands in its place', async ({ page }) => {
  const core = await HoldCore(page);
  const loading = page.locator('#loading');
  await page.clock.runFor(900);
  await expect(loading).toHaveCount(0);
  await page.clock.runFor(200);
  await ExpectSeen(loading);
  await expect(loading).toHaveText('Mirelka を読み込んでいます…\nLoading Mirelka…');
  await page.clock.runFor(19000);
  await expect(loading).toContainText('ページを読み込み直して下さい');
  await expect(loading).toContainText('reload the page');
  await ExpectSeen(loading);
  await page.clock.resume();
  await core.continue();
  await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
  await expect(loading).toHaveCount(0);
});

test('under the strict policy the password page makes its file too', async ({ page }) => {
  await Serve(page, strict);
  await page.goto('/set-password.html');
  await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
  await page.locator('#first').fill('6.28');
  await page.locator('#second').fill('6.28');
  const saved = page.waitForEvent('download');
  await page.locator('#make').click();
  expect((await saved).suggestedFilename()).toBe('show-graph-password');
});

for (const locale of ['ja-JP', 'en-US']) {
  test.describe(`in ${locale}`, () => {
    test.use({ locale });

    test('a policy that refuses workers says so at once and at the show-graph button, which still answers', async ({ page }) => {
      const { Page } = Translation();
      const Say = (start) => {
        const source = Object.keys(Page).find((text) => text.startsWith(start));
        return locale.startsWith('en') ? Page[source] : source;
      };
      await Serve(page, `${strict}; worker-src 'none'`);
      await page.goto('/');
      await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
      await expect(page.locator('#status')).toContainText(Say('このサイトの Content-Security-Policy が service worker'));
      for (let press = 0; press < 2; ++press) {
        await page.locator('#Command2').click();
        const notice = page.getByRole('dialog');
        await expect(notice.locator('h2')).toHaveText(Say('グラフ表示'));
        await expect(notice.locator('p')).toHaveText(Say('ブラウザーがパスワードを確かめる worker'));
        await notice.getByRole('button').click();
        await expect(notice).toHaveCount(0);
      }
    });
  });
}

test('without JavaScript the page says it needs it', async ({ browser, baseURL }) => {
  const context = await browser.newContext({ baseURL, javaScriptEnabled: false });
  try {
    const page = await context.newPage();
    await page.goto('/');
    const notice = page.locator('noscript .notice');
    await ExpectSeen(notice);
    await expect(notice).toContainText('Mirelka needs JavaScript.');
  } finally {
    await context.close();
  }
});

test('opened as a file, the page says it must come from a web server, and not that it is loading', async ({ page }) => {
  await page.clock.install();
  await page.goto(`file://${path.join(process.env.MIRELKA_SITE, 'index.html')}`);
  const line = page.locator('.notice[role="alert"]');
  await ExpectSeen(line);
  await expect(line).toContainText('ウェブサーバーから開いて下さい');
  await expect(line).toContainText('must be opened from a web server');
  await page.clock.runFor(21000);
  await expect(page.locator('#loading')).toHaveCount(0);
});

// Before the core there is no page language: each line of a two-language text
// is marked with its own, so that a screen reader reads the English in an English voice.
const Voices = (locator) => locator.evaluate((element) => {
  const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
  const lines = [];
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.data.trim() !== '') lines.push([node.parentElement.closest('[lang]').lang, node.data]);
  }
  return lines;
});

test('a notice before the core says each of its languages in its own voice', async ({ page }) => {
  await page.addInitScript(() => { delete globalThis.WebAssembly; });
  await page.goto('/');
  const notice = page.locator('.notice[role="alert"]');
  await ExpectSeen(notice);
  expect(await Voices(notice)).toEqual([
    ['ja', 'このブラウザーでは WebAssembly が使えないため、Mirelka は動きません。'],
    ['en', 'This browser cannot run WebAssembly, which Mirelka needs.'],
  ]);
});

test('the loading line says each of its languages in its own voice', async ({ page }) => {
  const core = await HoldCore(page);
  await page.clock.runFor(20100);
  const loading = page.locator('#loading');
  await expect(loading).toContainText('reload the page');
  expect((await Voices(loading)).map(([lang]) => lang)).toEqual(['ja', 'en', 'ja', 'en']);
  await expect(loading).toHaveText('Mirelka を読み込んでいます…\nLoading Mirelka…\n' +
    '時間がかかっています。ネットワークを確かめるか、ページを読み込み直して下さい。\nThis is taking long: check the network, or reload the page.');
  await page.clock.resume();
  await core.continue();
  await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
});
