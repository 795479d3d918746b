// The canvas shows, pixel for pixel, what the desktop core's rasteriser draws.
import { test, expect } from '@playwright/test';
import { axesPixels } from './expected.mjs';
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
