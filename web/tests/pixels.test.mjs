// The canvas shows, pixel for pixel, what the desktop core's rasteriser draws.
import { test, expect } from '@playwright/test';
import { axesPixels, readouts } from './expected.mjs';
import { CanvasPixels, OpenPage } from './page.mjs';

for (const ratio of [1, 2]) {
  test.describe(`at ratio ${ratio}`, () => {
    test.use({ deviceScaleFactor: ratio });

    test('the axes\' pixels are the native RasterSurface\'s', async ({ page }) => {
      await OpenPage(page);
      const shown = await CanvasPixels(page);
      expect([shown.width, shown.height]).toEqual([430 * ratio, 430 * ratio]);
      const expected = axesPixels(ratio);
      expect(shown.bytes.length).toBe(expected.length);
      let differing = 0;
      for (let i = 0; i < expected.length; i += 4) differing += expected.compare(shown.bytes, i, i + 4, i, i + 4) !== 0;
      expect(differing).toBe(0);
      const box = await page.locator('#graph').boundingBox();
      expect([box.width, box.height]).toEqual([430, 430]);
    });
  });
}

test('moved to a screen of another ratio, the canvas is drawn anew at it', async ({ page }) => {
  await OpenPage(page);
  const session = await page.context().newCDPSession(page);
  // Chromium's emulation looks at media queries again only when the size changes too.
  await session.send('Emulation.setDeviceMetricsOverride', { width: 801, height: 640, deviceScaleFactor: 2, mobile: false });
  await expect.poll(async () => (await CanvasPixels(page)).width).toBe(860);
  const shown = await CanvasPixels(page);
  expect(shown.bytes.equals(axesPixels(2))).toBe(true);
});

// What was drawn before the change is drawn again at the new ratio, as a
// window opened at that ratio would draw it.
test('a red disc drawn before a change of ratio is drawn anew at the new one', async ({ page, browser }) => {
  const on = readouts.find((r) => r.onCurve && Number.isInteger(r.column));
  const Press = async (p) => {
    const box = await p.locator('#graph').boundingBox();
    await p.mouse.click(box.x + on.column, box.y + on.row);
  };
  await OpenPage(page);
  await Press(page);
  const session = await page.context().newCDPSession(page);
  await session.send('Emulation.setDeviceMetricsOverride', { width: 801, height: 640, deviceScaleFactor: 2, mobile: false });
  await expect.poll(async () => (await CanvasPixels(page)).width).toBe(860);
  const context = await browser.newContext({ deviceScaleFactor: 2, viewport: { width: 801, height: 640 } });
  const atTwo = await context.newPage();
  await OpenPage(atTwo);
  await Press(atTwo);
  const [moved, opened] = [await CanvasPixels(page), await CanvasPixels(atTwo)];
  expect(opened.bytes.equals(axesPixels(2))).toBe(false);
  expect(moved.bytes.equals(opened.bytes)).toBe(true);
  await context.close();
});
