// The pointer over the graph as the desktop's explorer answers it: yellow
// values and the pencil on the curve, green values and the cross hairs off
// it, a red disc where a press is on the curve and none elsewhere.
import { test, expect } from '@playwright/test';
import { Curves, readouts } from './expected.mjs';
import { CanvasPixels, OpenPage } from './page.mjs';

const onCurve = readouts.find((r) => r.onCurve && Number.isInteger(r.column) && Number.isInteger(r.row));
const offCurve = readouts.find((r) => !r.onCurve && r.column > 50 && r.column < 380 && r.row > 50 && r.row < 380);

async function Look(page) {
  return page.evaluate(() => ({
    values: [0, 1].map((i) => getComputedStyle(document.getElementById(`exValue_${i}`)).color),
    cursor: getComputedStyle(document.getElementById('graph')).cursor,
  }));
}

function PixelAt(shown, column, row, ratio = 1) {
  const i = ((row * ratio) * shown.width + column * ratio) * 4;
  return [...shown.bytes.subarray(i, i + 3)];
}

test('on the curve the values are yellow and the pointer is the pencil; off it, green and cross hairs', async ({ page }) => {
  await OpenPage(page);
  const box = await page.locator('#graph').boundingBox();
  for (const [at, values, cursor] of [
    [onCurve, 'rgb(255, 255, 0)', /url\(".*\/pencil\.png"\) 14 17, crosshair/],
    [offCurve, 'rgb(120, 200, 120)', /^crosshair$/],
    [onCurve, 'rgb(255, 255, 0)', /pencil\.png/],
  ]) {
    await page.mouse.move(box.x + at.column, box.y + at.row);
    const look = await Look(page);
    expect(look.values).toEqual([values, values]);
    expect(look.cursor).toMatch(cursor);
  }
});

test('a press on the curve leaves a red disc, and a press off it leaves nothing', async ({ page }) => {
  await OpenPage(page);
  const box = await page.locator('#graph').boundingBox();
  const before = await CanvasPixels(page);
  await page.mouse.click(box.x + offCurve.column, box.y + offCurve.row);
  expect((await CanvasPixels(page)).bytes.equals(before.bytes)).toBe(true);
  await page.mouse.click(box.x + onCurve.column, box.y + onCurve.row);
  const after = await CanvasPixels(page);
  expect(PixelAt(before, onCurve.column, onCurve.row)).not.toEqual([255, 0, 0]);
  expect(PixelAt(after, onCurve.column, onCurve.row)).toEqual([255, 0, 0]);
});

test.describe('in Japanese', () => {
  test.use({ locale: 'ja-JP' });

  test('the curve buttons are one radio group named with their spoken equations, and choose the curve', async ({ page }) => {
    await OpenPage(page);
    const core = await Curves();
    const group = page.getByRole('radiogroup');
    await expect(group.getByRole('radio')).toHaveCount(core.length);
    for (const curve of core) expect(curve.spoken.length).toBeGreaterThan(0);
    await expect(group.getByRole('radio', { name: core[0].spoken, exact: true })).toBeChecked();
    await group.getByRole('radio', { name: core[6].spoken, exact: true }).check();
    await expect(page.locator('#funcSymbol_0')).toHaveText(core[6].leftSide);
    await expect(page.locator('#funcSymbol_1')).toHaveText(core[6].rightSide);
    // The arrows move along the group, as the desktop's buttons do.
    await page.keyboard.press('ArrowDown');
    await expect(group.getByRole('radio', { name: core[7].spoken, exact: true })).toBeChecked();
    await expect(page.locator('#funcSymbol_0')).toHaveText(core[7].leftSide);
  });
});
