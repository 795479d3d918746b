// The show-graph button: the modal prompt with a masked entry, the digest
// beside index.html checked in the page's worker, then the trace (pixel for
// pixel the desktop's) or the beep; a digest that cannot be used gives the
// desktop's notice in the page's language.
import { chromium, test, expect } from '@playwright/test';
import { axesPixels, passwordSetting, tracePixels, Translation } from './expected.mjs';
import { AudioTap, CanvasPixels, OpenPage, TapAudio } from './page.mjs';

// The server's answers are the test's: the service worker would answer from its cache.
test.use({ serviceWorkers: 'block' });

async function ServeSetting(page, response) {
  await page.route('**/show-graph-password', (route) => route.fulfill(response));
}

async function Answer(page, entry) {
  await page.getByRole('button', { name: /グラフ表示|Show graph/ }).click();
  const prompt = page.locator('dialog#PasswordPrompt');
  await expect(prompt).toBeVisible();
  const input = prompt.locator('input');
  await expect(input).toHaveAttribute('type', 'password');
  await expect(input).toBeFocused();
  if (entry === null) {
    await page.keyboard.press('Escape');
  } else {
    await input.fill(entry);
    await page.keyboard.press('Enter');
  }
  await expect(prompt).toHaveCount(0);
}

const Same = (shown, expected) => shown.bytes.length === expected.length && shown.bytes.equals(expected);

for (const ratio of [1, 2]) {
  test.describe(`at ratio ${ratio}`, () => {
    test.use({ deviceScaleFactor: ratio });

    test('the right password traces the curve, pixel for pixel the desktop\'s trace', async ({ page }) => {
      await ServeSetting(page, { body: passwordSetting() });
      await OpenPage(page);
      expect(Same(await CanvasPixels(page), axesPixels(ratio))).toBe(true);
      await Answer(page, '6.28');
      await expect.poll(async () => Same(await CanvasPixels(page), tracePixels(ratio)), { timeout: 10000 }).toBe(true);
      expect(tracePixels(ratio).equals(axesPixels(ratio))).toBe(false);
    });
  });
}

// No file of the teacher's beside index.html: the digest as shipped, built in, stands in.
for (const [entry, traces] of [['4.13', true], ['6.28', false]]) {
  test(`without the teacher's file, the shipped password ${entry} ${traces ? 'traces' : 'only beeps'}`, async ({ page }) => {
    await TapAudio(page);
    await ServeSetting(page, { status: 404, body: 'Not Found' });
    await OpenPage(page);
    await Answer(page, entry);
    if (traces) {
      await expect.poll(async () => Same(await CanvasPixels(page), axesPixels(1)), { timeout: 10000 }).toBe(false);
      // Heard as the wrong one's beep is, in the page's language.
      await expect(page.locator('#speech')).toHaveText(Translation().Explorer['曲線を描きました']);
    } else {
      expect(await page.locator('#speech').textContent()).toBe('');
      await expect.poll(async () => (await AudioTap(page)).filter((s) => s.oscillator).length, { timeout: 10000 }).toBe(1);
      expect(Same(await CanvasPixels(page), axesPixels(1))).toBe(true);
    }
  });
}

for (const [name, entry] of [['a wrong password', '6.29'], ['a cancelled prompt', null], ['an empty entry', '']]) {
  test(`${name} beeps and traces nothing`, async ({ page }) => {
    await TapAudio(page);
    await ServeSetting(page, { body: passwordSetting() });
    await OpenPage(page);
    await Answer(page, entry);
    await expect.poll(async () => (await AudioTap(page)).filter((s) => s.oscillator).length, { timeout: 10000 }).toBe(1);
    expect(Same(await CanvasPixels(page), axesPixels(1))).toBe(true);
  });
}

const notices = [
  // The desktop refuses such a file unread; the page does not read past its limit either.
  { name: 'a file over 64 KiB', response: { body: `# ${'x'.repeat(64 * 1024)}\nshowGraphPassword = 6.28\n` },
    detail: 'show-graph-password: too large for a settings file' },
  { name: 'a broken digest', response: { body: 'showGraphPassword = 6.28\n' },
    detail: 'show-graph-password: showGraphPassword is not an Argon2id digest' },
  { name: 'a server error', response: { status: 500, body: '' }, detail: 'show-graph-password: cannot be fetched: HTTP 500' },
  // Well formed to the eye, but of a version libsodium cannot decode.
  { name: 'a digest libsodium cannot decode',
    response: { body: 'showGraphPassword = $argon2id$v=16$m=65536,t=2,p=1$KPdO8VswoEbyxTjF/esvgw$xq+mpq9lxBcapWShGxaN+0UP5aZ8zpLPMCVsInG+jPw\n' },
    detail: 'show-graph-password: showGraphPassword is not an Argon2id digest' },
];

