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
    // T waits for the sound its key starts, so its answer comes a little later.
    await expect.poll(() => page.evaluate(() => ({
      speech: document.getElementById('speech').textContent,
      probe: [parseInt(document.querySelector('.probe').style.left), parseInt(document.querySelector('.probe').style.top)],
    })), `step ${i}: ${step.key}`).toEqual({ speech: said, probe: step.probe });
  }
  const live = page.locator('#speech');
  await expect(live).toHaveAttribute('aria-live', 'assertive');
  // The press at the probe on the curve left its red disc there.
  const press = probeWalk.find((step) => step.key === ' ');
  const shown = await CanvasPixels(page);
  const at = (press.probe[1] * shown.width + press.probe[0]) * 4;
  expect([...shown.bytes.subarray(at, at + 3)]).toEqual([255, 0, 0]);
});

test('the graph is a slider whose value is the probe\'s readout, kept while it has the focus', async ({ page }) => {
  await OpenPage(page);
  const graph = page.locator('#graph');
  await expect(graph).toHaveAttribute('role', 'slider');
  await expect(graph).toHaveAttribute('aria-label', 'グラフ');
  await expect(graph).toHaveAttribute('aria-roledescription', 'プローブ');
  const origin = 'x 0.00、y 0.00。左辺 0.00、右辺 1.00';
  await expect(graph).toHaveAttribute('aria-valuetext', origin);
  await graph.focus();
  for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowRight');
  const said = await page.locator('#speech').textContent();
  expect(said).toBe('x 0.03、y 0.00。左辺 0.00、右辺 1.00');
  // Read on arrival, said by the live region since: a changed value would be said again.
  await expect(graph).toHaveAttribute('aria-valuetext', origin);
  const described = await page.evaluate(() => ['Frame2', 'Frame3_0', 'Frame3_1', 'Frame4'].map((id) => {
    const element = document.getElementById(id);
    return document.getElementById(element.getAttribute('aria-describedby')).textContent;
  }));
  expect(described[0]).toContain(await page.locator('#position1_0').textContent());
  expect(described[3]).toContain(await page.locator('#exValue_0').textContent());
  // The mouse moves the readouts, not the probe, whose readout the graph reads when left.
  const box = await graph.boundingBox();
  await page.mouse.move(box.x + 40, box.y + 60);
  await expect(page.locator('#position1_0')).not.toHaveText('0.03');
  await page.locator('input[name="curve"]').first().focus();
  await expect(graph).toHaveAttribute('aria-valuetext', said);
  await page.locator('input[name="curve"]').nth(1).check();
  await expect(graph).toHaveAttribute('aria-valuetext', /^x \S+、y 0\.00。左辺 \S+、右辺 36\.00$/);
});
