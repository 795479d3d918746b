// Figures for the page in headless Chromium, from a loopback server of the
// built site. Usage: node figures.mjs SITE_DIR
//
// 1. Cold load: a fresh profile (no cache, no service worker) from navigation
//    to the page's "mirelka-ready" mark (the core loaded, the window laid out
//    from its controls, the explorer's axes painted, every event listened to,
//    the font in), then to the next animation frame: the first interactive
//    frame; median and worst of 10 loads.
// 2. Bytes: what the cold load and the service worker's caching fetch, as the
//    plain server sends them, and compressed (gzip -9 of each file, as a
//    compressing server would send them).
// 3. Pointer moves: 1,000 moves over the graph through Chromium's input (as
//    a mouse's), on and off the curve, each through the explorer compiled in
//    the core, from the event's time stamp to the animation frame that shows
//    its readouts and colours (the page sets them in the event, so that frame
//    shows them);
//    p50 and p99. Chromium holds a pointer move until the frame it aligns it
//    to, so most of the figure is that wait.
// 4. JavaScript heap: after 100,000 moves dispatched in the page to the same
//    listener, beside before them, each after a full collection.
// 5. A password file of 10 and of 40 MB: how long its refusal takes, and the
//    longest task on the page's thread meanwhile.
import { chromium } from '@playwright/test';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const site = path.resolve(process.argv[2] || '');
if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error('usage: node figures.mjs SITE_DIR');
const port = 8397;
const base = `http://127.0.0.1:${port}/`;
const server = spawn('/usr/bin/python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
  { stdio: 'ignore' });
const args = ['--js-flags=--expose-gc', ...(process.getuid() === 0 ? ['--no-sandbox'] : [])];
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(q * xs.length))];
const ms = (x) => `${x.toFixed(1)} ms`;

async function Fresh() {
  const context = await browser.newContext({ viewport: { width: 800, height: 640 } });
  return { context, page: await context.newPage() };
}

try {
  for (let tries = 0; ; ++tries) {
    try {
      await fetch(base);
      break;
    } catch (error) {
      if (tries > 50) throw error;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  const loads = [];
  let fetched = new Map();
  for (let i = 0; i < 10; ++i) {
    const { context, page } = await Fresh();
    const sizes = new Map();
    page.on('response', async (response) => {
      const body = await response.body().catch(() => null);
      if (body) sizes.set(new URL(response.url()).pathname, body.length);
    });
    await page.goto(base);
    await page.waitForFunction(() => performance.getEntriesByName('mirelka-ready').length > 0);
    loads.push(await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => {
      const navigation = performance.getEntriesByType('navigation')[0];
      resolve({ ready: performance.getEntriesByName('mirelka-ready')[0].startTime - navigation.startTime,
        frame: performance.now() - navigation.startTime });
    }))));
    if (i === 0) {
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await page.waitForTimeout(500);
      fetched = sizes;
    }
    await context.close();
  }
  console.log(`Cold load to ready: median ${ms(median(loads.map((l) => l.ready)))}, worst ${ms(Math.max(...loads.map((l) => l.ready)))}`);
  console.log(`Cold load to the next frame: median ${ms(median(loads.map((l) => l.frame)))}, worst ${ms(Math.max(...loads.map((l) => l.frame)))}`);

  // The service worker's own fetches come from the network too; count every file once.
  let plain = 0;
  let compressed = 0;
  for (const file of fs.readdirSync(site, { recursive: true, withFileTypes: true }).filter((e) => e.isFile())) {
    const bytes = fs.readFileSync(path.join(file.parentPath, file.name));
    plain += bytes.length;
    compressed += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  const seen = [...fetched.values()].reduce((a, b) => a + b, 0);
  console.log(`Bytes: the page's own load ${seen} (${fetched.size} responses); the whole site, which the service ` +
    `worker fetches, ${plain} plain, ${compressed} compressed (gzip -9), ` +
    `${compressed < 1024 * 1024 ? 'under' : 'OVER'} 1 MB compressed`);

  const { context, page } = await Fresh();
  await page.goto(base);
  await page.waitForFunction(() => performance.getEntriesByName('mirelka-ready').length > 0);
  await page.evaluate(() => {
    window.moveDelays = [];
    // After the page's own listener, so the readout is already set when this one runs.
    window.timeMove = (event) => requestAnimationFrame((frame) => window.moveDelays.push(frame - event.timeStamp));
    document.getElementById('graph').addEventListener('pointermove', window.timeMove);
  });
  const box = await page.locator('#graph').boundingBox();
  for (let i = 0; i < 1000; ++i) {
    await page.mouse.move(box.x + 20 + (i * 37) % 390, box.y + 20 + (i * 53) % 390);
    if (i % 50 === 49) await page.evaluate(() => new Promise(requestAnimationFrame));
  }
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const delays = await page.evaluate(() => {
    document.getElementById('graph').removeEventListener('pointermove', window.timeMove);
    return window.moveDelays;
  });
  console.log(`Pointer move to the frame that shows it: p50 ${ms(quantile(delays, 0.5))}, p99 ${ms(quantile(delays, 0.99))} ` +
    `over ${delays.length} moves`);

  const heap = await page.evaluate(async () => {
    const canvas = document.getElementById('graph');
    const box = canvas.getBoundingClientRect();
    gc();
    const before = performance.memory.usedJSHeapSize;
    for (let i = 0; i < 100000; ++i) {
      canvas.dispatchEvent(new PointerEvent('pointermove', { clientX: box.left + (i * 37) % 430, clientY: box.top + (i * 53) % 430 }));
      if (i % 10000 === 9999) await new Promise(requestAnimationFrame);
    }
    gc();
    return { before, after: performance.memory.usedJSHeapSize };
  });
  console.log(`JavaScript heap: ${(heap.before / 1024).toFixed(0)} KiB before, ${(heap.after / 1024).toFixed(0)} KiB after 100,000 moves`);
  await context.close();

  // 5. A password file far too large: the longest task on the page's thread
  //    from the press of the show-graph button to its notice, against the
  //    50 ms that makes a task long.
  for (const megabytes of [10, 40]) {
    const { context: large, page: pressed } = await Fresh();
    const body = Buffer.alloc(megabytes * 1024 * 1024, '#');
    await pressed.route('**/show-graph-password', (route) => route.fulfill({ body }));
    await pressed.goto(base);
    await pressed.locator('html[data-ready="true"]').waitFor();
    await pressed.evaluate(() => {
      globalThis.longest = 0;
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) globalThis.longest = Math.max(globalThis.longest, entry.duration);
      }).observe({ type: 'longtask' });
    });
    const started = Date.now();
    await pressed.locator('#Command2').click();
    await pressed.locator('dialog#Notice').waitFor();
    const longest = await pressed.evaluate(() => globalThis.longest);
    console.log(`A ${megabytes} MB password file: refused in ${Date.now() - started} ms, ` +
      `longest task ${longest === 0 ? 'none over 50 ms' : ms(longest)} (floor: 50 ms)`);
    await large.close();
  }
} finally {
  await browser.close();
  server.kill();
}