for (const locale of ['ja-JP', 'en-US']) {
  test.describe(`in ${locale}`, () => {
    test.use({ locale });

    for (const c of notices) {
      test(`${c.name} gives the desktop's notice, and no prompt`, async ({ page }) => {
        await ServeSetting(page, c.response);
        await OpenPage(page);
        const { Explorer: explorer, Page: pageTexts } = Translation();
        const title = 'パスワードの設定';
        // The desktop's notice, but telling of the page's own way to make the file.
        const message = Object.keys(pageTexts).find((source) => source.startsWith('グラフ表示のパスワードの設定が使えないため'));
        const english = locale.startsWith('en');
        await page.getByRole('button', { name: english ? 'Show graph' : 'グラフ表示' }).click();
        const notice = page.getByRole('dialog');
        await expect(notice).toBeVisible();
        await expect(notice.locator('h2')).toHaveText(english ? explorer[title] : title);
        const said = await notice.locator('p').textContent();
        expect(said).toBe((english ? pageTexts[message] : message).replace('%1', c.detail));
        expect(said).toContain('set-password.html');
        expect(said).not.toContain('sudo');
        await expect(page.locator('dialog#PasswordPrompt')).toHaveCount(0);
        await notice.getByRole('button').click();
        await expect(notice).toHaveCount(0);
        expect(Same(await CanvasPixels(page), axesPixels(1))).toBe(true);
      });
    }
  });
}

// A check holds tens of megabytes in the worker: it is ended when idle, and the next press starts another.
test('the password worker is ended once idle, and the next press still traces', async ({ page }) => {
  await ServeSetting(page, { body: passwordSetting() });
  await OpenPage(page);
  await Answer(page, '6.29');
  expect(page.workers()).toHaveLength(1);
  await expect.poll(() => page.workers().length, { timeout: 15000 }).toBe(0);
  await Answer(page, '6.28');
  await expect.poll(async () => Same(await CanvasPixels(page), tracePixels(1)), { timeout: 10000 }).toBe(true);
});

// However the teacher types it, the field holds only as many bullets, and the entry is
// still what was typed: browsers offer to save what a password field is edited to.
const edits = [
  { name: 'typed', keys: ['4.13'] },
  { name: 'mended with Backspace', keys: ['4.1x', 'Backspace', '3'] },
  { name: 'mended with Delete', keys: ['4.139', 'ArrowLeft', 'Delete'] },
  { name: 'begun at its end', keys: ['13', 'Home', '4.'] },
  { name: 'typed over a selection', keys: ['wrong', 'Shift+Home', '4.13'] },
  { name: 'after a deletion back to the start', keys: ['6.2', 'Control+Backspace', '4.13'] },
  { name: 'given in one go', keys: [{ insert: '4.13' }] },
  // As the browser fills in a password it holds: no edit, only the new value.
  { name: 'filled in whole', keys: [{ filled: '4.13' }] },
];
for (const { name, keys } of edits) {
  test(`the shipped password ${name} traces, the field showing only bullets`, async ({ page }) => {
    await ServeSetting(page, { status: 404, body: 'Not Found' });
    await OpenPage(page);
    await page.getByRole('button', { name: /グラフ表示|Show graph/ }).click();
    const input = page.locator('dialog#PasswordPrompt input');
    await expect(input).toBeFocused();
    for (const key of keys) {
      if (key.insert) await page.keyboard.insertText(key.insert);
      else if (key.filled) {
        await input.evaluate((field, value) => {
          field.value = value;
          field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertReplacementText' }));
        }, key.filled);
      }
      else if (/^[A-Z]/.test(key)) await page.keyboard.press(key);
      else await page.keyboard.type(key);
    }
    await expect(input).toHaveValue('\u2022'.repeat(4));
    await expect(input).toHaveAttribute('type', 'password');
    await page.keyboard.press('Enter');
    await expect(page.locator('dialog#PasswordPrompt')).toHaveCount(0);
    await expect.poll(async () => Same(await CanvasPixels(page), axesPixels(1)), { timeout: 10000 }).toBe(false);
  });
}

// Chromium's own record of what its password manager would offer to save (the key in the
// address bar, whose bubble shows the password): after the prompt and a reload, nothing.
test('Chromium\'s password manager is left nothing to offer', async ({ launchOptions, baseURL }, testInfo) => {
  const context = await chromium.launchPersistentContext(testInfo.outputPath('profile'), { ...launchOptions, baseURL });
  try {
    const log = await context.newPage();
    await log.goto('chrome://password-manager-internals');
    const Logged = () => log.locator('body').innerText();
    const page = await context.newPage();
    await OpenPage(page);
    await page.getByRole('button', { name: /グラフ表示|Show graph/ }).click();
    await expect(page.locator('dialog#PasswordPrompt input')).toBeFocused();
    await page.keyboard.type('4.13');
    await page.keyboard.press('Enter');
    await expect.poll(async () => Same(await CanvasPixels(page), axesPixels(1)), { timeout: 10000 }).toBe(false);
    // The manager saw the field: the check below reads a log that is being written.
    expect(await Logged()).toContain('PasswordManager::ProvisionallySaveForm');
    await page.reload();
    await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
    await expect.poll(async () => (await Logged()).match(/DidNavigateMainFrame/g)?.length ?? 0).toBeGreaterThanOrEqual(2);
    // Chromium 150 logs the state's number alone, 156 its name and the number in brackets;
    // 0 is INACTIVE_STATE, the manager having nothing to show.
    const states = [...(await Logged()).matchAll(/The new state of the UI:\s*(?:\w+\s*\()?(\d+)/g)].map((match) => match[1]);
    expect(states.at(-1)).toBe('0');
  } finally {
    await context.close();
  }
});
