// A school's server publishes the next build over the folder: learners get it
// whole within two visits, never files of two builds, and offline the last
// whole build; two copies on one server keep their own caches.
import { test, expect } from '@playwright/test';
import { BuildsSeen, Publish, SchoolServer, TestPort } from './school_server.mjs';

let server;
test.beforeEach(async () => { server = await SchoolServer(await TestPort()); });
test.afterEach(async () => { await server.close(); });

// A hand-over activates the next build and navigates once more: on a busy machine that takes seconds.
const Ready = (page) => expect(page.locator('html')).toHaveAttribute('data-ready', 'true', { timeout: 15000 });
// A reload, through the short page that hands over to a waiting build, to the page ready.
async function Reload(page) {
  await page.reload({ waitUntil: 'commit' });
  await Ready(page);
}

async function Visit(page, url) {
  await page.goto(url);
  await Ready(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

const Waiting = (page) => page.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.waiting != null);
const All = (build) => ({ running: build, 'app.js': build, 'mirelka_core.js': build, 'password_worker.js': build,
  'translations/en.json': build });

test('the next build reaches an open tab whole at its second reload, and stays offline', async ({ page, context }) => {
  Publish(server.root, 'mirelka', 'A', 20);
  await Visit(page, server.url('/mirelka/'));
  expect(await BuildsSeen(page)).toEqual(All('A'));

  // Fresh in the browser's HTTP cache for days by its Last-Modified, and replaced on the server.
  Publish(server.root, 'mirelka', 'B', 10);
  await Reload(page);
  await expect.poll(() => Waiting(page), { timeout: 20000 }).toBe(true);
  // The next build waits whole while this page runs: what the page fetches now is still its own build's.
  expect(await BuildsSeen(page)).toEqual(All('A'));

  await Reload(page);
  expect(await BuildsSeen(page)).toEqual(All('B'));

  await context.setOffline(true);
  await Reload(page);
  expect(await BuildsSeen(page)).toEqual(All('B'));
});

test('a folder caught halfway through an update is not kept: the last whole build runs on', async ({ page }) => {
  Publish(server.root, 'mirelka', 'A', 20);
  await Visit(page, server.url('/mirelka/'));
  // The new sw.js and index.html are there, the core still the last build's.
  const fs = await import('node:fs');
  const path = await import('node:path');
  const old = fs.readFileSync(path.join(server.root, 'mirelka', 'mirelka_core.js'));
  Publish(server.root, 'mirelka', 'B', 10);
  fs.writeFileSync(path.join(server.root, 'mirelka', 'mirelka_core.js'), old);
  const checked = server.served.length;
  await Reload(page);
  await expect.poll(() => server.served.slice(checked).includes('/mirelka/mirelka_core.js'), { timeout: 20000 }).toBe(true);
  await expect.poll(async () => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration.installing === null;
  }), { timeout: 20000 }).toBe(true);
  expect(await Waiting(page)).toBe(false);
  await Reload(page);
  expect(await BuildsSeen(page)).toEqual(All('A'));
});

test('two copies on one server: updating one leaves the other working offline', async ({ browser }) => {
  const context = await browser.newContext();
  const [one, two] = [await context.newPage(), await context.newPage()];
  Publish(server.root, 'one', 'A', 20);
  Publish(server.root, 'two', 'A', 20);
  await Visit(one, server.url('/one/'));
  await Visit(two, server.url('/two/'));
  Publish(server.root, 'two', 'B', 10);
  await Reload(two);
  await expect.poll(() => Waiting(two), { timeout: 20000 }).toBe(true);
  await Reload(two);
  expect((await BuildsSeen(two)).running).toBe('B');

  await context.setOffline(true);
  await Reload(one);
  expect(await BuildsSeen(one)).toEqual(All('A'));
  await context.close();
});

test('a page opened beside an open one gets its build, and both hand over once one is left and reloaded', async ({ browser }) => {
  const context = await browser.newContext();
  const [first, second] = [await context.newPage(), await context.newPage()];
  Publish(server.root, 'mirelka', 'A', 20);
  await Visit(first, server.url('/mirelka/'));
  Publish(server.root, 'mirelka', 'B', 10);
  await Reload(first);
  await expect.poll(() => Waiting(first), { timeout: 20000 }).toBe(true);
  // Opened, and reloaded, while the first is open: both stay on the build they run.
  await Visit(second, server.url('/mirelka/'));
  await Reload(second);
  expect(await BuildsSeen(second)).toEqual(All('A'));
  expect(await BuildsSeen(first)).toEqual(All('A'));
  await second.close();
  await Reload(first);
  expect(await BuildsSeen(first)).toEqual(All('B'));
  await context.close();
});

test('the caches this copy kept under its former single name go, another copy\'s stay', async ({ page }) => {
  const fs = await import('node:fs');
  const path = await import('node:path');
  Publish(server.root, 'mirelka', 'A', 20);
  fs.writeFileSync(path.join(server.root, 'blank.html'), '<!doctype html><title>blank</title>');
  await page.goto(server.url('/blank.html'));
  await page.evaluate(async () => {
    for (const [name, folder] of [['mirelka-0123456789abcdef', 'mirelka'], ['mirelka-fedcba9876543210', 'other']])
      await (await caches.open(name)).put(`/${folder}/index.html`, new Response('kept before'));
  });
  await Visit(page, server.url('/mirelka/'));
  const names = await page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('mirelka-')));
  expect(names).toEqual(['mirelka-fedcba9876543210']);
});
