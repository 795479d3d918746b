// Takes the manifest's screenshots of a built site, for the install dialogue;
// run by hand when the window's look changes, and the PNGs committed.
// Usage: node screenshots.mjs SITE_URL OUT_DIR
import path from 'node:path';
import { chromium } from '@playwright/test';

const [url, outDir] = process.argv.slice(2);
if (!url || !outDir) throw new Error('usage: node screenshots.mjs SITE_URL OUT_DIR');
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
  args: process.getuid?.() === 0 ? ['--no-sandbox'] : [] });
for (const [name, width, height] of [['wide', 800, 640], ['narrow', 400, 640]]) {
  const page = await browser.newPage({ viewport: { width, height } });
  await page.goto(url);
  await page.locator('html[data-ready="true"]').waitFor();
  await page.locator('#Option1_3').check().catch(() => {});
  const box = await page.locator('#graph').boundingBox();
  await page.mouse.move(box.x + box.width * 0.62, box.y + box.height * 0.4);
  await page.screenshot({ path: path.join(outDir, `${name}.png`) });
  await page.close();
}
await browser.close();
