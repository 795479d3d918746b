// Every text the explorer can give a readout, value or side, and every
// caption, lies whole inside its control in the shipped font, as on the desktop.
import { test, expect } from '@playwright/test';
import { OpenPage } from './page.mjs';

for (const locale of ['ja-JP', 'en-US']) {
  test.describe(`in ${locale}`, () => {
    test.use({ locale });

    test('the widest texts of every label fit it whole', async ({ page }) => {
      await OpenPage(page);
      const overflowing = await page.evaluate(() => {
        const out = [];
        for (const label of document.querySelectorAll('.label.readout, .label.value, .label.side')) {
          const number = !label.classList.contains('side');
          const kept = label.textContent;
          for (const text of label.widest) {
            for (const digit of number ? '0123456789' : '0') {
              label.textContent = number ? text.replaceAll('0', digit) : text;
              if (label.scrollWidth > label.clientWidth) out.push(`${label.id}: ${label.textContent}`);
            }
          }
          label.textContent = kept;
        }
        return out;
      });
      expect(overflowing).toEqual([]);
    });

    test('every caption of the window lies whole inside its control', async ({ page }) => {
      await OpenPage(page);
      const cut = await page.evaluate(() => [...document.querySelectorAll('#Form1 button, #Form1 .option, #Form1 .label')]
        .filter((c) => c.scrollWidth > c.clientWidth || c.scrollHeight > c.clientHeight)
        .map((c) => `${c.dataset.name}: ${c.textContent} (${c.scrollWidth}×${c.scrollHeight} in ${c.clientWidth}×${c.clientHeight})`));
      expect(cut).toEqual([]);
    });
  });
}
