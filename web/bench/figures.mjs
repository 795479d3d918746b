// Figures for the page in headless Chromium, from a loopback server of the
// built site, each beside the same figure for a floor page (floor/: one
// 430-px canvas and one label following the pointer) taken in the same run,
// the two interleaved, at full speed and with the CPU slowed six times
// (Chromium's Emulation.setCPUThrottlingRate), as on a cheap tablet.
// Usage: node figures.mjs SITE_DIR [--trace]; MIRELKA_BENCH_PORT (8397) and
// the two ports after it serve the three.
//
// 1. Cold load: a fresh profile (no cache, no service worker) from navigation
//    to the page's "mirelka-ready" mark (the core loaded, the window laid out
//    from its controls, the explorer's axes painted, every event listened to,
//    the font in; the floor's "ready" mark once its listener is in), then to
//    the end of the frame after it: the first interactive frame, ready to
//    explore; and, as first taken, to the frame after the driver saw the
//    mark, a round trip later; median and worst of 10 loads of each. Beside them the core
//    alone (core/: loaded, its page object made, nothing shown), the least
//    any page on the core can take.
// 2. Bytes: what the cold load and the service worker's caching fetch, as the
//    plain server sends them, and compressed (gzip -9 of each file, as a
//    compressing server would send them).
// 3. Pointer moves: 1,000 moves over the graph through Chromium's input (as
//    a mouse's), on and off the curve, in batches of 100 taken in turn on the
//    page and the floor, from the event's time stamp to the end of the frame
//    that shows its readouts (the first task after that frame's animation
//    callbacks, which runs once its style, layout and paint are done); p50
//    and p99. Chromium holds a pointer move until the frame it aligns it to,
//    so much of the figure is that wait. Beside them, the main thread's time
//    per move in style, layout and script (Chromium's Performance metrics).
// 4. JavaScript heap: after 100,000 moves dispatched in the page to the same
//    listener, beside before them, each after a full collection.
// 5. A password file of 10 and of 40 MB, after one of 1 KB: how long its
//    refusal takes, and the longest task on the page's thread meanwhile.
// With --trace, the renderer's main-thread events of 300 moves on each at
// the slowed CPU, by their own time: where the time goes (tracing slows it).
import { chromium } from '@playwright/test';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { sourceArchive } from '../build/source_archive.mjs';

const site = path.resolve(process.argv[2] || '');
if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error('usage: node figures.mjs SITE_DIR [--trace]');
const tracing = process.argv.includes('--trace');
const floorDir = path.join(path.dirname(fileURLToPath(import.meta.url)), 'floor');
const Serve = (port, dir) => spawn('/usr/bin/python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1',
  '--directory', dir], { stdio: 'ignore' });
const port = Number(process.env.MIRELKA_BENCH_PORT || 8397);
// The core alone (core/: the core loaded and its page object made, nothing
// shown) beside the site's own core: the least any page on it takes.
const coreDir = fs.mkdtempSync(path.join(os.tmpdir(), 'mirelka-core-'));
fs.copyFileSync(path.join(path.dirname(floorDir), 'core', 'index.html'), path.join(coreDir, 'index.html'));
for (const file of ['mirelka_core.js', 'mirelka_core.wasm']) fs.copyFileSync(path.join(site, file), path.join(coreDir, file));
const servers = [Serve(port, site), Serve(port + 1, floorDir), Serve(port + 2, coreDir)];
const targets = [
  { name: 'page', url: `http://127.0.0.1:${port}/`, mark: 'mirelka-ready', dir: site },
  { name: 'floor', url: `http://127.0.0.1:${port + 1}/`, mark: 'ready', dir: floorDir },
];
const coreOnly = { name: 'core', url: `http://127.0.0.1:${port + 2}/`, mark: 'ready', dir: coreDir };
const rates = [1, 6];
const args = ['--js-flags=--expose-gc', ...(process.getuid() === 0 ? ['--no-sandbox'] : [])];
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(q * xs.length))];
const ms = (x) => `${x.toFixed(1)} ms`;
const Ratio = (page, floor) => `${(page / floor).toFixed(2)}x`;

async function Fresh(rate, options = {}) {
  const context = await browser.newContext({ viewport: { width: 800, height: 640 }, ...options });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await cdp.send('Performance.enable');
  return { context, page, cdp };
}

async function Ready(page, target) {
  await page.goto(target.url);
  await page.waitForFunction((mark) => performance.getEntriesByName(mark).length > 0, target.mark);
}

