// The page's main rows, each run in every engine through the engine's own
// driver, against the desktop core's answers that the Chromium tests use.
// An engine's row that fails for a fault known in that engine names it.
import assert from 'node:assert/strict';
import { isDeepStrictEqual } from 'node:util';
import { axesPixels, KeptFiles, probeWalk, readouts, sides, tracePixels, Translation } from '../tests/expected.mjs';
import { Poll } from './machine.mjs';
import { Publish, SchoolServer, TestPort } from '../tests/school_server.mjs';

// In the page: the canvas's pixels as base64 RGBA.
function CanvasBase64() {
  const canvas = document.getElementById('graph');
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let binary = '';
  for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
  return btoa(binary);
}

const Canvas = async (engine) => Buffer.from(await engine.Evaluate(CanvasBase64), 'base64');
const PixelAt = (bytes, [column, row]) => [...bytes.subarray((row * 430 + column) * 4, (row * 430 + column) * 4 + 3)];
// Polled across a navigation, during which the page cannot answer.
const Ready = (engine) => Poll(() => engine.Evaluate(() => document.documentElement.dataset.ready === 'true')
  .catch(() => false), 'the page to be ready');
const Box = (engine, id) => engine.Evaluate((id) => {
  const box = document.getElementById(id).getBoundingClientRect();
  return { x: box.left, y: box.top, width: box.width, height: box.height };
}, id);

// The graph's box once the page is ready, the pointer off it: a driver sends
// no move to where its pointer already is, after another row left it there.
async function Open(engine, url) {
  await engine.Open(url);
  await Ready(engine);
  await engine.Move(0, 0);
  return Box(engine, 'graph');
}

// A press of the engine's own pointer at the middle of a control.
async function ClickOn(engine, id) {
  const box = await Box(engine, id);
  await engine.Click(box.x + box.width / 2, box.y + box.height / 2);
}

const ShownReadouts = (engine) => engine.Evaluate(() => ['position1_0', 'position1_1', 'position1_2', 'position1_3',
  'position1_4', 'position1_5', 'exValue_0', 'exValue_1'].map((id) => document.getElementById(id).textContent));
const Expected = (r) => [...r.texts, r.left, r.right];

const onCurve = readouts.find((r) => r.onCurve && Number.isInteger(r.column) && Number.isInteger(r.row));
const offCurve = readouts.find((r) => !r.onCurve && r.column > 50 && r.column < 380 && r.row > 50 && r.row < 380);
const ended = Object.keys(Translation().Page).find((s) => s.startsWith('終了しました'));

