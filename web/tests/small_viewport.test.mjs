// A viewport smaller than the window, as a small Chromebook's: the window
// shrinks, proportions kept, until every control is whole on the screen; the
// drawing stays crisp, the circle can still be found, and a roomy viewport
// brings back the layout's own size. At a ratio of 2, as a page zoomed to
// 200 %, only the width shrinks it: the page scrolls down to the rest.
import { test, expect } from '@playwright/test';
import { CanvasPixels, OpenPage } from './page.mjs';

// Each control's box on the page.
const Boxes = (page) => page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#Form1 [data-name]')]
  .map((element) => { const r = element.getBoundingClientRect(); return [element.dataset.name, [r.left, r.top, r.width, r.height]]; })));

for (const ratio of [1, 2]) {
  test.describe(`at ratio ${ratio}`, () => {
    test.use({ viewport: { width: 640, height: 480 }, deviceScaleFactor: ratio });

    test('the window shrinks into the viewport and works as at its own size', async ({ page }) => {
      await OpenPage(page);
      const bottom = ratio === 1 ? 480 : Infinity;
      const outside = Object.entries(await Boxes(page))
        .filter(([, [left, top, width, height]]) => left < 0 || top < 0 || left + width > 640 || top + height > bottom);
      expect(outside).toEqual([]);
      // Below the window, a line of the status is on the screen too; it says how
      // the sound starts, unless the browser started it at once.
      await page.locator('#status').evaluate((status) => { status.textContent ||= 'M'; });
      const status = await page.locator('#status').boundingBox();
      expect(status.height).toBeGreaterThan(0);
      expect(status.y + status.height).toBeLessThanOrEqual(bottom);
      // The drawing area is shrunk to an even number of pixels, drawn at the ratio.
      const canvas = page.locator('#graph');
      const [across, device] = await canvas.evaluate((c) => [c.clientWidth, c.width]);
      expect(across).toBeLessThan(430);
      expect(across % 2).toBe(0);
      expect(device).toBe(across * ratio);
      const middle = across / 2;

      // The y axis is one pixel wide, in the middle of the area.
      const { width, bytes } = await CanvasPixels(page);
      const row = 100 * ratio;
      const black = [];
      for (let x = 0; x < width; ++x) {
        const at = 4 * (row * width + x);
        if (bytes[at] === 0 && bytes[at + 1] === 0 && bytes[at + 2] === 0) black.push(x);
      }
      expect(black).toEqual(Array.from({ length: ratio }, (_, i) => middle * ratio + i));

      // The pixel nearest the unit circle, as the page maps a pixel to user units.
      let best = { miss: 1 };
      for (let row = 0; row < across; ++row)
        for (let column = middle; column < across; ++column) {
          const x = -2.2 + column / across * 4.4, y = -2.2 + row / across * 4.4;
          const miss = Math.abs(x * x + y * y - 1);
          if (x > 0.2 && y < -0.2 && miss < best.miss) best = { miss, column, row };
        }
      const box = await canvas.boundingBox();
      await page.mouse.move(box.x + best.column, box.y + best.row);
      await expect(page.locator('#exValue_0')).toHaveCSS('color', 'rgb(255, 255, 0)');
      await page.mouse.click(box.x + best.column, box.y + best.row);

      // The probe counts the area's own 430 pixels, shown where they fall.
      await canvas.focus();
      await page.keyboard.press('Home');
      const probe = await page.locator('.probe').evaluate((p) => [p.style.left, p.style.top]);
      expect(probe).toEqual([`${middle}px`, `${middle}px`]);

      await page.setViewportSize({ width: 1280, height: 1024 });
      await expect(canvas).toHaveJSProperty('clientWidth', 430);
      const grown = await Boxes(page);
      const fresh = await page.context().newPage();
      await fresh.setViewportSize({ width: 1280, height: 1024 });
      await OpenPage(fresh);
      expect(grown).toEqual(await Boxes(fresh));
      // The red mark is drawn again at the new size.
      const { bytes: after } = await CanvasPixels(page);
      let red = 0;
      for (let i = 0; i < after.length; i += 4) red += after[i] === 255 && after[i + 1] === 0 && after[i + 2] === 0;
      expect(red).toBeGreaterThan(0);
    });
  });
}
