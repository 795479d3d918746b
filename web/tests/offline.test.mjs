// Once opened, the page opens again without the network, through the service worker.
import { test, expect } from '@playwright/test';
import { sourceArchive } from '../build/source_archive.mjs';
import { axesPixels, KeptFiles, readouts } from './expected.mjs';
import { CanvasPixels, OpenPage, ShownReadouts } from './page.mjs';

// Opens the page, waits for its service worker, and opens it again offline.
async function ReopenOffline(page, context) {
  await OpenPage(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  await page.reload();
  await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
}

test('an offline reload opens the page, and every file of the site is kept', async ({ page, context }) => {
  await ReopenOffline(page, context);
  const expected = readouts.find((r) => r.onCurve);
  const box = await page.locator('#graph').boundingBox();
  await page.mouse.move(box.x + expected.column, box.y + expected.row);
  expect(await ShownReadouts(page)).toEqual([...expected.texts, expected.left, expected.right]);
  const files = KeptFiles();
  expect(files.length).toBeGreaterThan(10);
  const failed = await page.evaluate(async (names) => {
    const failures = [];
    for (const name of names) if (!(await fetch(name)).ok) failures.push(name);
    return failures;
  }, files);
  expect(failed).toEqual([]);
  expect(await page.evaluate(async (name) => (await caches.match(name)) === undefined, sourceArchive)).toBe(true);
});

// The digest kept from the last time the server answered lets the teacher's
// password through offline; README.md prints the password as shipped.
test('offline, the show-graph button checks the kept digest and traces', async ({ page, context }) => {
  await ReopenOffline(page, context);
  await page.locator('#Command2').click();
  const prompt = page.locator('dialog#PasswordPrompt');
  await expect(prompt).toBeVisible();
  await prompt.locator('input').fill('4.13');
  await page.keyboard.press('Enter');
  await expect.poll(async () => (await CanvasPixels(page)).bytes.equals(axesPixels(1)), { timeout: 10000 }).toBe(false);
});
