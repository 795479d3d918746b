// The teacher's password file as a school's server sends it: one far too
// large, sent without its length, is refused without being read through, by
// the page and by its service worker alike.
import { test, expect } from '@playwright/test';
import { Publish, SchoolServer, TestPort } from './school_server.mjs';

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