export const rows = [
  {
    name: 'the page loads ready to explore, its axes pixel for pixel the desktop\'s',
    async Run(engine, base) {
      const box = await Open(engine, `${base}?lang=ja`);
      assert.equal(box.width, 430);
      assert.deepEqual(await engine.Evaluate(() => [funcSymbol_0.textContent, funcSymbol_1.textContent]), sides);
      assert.ok((await Canvas(engine)).equals(axesPixels(1)));
    },
  },
  {
    name: 'the readouts at a table of pointer positions are the desktop core\'s',
    async Run(engine, base) {
      const box = await Open(engine, base);
      // These engines' drivers put the pointer on whole pixels only.
      const table = readouts.filter((r) => Number.isInteger(r.column) && Number.isInteger(r.row));
      assert.ok(table.length > 100);
      for (const expected of table) {
        await engine.Move(box.x + expected.column, box.y + expected.row);
        assert.deepEqual(await ShownReadouts(engine), Expected(expected), `at ${expected.column}, ${expected.row}`);
      }
    },
  },
  {
    name: 'on the curve the values are yellow and the pointer is the pencil; off it, green and cross hairs',
    async Run(engine, base) {
      const box = await Open(engine, base);
      for (const [at, colour, cursor] of [
        [onCurve, 'rgb(255, 255, 0)', /url\(".*\/pencil\.png"\) 14 17, crosshair/],
        [offCurve, 'rgb(120, 200, 120)', /^crosshair$/],
        [onCurve, 'rgb(255, 255, 0)', /pencil\.png/],
      ]) {
        await engine.Move(box.x + at.column, box.y + at.row);
        const look = await engine.Evaluate(() => ({
          values: [0, 1].map((i) => getComputedStyle(document.getElementById(`exValue_${i}`)).color),
          cursor: getComputedStyle(document.getElementById('graph')).cursor,
        }));
        assert.deepEqual(look.values, [colour, colour], `at ${at.column}, ${at.row}`);
        assert.match(look.cursor, cursor);
      }
    },
  },
  {
    name: 'a press on the curve leaves a red disc, and a press off it leaves nothing',
    async Run(engine, base) {
      const box = await Open(engine, base);
      const before = await Canvas(engine);
      await engine.Click(box.x + offCurve.column, box.y + offCurve.row);
      assert.ok((await Canvas(engine)).equals(before));
      await engine.Click(box.x + onCurve.column, box.y + onCurve.row);
      const at = [onCurve.column, onCurve.row];
      assert.notDeepEqual(PixelAt(before, at), [255, 0, 0]);
      assert.deepEqual(PixelAt(await Canvas(engine), at), [255, 0, 0]);
    },
  },
  {
    name: 'the keyboard reaches the graph, and each probe step says the desktop explorer\'s words',
    async Run(engine, base) {
      await Open(engine, `${base}?lang=ja`);
      const Focused = () => engine.Evaluate(() => document.activeElement?.id === 'graph');
      for (let i = 0; i < 20 && !(await Focused()); ++i) await engine.Press('Tab');
      assert.ok(await Focused(), 'the graph takes the focus from Tab');
      assert.ok(await engine.Evaluate(() => !document.querySelector('.probe').hidden), 'the probe shows');
      let said = '';
      for (const [i, step] of probeWalk.entries()) {
        await engine.Press(step.key, { shift: step.shift });
        if (step.said !== null) said = step.said;
        const Shown = () => engine.Evaluate(() => ({
          speech: document.getElementById('speech').textContent,
          probe: [parseInt(document.querySelector('.probe').style.left), parseInt(document.querySelector('.probe').style.top)],
        }));
        // The key that starts the sound is answered once the sound runs.
        const expected = { speech: said, probe: step.probe };
        await Poll(async () => isDeepStrictEqual(await Shown(), expected), `step ${i}`, 3000).catch(() => {});
        assert.deepEqual(await Shown(), expected, `step ${i}: ${step.key}`);
      }
      const press = probeWalk.find((step) => step.key === ' ');
      assert.deepEqual(PixelAt(await Canvas(engine), press.probe), [255, 0, 0]);
    },
  },
  {
    // Firefox keeps :focus-visible as the focus came, by the mouse, when keys follow.
    name: 'a key after a click on the graph brings the probe with the graph\'s focus frame',
    async Run(engine, base) {
      const box = await Open(engine, base);
      await engine.Click(box.x + offCurve.column, box.y + offCurve.row);
      const Frame = () => engine.Evaluate(() => ({ focused: document.activeElement?.id === 'graph',
        probe: !document.querySelector('.probe').hidden,
        border: getComputedStyle(document.querySelector('.graph-box')).borderTopColor }));
      const unfocused = 'rgb(160, 160, 160)';
      assert.deepEqual(await Frame(), { focused: true, probe: false, border: unfocused });
      await engine.Press('ArrowRight');
      const shown = await Frame();
      assert.deepEqual([shown.focused, shown.probe], [true, true]);
      assert.notEqual(shown.border, unfocused);
    },
  },
  {
    name: 'the shipped password traces the curve, pixel for pixel the desktop\'s trace',
    async Run(engine, base) {
      await Open(engine, base);
      await ClickOn(engine, 'Command2');
      await Poll(() => engine.Evaluate(() => document.activeElement?.closest('dialog#PasswordPrompt')?.open === true
        && document.activeElement.type === 'password'), 'the prompt, its masked entry focused');
      await engine.Type('4.13');
      // What is typed stays out of the field, which browsers would offer to save.
      assert.equal(await engine.Evaluate(() => document.activeElement.value), '\u2022'.repeat(4));
      await engine.Press('Enter');
      await Poll(async () => (await Canvas(engine)).equals(tracePixels(1)), 'the trace', 15000);
    },
  },
  {
    name: 'once opened, the page opens again and answers with its server gone',
    async Run(engine, base, server) {
      await Open(engine, base);
      await Poll(() => engine.Evaluate(() => navigator.serviceWorker.controller !== null), 'the service worker');
      await server.Stop();
      try {
        await engine.Reload();
        await Ready(engine);
        const box = await Box(engine, 'graph');
        await engine.Move(box.x + onCurve.column, box.y + onCurve.row);
        assert.deepEqual(await ShownReadouts(engine), Expected(onCurve));
        const files = KeptFiles();
        assert.ok(files.length > 10);
        assert.deepEqual(await engine.Evaluate(async (names) => {
          const failures = [];
          for (const name of names) if (!(await fetch(name)).ok) failures.push(name);
          return failures;
        }, files), []);
      } finally {
        await server.Start();
      }
    },
  },
  {
    // As the guide in the zip says: fetched at one reload, run from the next.
    name: 'the next build unpacked over the folder runs in an open tab from its second reload',
    async Run(engine) {
      const school = await SchoolServer(await TestPort());
      const Running = () => engine.Evaluate(() => globalThis.mirelkaBuild).catch(() => null);
      const Waiting = () => engine.Evaluate(async () => (await navigator.serviceWorker.getRegistration())?.waiting != null);
      try {
        Publish(school.root, 'mirelka', 'A', 20);
        await Open(engine, school.url('/mirelka/'));
        await Poll(() => engine.Evaluate(() => navigator.serviceWorker.controller !== null), 'the service worker');
        Publish(school.root, 'mirelka', 'B', 10);
        await engine.Reload();
        await Ready(engine);
        await Poll(Waiting, 'the next build to wait', 20000);
        assert.equal(await Running(), 'A');
        // The hand-over's own navigation may cut the driver's wait for this reload short.
        await engine.Reload().catch(() => {});
        await Poll(async () => (await Running()) === 'B', 'the next build to run', 20000);
        await Ready(engine);
      } finally {
        await school.close();
      }
    },
  },
  {
    name: 'the exit button ends the session and keeps the tab, whose button starts again',
    async Run(engine, base) {
      const box = await Open(engine, `${base}?lang=ja`);
      await engine.Click(box.x + onCurve.column, box.y + onCurve.row);
      assert.ok(!(await Canvas(engine)).equals(axesPixels(1)));
      await ClickOn(engine, 'Command1');
      await Poll(async () => !(await engine.TabOpen())
        || (await engine.Evaluate(() => document.getElementById('status').textContent)).includes(ended), 'the end');
      assert.ok(await engine.TabOpen(), 'the tab is still open');
      assert.ok((await Canvas(engine)).every((byte) => byte === 255));
      assert.deepEqual(await engine.Evaluate(() => ['graph', 'Command1', 'Command2', 'funcOption0']
        .map((id) => document.getElementById(id).closest('[inert]') !== null)), [true, true, true, true]);
      await engine.Move(box.x + 10, box.y + 10);
      assert.equal((await ShownReadouts(engine))[0], onCurve.texts[0]);
      await engine.Evaluate(() => { document.querySelector('#status button').id = 'restart'; });
      await ClickOn(engine, 'restart');
      // The button reloads the page: until the new one has drawn, the old one still says it is ready.
      await Poll(async () => (await Canvas(engine).catch(() => null))?.equals(axesPixels(1)) ?? false,
        'the axes drawn again by the page started anew', 20000);
    },
  },
];
