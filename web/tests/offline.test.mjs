// Once opened, the page opens again without the network, through the service worker.
import { test, expect } from '@playwright/test';
import { readouts, SiteFiles } from './expected.mjs';
import { OpenPage, ShownReadouts } from './page.mjs';

test('an offline reload opens the page, and every file of the site is kept', async ({ page, context }) => {
  await OpenPage(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  await page.reload();
  await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
  const expected = readouts.find((r) => r.onCurve);
  const box = await page.locator('#graph').boundingBox();
  await page.mouse.move(box.x + expected.column, box.y + expected.row);
  expect(await ShownReadouts(page)).toEqual([...expected.texts, expected.left, expected.right]);
  // Every file of the built site but the worker itself, as it lies on disk.
  const files = SiteFiles().filter((file) => file !== 'sw.js');
  expect(files.length).toBeGreaterThan(10);
  const failed = await page.evaluate(async (names) => {
    const failures = [];
    for (const name of names) if (!(await fetch(name)).ok) failures.push(name);
    return failures;
  }, files);
  expect(failed).toEqual([]);
});
