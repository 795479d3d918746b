// The teacher's password file as a school's server sends it: one far too
// large, sent without its length, is refused without being read through, by
// the page and by its service worker alike; a server that stops answering
// for it, or fails for a while, holds the show-graph button only seconds.
import { test, expect } from '@playwright/test';
import fs from 'node:fs';
import path from 'node:path';
import { axesPixels, passwordSetting } from './expected.mjs';
import { CanvasPixels } from './page.mjs';
import { Publish, SchoolServer, TestPort } from './school_server.mjs';

// A server whose answers for the password file, once `held` is set, never come.
async function HoldingServer() {
  const holding = { held: false, asked: 0 };
  const server = await SchoolServer(await TestPort(), () => ({}), (urlPath) => {
    if (!holding.held || !urlPath.endsWith('/show-graph-password')) return false;
    holding.asked += 1;
    return true;
  });
  Publish(server.root, 'mirelka', 'A', 0);
  return Object.assign(holding, { server });
}

test('a 100 MB password file sent in chunks is refused after its first 64 KiB', async ({ page }) => {
  const total = 100 * 1024 * 1024;
  const chunk = Buffer.alloc(64 * 1024, '#');
  let sent = 0;
  let ended = null;
  const server = await SchoolServer(await TestPort(), () => ({}), (urlPath, response) => {
    if (!urlPath.endsWith('/show-graph-password')) return false;
    response.writeHead(200, { 'Content-Type': 'text/plain' });
    const More = () => {
      while (sent < total) {
        sent += chunk.length;
        if (!response.write(chunk)) return response.once('drain', More);
      }
      return response.end();
    };
    response.on('close', () => { ended = sent; });
    More();
    return true;
  });
  try {
    Publish(server.root, 'mirelka', 'A', 0);
    await page.goto(server.url('/mirelka/'));
    await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    ended = null;
    await page.locator('#Command2').click();
    await expect(page.getByRole('dialog').locator('p')).toContainText('show-graph-password: too large for a settings file');
    // Both readers let go: the server stops before the end. How much it sent by
    // then is the sockets' and the browser's buffering over loopback (up to
    // 38 MB seen on a busy machine), so the bound is the whole file.
    await expect.poll(() => ended, { timeout: 10000 }).not.toBeNull();
    expect(ended).toBeLessThan(total);
  } finally {
    await server.close();
  }
});

test('a server that stops answering for the password file: the kept answer stands in', async ({ page }) => {
  const holding = await HoldingServer();
  try {
    await page.goto(holding.server.url('/mirelka/'));
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    holding.held = true;
    await page.locator('#Command2').click();
    // The server kept no file: the shipped password, as README.md prints it.
    const prompt = page.locator('dialog#PasswordPrompt');
    await expect(prompt).toBeVisible({ timeout: 10000 });
    expect(holding.asked).toBe(1);
    await prompt.locator('input').fill('4.13');
    await page.keyboard.press('Enter');
    await expect.poll(async () => (await CanvasPixels(page)).bytes.equals(axesPixels(1)), { timeout: 10000 }).toBe(false);
  } finally {
    await holding.server.close();
  }
});

test('with nothing kept, a password file that never comes is a notice, and the button answers again', async ({ browser }) => {
  test.slow();
  const holding = await HoldingServer();
  const context = await browser.newContext({ serviceWorkers: 'block' });
  try {
    const page = await context.newPage();
    await page.goto(holding.server.url('/mirelka/'));
    await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
    holding.held = true;
    await page.locator('#Command2').click();
    // A second press while the first waits asks nothing more of the server.
    await page.locator('#Command2').click();
    const notice = page.getByRole('dialog').locator('p');
    await expect(notice).toContainText('show-graph-password: cannot be fetched: no answer in 10 s', { timeout: 20000 });
    expect(holding.asked).toBe(1);
    await page.keyboard.press('Enter');
    await page.locator('#Command2').click();
    await expect.poll(() => holding.asked).toBe(2);
  } finally {
    await context.close();
    await holding.server.close();
  }
});

// A server failing for a while (its disk, a proxy in front of it) is not the
// teacher's word: the kept file counts, as when it does not answer. A refusal
// (a file the server may not read) is the teacher's to see, and is said.
test('a server error for the password file: the kept one counts; a refusal is said', async ({ browser }) => {
  const failing = { status: 0 };
  const server = await SchoolServer(await TestPort(), () => ({}), (urlPath, response) => {
    if (!failing.status || !urlPath.endsWith('/show-graph-password')) return false;
    response.writeHead(failing.status, { 'Content-Type': 'text/html' }).end('<h1>Sorry</h1>');
    return true;
  });
  try {
    Publish(server.root, 'mirelka', 'A', 0);
    fs.writeFileSync(path.join(server.root, 'mirelka', 'show-graph-password'), passwordSetting());
    for (const [status, said] of [[500, null], [502, null], [503, null], [403, 'cannot be fetched: HTTP 403']]) {
      const context = await browser.newContext();
      const page = await context.newPage();
      failing.status = 0;
      await page.goto(server.url('/mirelka/'));
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      failing.status = status;
      await page.locator('#Command2').click();
      if (said) {
        await expect(page.getByRole('dialog').locator('p')).toContainText(`show-graph-password: ${said}`);
      } else {
        const prompt = page.locator('dialog#PasswordPrompt');
        await expect(prompt, `HTTP ${status}`).toBeVisible({ timeout: 10000 });
        await prompt.locator('input').fill('6.28');
        await page.keyboard.press('Enter');
        await expect.poll(async () => (await CanvasPixels(page)).bytes.equals(axesPixels(1)), { timeout: 10000 }).toBe(false);
      }
      await context.close();
    }
  } finally {
    await server.close();
  }
});
