// The graph as a picture for a worksheet: Ctrl+S and the help's button save
// the canvas's pixels (the trace pixel for pixel the desktop's, never the
// probe over it) as a PNG named after the curve.
import fs from 'node:fs';
import { test, expect } from '@playwright/test';
import { passwordSetting, tracePixels } from './expected.mjs';
import { CanvasPixels, OpenPage } from './page.mjs';

test.use({ serviceWorkers: 'block', locale: 'ja-JP' });

// The saved file's pixels, decoded by the browser, as RGBA bytes.
async function PicturePixels(page, file) {
  const { width, height, base64 } = await page.evaluate(async (png) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, image.width, image.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return { width: image.width, height: image.height, base64: btoa(binary) };
  }, fs.readFileSync(file).toString('base64'));
  return { width, height, bytes: Buffer.from(base64, 'base64') };
}

test('Ctrl+S and the help\'s button save the traced graph as a PNG named after the curve', async ({ page }) => {
  await page.route('**/show-graph-password', (route) => route.fulfill({ body: passwordSetting() }));
  await OpenPage(page);
  await page.getByRole('button', { name: 'グラフ表示' }).click();
  await page.locator('dialog#PasswordPrompt input').fill('6.28');
  await page.keyboard.press('Enter');
  await expect.poll(async () => (await CanvasPixels(page)).bytes.equals(tracePixels(1)), { timeout: 10000 }).toBe(true);
  await page.locator('#graph').focus();
  await page.keyboard.press('ArrowRight');
  await expect(page.locator('.probe')).toBeVisible();

  const asks = {
    'Ctrl+S': () => page.keyboard.press('Control+s'),
    'the help\'s button': async () => {
      await page.keyboard.press('F1');
      await page.locator('dialog#Help').getByRole('button', { name: 'グラフを画像で保存' }).click();
    },
  };
  for (const [ask, Ask] of Object.entries(asks)) {
    const downloading = page.waitForEvent('download');
    await Ask();
    const download = await downloading;
    expect(download.suggestedFilename(), ask).toBe('mirelka-curve-01.png');
    const picture = await PicturePixels(page, await download.path());
    const shown = await CanvasPixels(page);
    expect([picture.width, picture.height], ask).toEqual([shown.width, shown.height]);
    expect(picture.bytes.equals(tracePixels(1)), `${ask}: the picture is not the traced graph's pixels`).toBe(true);
  }
  await expect(page.locator('dialog')).toHaveCount(0);
});
