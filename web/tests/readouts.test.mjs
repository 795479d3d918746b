// The readouts at the pointer are the desktop core's texts, at either ratio.
import { test, expect } from '@playwright/test';
import { readouts, sides } from './expected.mjs';
import { OpenPage, ShownReadouts } from './page.mjs';

for (const ratio of [1, 2]) {
  test.describe(`at ratio ${ratio}`, () => {
    test.use({ deviceScaleFactor: ratio });

    test('the readouts at a table of pointer positions are the desktop core\'s', async ({ page }) => {
      await OpenPage(page);
      const box = await page.locator('#graph').boundingBox();
      expect(readouts.length).toBeGreaterThan(100);
      for (const expected of readouts) {
        await page.mouse.move(box.x + expected.column, box.y + expected.row);
        expect(await ShownReadouts(page), `at ${expected.column}, ${expected.row}`)
          .toEqual([...expected.texts, expected.left, expected.right]);
      }
    });
  });
}

test('the sides of the equation are the catalogue\'s', async ({ page }) => {
  await OpenPage(page);
  expect(await page.evaluate(() => [funcSymbol_0.textContent, funcSymbol_1.textContent])).toEqual(sides);
  expect(sides[0].length).toBeGreaterThan(0);
});