// The frame after the mark is asked for as the mark is made, and timed at its
// end (the first task after its animation callbacks), as a move's is. The
// page tells the mark and the frame through bindings of the DevTools
// protocol: waiting with Playwright's own functions would evaluate its
// injected script on the page's thread in the middle of the load, which the
// floor, ready before its load event, never pays.
async function ColdLoad(target, rate) {
  const { context, page, cdp } = await Fresh(rate);
  await page.addInitScript((name) => {
    const mark = performance.mark.bind(performance);
    performance.mark = (...args) => {
      const entry = mark(...args);
      if (args[0] === name) {
        globalThis.benchMarked(String(entry.startTime));
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => globalThis.benchFramed(String(performance.now()));
          channel.port2.postMessage(0);
        });
      }
      return entry;
    };
  }, target.mark);
  const told = {};
  let seen = null;
  const heard = new Promise((resolve) => cdp.on('Runtime.bindingCalled', ({ name, payload }) => {
    told[name] = Number(payload);
    // The frame after the driver has seen the mark, as these figures were
    // first taken: the driver's round trip, the same for both pages, is in it.
    if (name === 'benchMarked') seen = cdp.send('Runtime.evaluate', { awaitPromise: true, returnByValue: true,
      expression: 'new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())))' });
    if ('benchMarked' in told && 'benchFramed' in told) resolve();
  }));
  await cdp.send('Runtime.enable');
  for (const name of ['benchMarked', 'benchFramed']) await cdp.send('Runtime.addBinding', { name });
  await page.goto(target.url, { waitUntil: 'commit' });
  await heard;
  const { result } = await seen;
  await context.close();
  // The page's clock starts at the navigation.
  return { ready: told.benchMarked, frame: told.benchFramed, seen: result.value };
}

// Installed after the page's own listener, so the readout is set when this one runs.
async function TimeMoves(page) {
  await page.evaluate(() => {
    window.moveDelays = [];
    document.getElementById('graph').addEventListener('pointermove', (event) => requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => window.moveDelays.push(performance.now() - event.timeStamp);
      channel.port2.postMessage(0);
    }));
  });
}

const Metrics = async (cdp) => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics
  .map((m) => [m.name, m.value]));

