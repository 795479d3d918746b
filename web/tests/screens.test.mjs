// The window on the screens learners have: it fills a tablet in either
// orientation with every control big enough for a fingertip, a zoomed page
// enlarges its text, a phone's 320 pixels cut nothing off, high contrast keeps
// the "equal" cue, and exit keeps the tab.
import { chromium, test, expect } from '@playwright/test';
import AxeBuilder from '@axe-core/playwright';
import { readouts } from './expected.mjs';
import { ExpectSeen, OpenPage } from './page.mjs';

// Every control a finger may touch, with its box.
const Targets = (page) => page.evaluate(() => [...document.querySelectorAll('#Form1 button, #Form1 .option, #graph-buttons button')]
  .map((element) => { const r = element.getBoundingClientRect(); return { name: element.id || element.dataset.name, left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height }; }));

for (const viewport of [{ width: 1024, height: 768 }, { width: 810, height: 1080 }]) {
  test.describe(`a ${viewport.width} × ${viewport.height} tablet`, () => {
    test.use({ viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true });

    test('the window fills the screen, drawn at the device\'s ratio, every control at least 24 × 24 and all of it on the screen', async ({ page }) => {
      await OpenPage(page);
      const { across, device } = await page.locator('#graph').evaluate((c) => ({ across: c.clientWidth, device: c.width }));
      expect(across).toBeGreaterThanOrEqual(0.6 * Math.min(viewport.height, 768));
      expect(across).toBeGreaterThan(430);
      expect(device).toBe(2 * across);
      const targets = await Targets(page);
      expect(targets.filter((t) => t.width < 24 || t.height < 24)).toEqual([]);
      expect(targets.filter((t) => t.left < 0 || t.top < 0 || t.right > viewport.width || t.bottom > viewport.height)).toEqual([]);
      expect(targets.filter((t) => t.name.startsWith('Step')).length).toBe(4);
      // The status line under the buttons too (it says how the sound starts), with nothing to scroll to.
      await expect(page.locator('#status')).not.toBeEmpty();
      expect(await page.evaluate(() => [document.getElementById('status').getBoundingClientRect().bottom <= innerHeight,
        document.documentElement.scrollHeight - innerHeight])).toEqual([true, 0]);
      // Each option takes a touch over its row, and only its own.
      const hits = await page.evaluate(() => [...document.querySelectorAll('.option')].map((option) => {
        const r = option.getBoundingClientRect();
        return [r.top + 1, r.bottom - 1].map((y) => document.elementFromPoint(r.left + r.width / 2, y)?.closest(".option") === option || `${option.dataset.name} ${y} ${document.elementFromPoint(r.left + r.width / 2, y)?.outerHTML.slice(0, 60)}`);
      }));
      expect(hits.flat().filter((hit) => hit !== true)).toEqual([]);
    });

    test('the tone\'s button is read with whether the tone is on', async ({ page }) => {
      await OpenPage(page);
      const button = page.locator('#ToneButton');
      await expect(button).toHaveAccessibleDescription('');
      await button.tap();
      await expect(page.locator('#ToneState')).not.toBeEmpty();
      await expect(button).toHaveAccessibleDescription(await page.locator('#ToneState').textContent());
      await button.tap();
      await expect(page.locator('#ToneState')).toBeEmpty();
      await expect(button).toHaveAccessibleDescription('');
    });

    test('the page\'s own buttons, in its dialogs and below the window once it ends, are on the screen and as big', async ({ page }) => {
      await OpenPage(page);
      const Small = (locator) => locator.evaluateAll((buttons) => buttons.map((b) => b.getBoundingClientRect())
        .filter((r) => r.width < 24 || r.height < 24).map((r) => `${r.width} × ${r.height}`));
      await page.locator('#HelpButton').tap();
      const help = page.getByRole('dialog');
      for (const button of await help.getByRole('button').all()) await ExpectSeen(button);
      expect(await Small(help.getByRole('button'))).toEqual([]);
      await help.getByRole('button').last().tap();
      await page.locator('#Command1').tap();
      const restart = page.locator('#status button');
      await expect(restart).toBeFocused();
      await ExpectSeen(restart);
      expect(await Small(restart)).toEqual([]);
    });

    test('axe-core finds nothing wrong with the window and its buttons for the graph\'s keys', async ({ page }) => {
      await OpenPage(page);
      await expect(page.locator('#graph-buttons')).toBeVisible();
      const results = await new AxeBuilder({ page }).analyze();
      expect(results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`)).toEqual([]);
    });
  });
}

// A 1366 × 768 Chromebook's browser window, at 100 % and zoomed to 200 %.
for (const hasTouch of [false, true]) {
  test(`zoomed to 200 %${hasTouch ? ' on a touch screen' : ''}, the readouts are drawn twice as large; the page scrolls down, not across`, async ({ browser }) => {
    const Readout = async (viewport, deviceScaleFactor) => {
      const context = await browser.newContext({ viewport, deviceScaleFactor, hasTouch });
      const page = await context.newPage();
      await OpenPage(page);
      const shown = await page.evaluate(() => ({
        size: parseFloat(getComputedStyle(document.getElementById('position1_0')).fontSize) * devicePixelRatio,
        across: document.documentElement.scrollWidth - document.documentElement.clientWidth,
      }));
      await context.close();
      return shown;
    };
    const plain = await Readout({ width: 1366, height: 634 }, 1);
    const zoomed = await Readout({ width: 683, height: 317 }, 2);
    expect(zoomed.size / plain.size).toBeGreaterThanOrEqual(1.8);
    expect(zoomed.across).toBe(0);
  });
}

// Headless Chromium hides its scrollbars; a desktop's take room beside the page once it
// scrolls down: zoomed to 200 %, or in a window narrower and lower than half the window.
for (const [viewport, deviceScaleFactor] of [[{ width: 683, height: 317 }, 2], [{ width: 340, height: 200 }, 1]]) {
  test(`at ${viewport.width} × ${viewport.height}, ratio ${deviceScaleFactor}, with scrollbars that take room, the page scrolls down, not across`, async ({ launchOptions, baseURL }) => {
    const browser = await chromium.launch({ ...launchOptions, ignoreDefaultArgs: ['--hide-scrollbars'] });
    try {
      const page = await browser.newPage({ baseURL, viewport, deviceScaleFactor });
      await OpenPage(page);
      const { bar, down, across } = await page.evaluate(() => ({ bar: innerWidth - document.documentElement.clientWidth,
        down: document.documentElement.scrollHeight - innerHeight,
        across: document.documentElement.scrollWidth - document.documentElement.clientWidth }));
      expect(bar).toBeGreaterThan(0);
      expect(down).toBeGreaterThan(0);
      expect(across).toBe(0);
    } finally {
      await browser.close();
    }
  });
}

test.describe('a 320-pixel phone', () => {
  test.use({ viewport: { width: 320, height: 568 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });

  test('nothing is cut off on the right', async ({ page }) => {
    await OpenPage(page);
    expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(320);
    const boxes = await page.evaluate(() => [...document.querySelectorAll('#Form1 [data-name], #graph-buttons button')]
      .map((e) => [e.dataset.name || e.id, e.getBoundingClientRect().right]));
    expect(boxes.filter(([, right]) => right > 320)).toEqual([]);
    // The curves' buttons shrink with their rows, and keep apart.
    const radios = await page.locator('.option input').evaluateAll((inputs) => inputs.map((i) => i.getBoundingClientRect()));
    expect(radios.filter((r, i) => i > 0 && radios[i - 1].bottom > r.top && radios[i - 1].top < r.bottom).length).toBe(0);
  });
});

test.describe('in high contrast', () => {
  test.use({ colorScheme: 'dark' });

  test('the values are still yellow on the curve and green off it', async ({ page }) => {
    await page.emulateMedia({ forcedColors: 'active' });
    await OpenPage(page);
    const box = await page.locator('#graph').boundingBox();
    const on = readouts.find((r) => r.onCurve && Number.isInteger(r.column));
    const off = readouts.find((r) => !r.onCurve && r.column > 50 && r.row > 50);
    const Values = () => page.evaluate(() => [0, 1].map((i) => getComputedStyle(document.getElementById(`exValue_${i}`)).color));
    await page.mouse.move(box.x + on.column, box.y + on.row);
    expect(await Values()).toEqual(['rgb(255, 255, 0)', 'rgb(255, 255, 0)']);
    await page.mouse.move(box.x + off.column, box.y + off.row);
    expect(await Values()).toEqual(['rgb(120, 200, 120)', 'rgb(120, 200, 120)']);
    expect(await page.locator('#exValue_0').evaluate((e) => getComputedStyle(e).backgroundColor)).toBe('rgb(0, 0, 0)');
  });

  test('the graph shows that it has the keyboard\'s focus', async ({ page }) => {
    await page.emulateMedia({ forcedColors: 'active' });
    await OpenPage(page);
    const Border = () => page.locator('.graph-box').evaluate((box) => getComputedStyle(box).borderTopColor);
    const unfocused = await Border();
    await page.keyboard.press('Tab');
    await expect(page.locator('#graph')).toBeFocused();
    expect(await Border()).not.toBe(unfocused);
  });
});

test('exit closes nothing, in no engine: the tab stays with its way to start again', async ({ page }) => {
  await page.addInitScript(() => {
    globalThis.closes = 0;
    window.close = () => { ++globalThis.closes; };
  });
  await OpenPage(page);
  await page.locator('#Command1').click();
  await expect(page.locator('#status button')).toBeVisible();
  expect(await page.evaluate(() => globalThis.closes)).toBe(0);
});
