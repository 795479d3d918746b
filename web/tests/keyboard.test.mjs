// The keyboard's probe on the focusable graph: at each step the readouts, the
// live region and the probe's mark are what the desktop's explorer gives.
import { test, expect } from '@playwright/test';
import { probeWalk } from './expected.mjs';
import { CanvasPixels, OpenPage } from './page.mjs';

test.use({ locale: 'ja-JP' });

test('each probe step says its readout in the live region, as the desktop\'s explorer says it', async ({ page }) => {
  await OpenPage(page);
  // Reached by the keyboard, as a learner without a mouse reaches it.
  for (let i = 0; i < 20 && !(await page.evaluate(() => document.activeElement?.id === 'graph')); ++i)
    await page.keyboard.press('Tab');
  await expect(page.locator('#graph')).toBeFocused();
  await expect(page.locator('.probe')).toBeVisible();
  let said = '';
  for (const [i, step] of probeWalk.entries()) {
    await page.keyboard.press(step.shift ? `Shift+${step.key === ' ' ? 'Space' : step.key}` : step.key === ' ' ? 'Space' : step.key);
    if (step.said !== null) said = step.said;
    const shown = await page.evaluate(() => ({
      speech: document.getElementById('speech').textContent,
      probe: [parseInt(document.querySelector('.probe').style.left), parseInt(document.querySelector('.probe').style.top)],
    }));
    expect(shown, `step ${i}: ${step.key}`).toEqual({ speech: said, probe: step.probe });
  }
  const live = page.locator('#speech');
  await expect(live).toHaveAttribute('aria-live', 'assertive');
  // The press at the probe on the curve left its red disc there.
  const press = probeWalk.find((step) => step.key === ' ');
  const shown = await CanvasPixels(page);
  const at = (press.probe[1] * shown.width + press.probe[0]) * 4;
  expect([...shown.bytes.subarray(at, at + 3)]).toEqual([255, 0, 0]);
});

test('the readout frames and the graph are described with the explorer\'s words', async ({ page }) => {
  await OpenPage(page);
  await page.locator('#graph').focus();
  await page.keyboard.press('ArrowRight');
  const described = await page.evaluate(() => ['Frame2', 'Frame3_0', 'Frame3_1', 'Frame4', 'graph'].map((id) => {
    const element = document.getElementById(id);
    return document.getElementById(element.getAttribute('aria-describedby')).textContent;
  }));
  expect(described[4]).toBe(await page.locator('#speech').textContent());
  expect(described[0]).toContain(await page.locator('#position1_0').textContent());
  expect(described[3]).toContain(await page.locator('#exValue_0').textContent());
});