async function Moves(page, first, count) {
  const box = await page.locator('#graph').boundingBox();
  for (let i = first; i < first + count; ++i) {
    await page.mouse.move(box.x + 20 + (i * 37) % 390, box.y + 20 + (i * 53) % 390);
    if (i % 50 === 49) await page.evaluate(() => new Promise(requestAnimationFrame));
  }
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

// The renderer main thread's complete events during the moves, by their own
// time (less that of the events inside them).
async function Trace(page, count) {
  await browser.startTracing(page, { categories: ['devtools.timeline', 'blink', 'disabled-by-default-devtools.timeline'] });
  await Moves(page, 0, count);
  const events = JSON.parse((await browser.stopTracing()).toString()).traceEvents;
  const main = events.find((e) => e.name === 'thread_name' && e.args?.name === 'CrRendererMain'
    && events.some((f) => f.pid === e.pid && f.name === 'EventDispatch'));
  const spans = events.filter((e) => main && e.pid === main.pid && e.tid === main.tid && e.ph === 'X' && e.dur)
    .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const own = new Map();
  const open = [];
  for (const e of spans) {
    while (open.length && open.at(-1).ts + open.at(-1).dur <= e.ts) open.pop();
    if (open.length) own.set(open.at(-1).name, (own.get(open.at(-1).name) || 0) - e.dur / 1000);
    own.set(e.name, (own.get(e.name) || 0) + e.dur / 1000);
    open.push(e);
  }
  return [...own.entries()].sort((a, b) => b[1] - a[1]);
}

try {
  // Ours, not another server that had the port first.
  for (const target of [...targets, coreOnly]) {
    for (let tries = 0; ; ++tries) {
      try {
        const served = await (await fetch(target.url)).text();
        if (served !== fs.readFileSync(path.join(target.dir, 'index.html'), 'utf8')) throw new Error(`port of ${target.url} taken`);
        break;
      } catch (error) {
        if (tries > 50 || error.message.includes('taken')) throw error;
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    }
  }

  for (const rate of rates) {
    const loads = { page: [], floor: [], core: [] };
    for (let i = 0; i < 10; ++i) {
      for (const target of [...targets, coreOnly]) loads[target.name].push(await ColdLoad(target, rate));
    }
    const Of = (name, key) => loads[name].map((l) => l[key]);
    for (const [key, what] of [['ready', 'ready'], ['frame', 'ready to explore (the end of its next frame)'],
      ['seen', 'its next frame after the driver saw ready']]) {
      console.log(`Cold load to ${what}, CPU ${rate}x: page median ${ms(median(Of('page', key)))}, worst ` +
        `${ms(Math.max(...Of('page', key)))}; floor median ${ms(median(Of('floor', key)))}, worst ` +
        `${ms(Math.max(...Of('floor', key)))}; page/floor ${Ratio(median(Of('page', key)), median(Of('floor', key)))}; ` +
        `the core alone ${ms(median(Of('core', key)))}, core/floor ${Ratio(median(Of('core', key)), median(Of('floor', key)))}`);
    }
  }

  {
    // The service worker's own fetches come from the network too; count every file once.
    const { context, page } = await Fresh(1);
    const fetched = new Map();
    page.on('response', async (response) => {
      const body = await response.body().catch(() => null);
      if (body) fetched.set(new URL(response.url()).pathname, body.length);
    });
    await Ready(page, targets[0]);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.waitForTimeout(500);
    await context.close();
    let plain = 0;
    let compressed = 0;
    // All but the program's source, which the site offers and the worker leaves on the server.
    const kept = (e) => e.isFile() && !(path.resolve(e.parentPath) === path.resolve(site) && e.name === sourceArchive);
    for (const file of fs.readdirSync(site, { recursive: true, withFileTypes: true }).filter(kept)) {
      const bytes = fs.readFileSync(path.join(file.parentPath, file.name));
      plain += bytes.length;
      compressed += zlib.gzipSync(bytes, { level: 9 }).length;
    }
    const seen = [...fetched.values()].reduce((a, b) => a + b, 0);
    console.log(`Bytes: the page's own load ${seen} (${fetched.size} responses); the whole site, which the service ` +
      `worker fetches, ${plain} plain, ${compressed} compressed (gzip -9), ` +
      `${compressed < 1024 * 1024 ? 'under' : 'OVER'} 1 MB compressed`);
  }

  for (const rate of rates) {
    const open = {};
    for (const target of targets) {
      open[target.name] = await Fresh(rate);
      await Ready(open[target.name].page, target);
      await TimeMoves(open[target.name].page);
    }
    const spent = { page: {}, floor: {} };
    const batch = 100;
    for (let first = 0; first < 1000; first += batch) {
      for (const target of targets) {
        const { page, cdp } = open[target.name];
        const before = await Metrics(cdp);
        await Moves(page, first, batch);
        const after = await Metrics(cdp);
        for (const key of ['RecalcStyleDuration', 'LayoutDuration', 'ScriptDuration', 'TaskDuration'])
          spent[target.name][key] = (spent[target.name][key] || 0) + after[key] - before[key];
      }
    }
    const delays = {};
    for (const target of targets) delays[target.name] = await open[target.name].page.evaluate(() => window.moveDelays);
    const [p50, p99] = [0.5, 0.99].map((q) => targets.map((t) => quantile(delays[t.name], q)));
    console.log(`Pointer move to the end of the frame that shows it, CPU ${rate}x: page p50 ${ms(p50[0])}, p99 ` +
      `${ms(p99[0])}; floor p50 ${ms(p50[1])}, p99 ${ms(p99[1])}; page/floor p50 ${Ratio(p50[0], p50[1])}, p99 ` +
      `${Ratio(p99[0], p99[1])} (${delays.page.length} and ${delays.floor.length} moves)`);
    for (const target of targets) {
      const per = (key) => ms(spent[target.name][key] * 1000 / delays[target.name].length);
      console.log(`  main thread per move, ${target.name}: style ${per('RecalcStyleDuration')}, layout ` +
        `${per('LayoutDuration')}, script ${per('ScriptDuration')}, all tasks ${per('TaskDuration')}`);
    }
    if (tracing && rate !== 1) {
      for (const target of targets) {
        console.log(`  where the time of 300 traced moves goes, ${target.name} (ms, own time by event):`);
        for (const [name, total] of (await Trace(open[target.name].page, 300)).slice(0, 12))
          console.log(`    ${name.padEnd(40)} ${total.toFixed(1)}`);
      }
    }
    for (const target of targets) await open[target.name].context.close();
  }

  const { context, page } = await Fresh(1);
  await Ready(page, targets[0]);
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
  //    50 ms that makes a task long. First a file of comments alone, which
  //    gets a notice too: the browser's first notice of the run, with what it
  //    does once only, is not put down to the size of the files after it.
  for (const [size, bytes] of [['1 KB', 1024], ['10 MB', 10 << 20], ['40 MB', 40 << 20]]) {
    // No service worker, whose fetches the route would not answer once it took the page over.
    const { context: large, page: pressed } = await Fresh(1, { serviceWorkers: 'block' });
    const body = Buffer.alloc(bytes, '#');
    await pressed.route('**/show-graph-password', (route) => route.fulfill({ body }));
    await pressed.goto(targets[0].url);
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
    console.log(`A ${size} password file: refused in ${Date.now() - started} ms, ` +
      `longest task ${longest === 0 ? 'none over 50 ms' : ms(longest)} (floor: 50 ms)`);
    await large.close();
  }
} finally {
  await browser.close();
  for (const server of servers) server.kill();
  fs.rmSync(coreDir, { recursive: true, force: true });
}
