// The chime and the closeness tone through Web Audio, checked on the page's
// audio graph: what starts, at which pitch, and in what state of the context;
// the first gesture starting the sound; a blocked or missing Web Audio said.
import { test, expect } from '@playwright/test';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { probeWalk, readouts, Translation } from './expected.mjs';
import { AudioTap, OpenPage, TapAudio } from './page.mjs';

test.use({ locale: 'ja-JP' });

// A PCM WAV file's length in seconds, from its header.
function WavSeconds(name) {
  const wav = fs.readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'resources', name));
  const rate = wav.readUInt32LE(24);
  const frameBytes = wav.readUInt16LE(32);
  for (let at = 12; at < wav.length; at += 8 + wav.readUInt32LE(at + 4))
    if (wav.toString('latin1', at, at + 4) === 'data') return wav.readUInt32LE(at + 4) / frameBytes / rate;
  throw new Error(`${name}: no data`);
}

// Step 1 is 220 Hz and each nearer step three semitones higher.
const StepOfPitch = (hertz) => Math.round(4 * Math.log2(hertz / 220)) + 1;
const PageText = (words) => Object.keys(Translation().Page).find((source) => source.includes(words));
const onCurve = readouts.find((r) => r.onCurve && Number.isInteger(r.column));
const offCurve = readouts.find((r) => !r.onCurve && r.column > 50 && r.row > 50);
const chimeSeconds = WavSeconds('ding.wav');

async function FocusGraphByKeyboard(page) {
  for (let i = 0; i < 20 && !(await page.evaluate(() => document.activeElement?.id === 'graph')); ++i)
    await page.keyboard.press('Tab');
  await expect(page.locator('#graph')).toBeFocused();
}

test('the chime starts as the pointer reaches the curve, once until it leaves', async ({ page }) => {
  await TapAudio(page);
  await OpenPage(page);
  const box = await page.locator('#graph').boundingBox();
  const Visit = async (at) => page.mouse.move(box.x + at.column, box.y + at.row);
  // The click that starts the sound.
  await page.mouse.click(box.x + offCurve.column, box.y + offCurve.row);
  await expect(page.locator('#status')).toHaveText('');
  expect(await AudioTap(page)).toEqual([]);
  await Visit(onCurve);
  await Visit({ column: onCurve.column, row: onCurve.row }); // still on it
  await Visit(offCurve);
  await Visit(onCurve);
  const started = await AudioTap(page);
  expect(started.length).toBe(2);
  for (const sound of started) {
    expect(sound.state).toBe('running');
    expect(Math.abs(sound.duration - chimeSeconds)).toBeLessThan(0.002);
  }
});

test('the tone steps up in pitch as the probe nears the curve, tick for tick the desktop explorer\'s', async ({ page }) => {
  await TapAudio(page);
  await OpenPage(page);
  await FocusGraphByKeyboard(page);
  await expect(page.locator('#ToneState')).toHaveText('');
  for (const [i, step] of probeWalk.entries()) {
    await page.keyboard.press(step.shift ? `Shift+${step.key}` : step.key === ' ' ? 'Space' : step.key);
    const started = await AudioTap(page);
    const ticks = started.filter((s) => s.duration < 0.1).map((s) => StepOfPitch(s.pitch));
    const chimes = started.filter((s) => Math.abs(s.duration - chimeSeconds) < 0.002).length;
    expect({ ticks, chimes }, `step ${i}: ${step.key}`).toEqual({ ticks: step.tick === null ? [] : [step.tick],
      chimes: step.chime ? 1 : 0 });
    if (i === 0) await expect(page.locator('#ToneState')).toHaveText('♪ 近さの音オン');
    // The chime rings out before the ticks go on.
    if (step.chime) await page.waitForTimeout(chimeSeconds * 1000 + 50);
  }
  await expect(page.locator('#ToneState')).toHaveText('');
  // Every step's pitch, from the files the page plays.
  const pitches = await page.evaluate(async () => {
    const context = new OfflineAudioContext(1, 1, 44100);
    const out = [];
    for (let step = 1; step <= 12; ++step) {
      const buffer = await context.decodeAudioData(await (await fetch(`sounds/tick-${String(step).padStart(2, '0')}.wav`)).arrayBuffer());
      const data = buffer.getChannelData(0);
      const crossings = [];
      for (let i = 1; i < data.length; ++i) if (data[i - 1] < 0 && data[i] >= 0) crossings.push(i);
      out.push((crossings.length - 1) * buffer.sampleRate / (crossings.at(-1) - crossings[0]));
    }
    return out;
  });
  pitches.forEach((hertz, i) => expect(Math.abs(hertz / (220 * 2 ** (i / 4)) - 1)).toBeLessThan(0.02));
});

test.describe('where sound waits for a gesture', () => {
  test('the page says the first click or key starts the sound, and the chime sounds after it', async ({ page }) => {
    await TapAudio(page);
    // Its files decoded a while after the sound runs, as on a slow tablet: the line goes once the chime can sound.
    await page.addInitScript(() => {
      const Decode = BaseAudioContext.prototype.decodeAudioData;
      BaseAudioContext.prototype.decodeAudioData = function (...args) {
        return new Promise((resolve) => { setTimeout(resolve, 300); }).then(() => Decode.apply(this, args));
      };
    });
    await OpenPage(page);
    const status = page.locator('#status');
    await expect(status).toHaveText(PageText('クリック'));
    const box = await page.locator('#graph').boundingBox();
    await page.mouse.move(box.x + onCurve.column, box.y + onCurve.row);
    expect(await AudioTap(page)).toEqual([]);
    await page.mouse.click(box.x + offCurve.column, box.y + offCurve.row);
    await expect(status).toHaveText('');
    await page.mouse.move(box.x + onCurve.column, box.y + onCurve.row);
    const started = await AudioTap(page);
    expect(started.map((s) => s.state)).toEqual(['running']);
  });

  test('the first key, T, starts the sound and turns the tone on', async ({ page }) => {
    await OpenPage(page);
    await page.locator('#graph').focus();
    await page.keyboard.press('t');
    await expect(page.locator('#ToneState')).toHaveText('♪ 近さの音オン');
    await expect(page.locator('#status')).toHaveText('');
  });

  test('sound stopped under the tone turns it off, and the next key starts both again', async ({ page }) => {
    await page.addInitScript(() => {
      const Made = AudioContext;
      globalThis.AudioContext = class extends Made {
        constructor(...options) {
          super(...options);
          globalThis.madeContext = this;
        }
      };
    });
    await OpenPage(page);
    await page.locator('#graph').focus();
    await page.keyboard.press('t');
    await expect(page.locator('#ToneState')).toHaveText('♪ 近さの音オン');
    await page.evaluate(() => globalThis.madeContext.suspend());  // as a tablet does for a call
    await expect(page.locator('#ToneState')).toHaveText('');
    await expect(page.locator('#speech')).toHaveText(Object.keys(Translation().Explorer).find((s) => s.startsWith('音が止まった')));
    await expect(page.locator('#status')).toHaveText(PageText('クリック'));
    await page.keyboard.press('t');
    await expect(page.locator('#ToneState')).toHaveText('♪ 近さの音オン');
    await expect(page.locator('#status')).toHaveText('');
    expect(await page.evaluate(() => globalThis.madeContext.state)).toBe('running');
  });

  // A context that starts suspended and resumes as `how` says: refused by the
  // browser, refused while the test says so, never (no output), or 1.5 s late.
  const Starting = (page, how) => page.addInitScript((how) => {
    const Made = AudioContext;
    const resume = Made.prototype.resume;
    globalThis.refusing = how === 'refused for now';
    globalThis.AudioContext = class extends Made {
      constructor(...options) {
        super(...options);
        globalThis.madeContext = this;
        this.suspend();
      }
      resume() {
        if (how === 'refused' || globalThis.refusing)
          return Promise.reject(new DOMException('not allowed', 'NotAllowedError'));
        if (how === 'never') return new Promise(() => {});
        if (how === 'late') return new Promise((resolve) => { setTimeout(() => resolve(resume.call(this)), 1500); });
        return resume.call(this);
      }
    };
  }, how);

  test('no context is made before a gesture, as none could sound', async ({ page }) => {
    await Starting(page, 'at once');
    await OpenPage(page);
    expect(await page.evaluate(() => globalThis.madeContext)).toBeUndefined();
    await page.locator('#graph').click();
    await expect(page.locator('#status')).toHaveText('');
    expect(await page.evaluate(() => globalThis.madeContext.state)).toBe('running');
  });

  test('a context the browser refuses offers no tone, and the page says why', async ({ page }) => {
    await Starting(page, 'refused');
    await OpenPage(page);
    await page.locator('#graph').click();
    await expect(page.locator('#status')).toHaveText(PageText('止めている'));
    await page.keyboard.press('t');
    await expect(page.locator('#speech')).toHaveText(Object.keys(Translation().Explorer).find((s) => s.startsWith('音を鳴らせない')));
    await expect(page.locator('#ToneState')).toHaveText('');
  });

  test('a gesture refused is tried again at the next, which starts the sound', async ({ page }) => {
    await Starting(page, 'refused for now');
    await OpenPage(page);
    await page.locator('#graph').click();
    await expect(page.locator('#status')).toHaveText(PageText('止めている'));
    await page.evaluate(() => { globalThis.refusing = false; });
    await page.locator('#graph').focus();
    await page.keyboard.press('t');
    await expect(page.locator('#ToneState')).toHaveText('♪ 近さの音オン');
    await expect(page.locator('#status')).toHaveText('');
  });

  test('sound that starts late clears the line without ever saying the browser stops it', async ({ page }) => {
    await Starting(page, 'late');
    await OpenPage(page);
    await page.evaluate(() => {
      globalThis.statusSeen = [];
      const status = document.getElementById('status');
      new MutationObserver(() => globalThis.statusSeen.push(status.textContent))
        .observe(status, { childList: true, characterData: true, subtree: true });
    });
    await page.locator('#graph').click();
    await expect.poll(() => page.evaluate(() => globalThis.madeContext.state), { timeout: 5000 }).toBe('running');
    await expect(page.locator('#status')).toHaveText('');
    const seen = await page.evaluate(() => globalThis.statusSeen);
    expect(seen.filter((text) => text.includes('止めている') || text.includes('音が出ません'))).toEqual([]);
  });

  test('sound that never starts, as with no output, gets a plain line, and is said to run once it does', async ({ page }) => {
    await Starting(page, 'never');
    await OpenPage(page);
    await page.locator('#graph').click();
    await expect(page.locator('#status')).toHaveText(PageText('音が出ません'), { timeout: 6000 });
    await page.evaluate(() => Object.getPrototypeOf(Object.getPrototypeOf(globalThis.madeContext)).resume.call(globalThis.madeContext));
    await expect(page.locator('#status')).toHaveText('');
  });

  // Only the tone's button waits for the sound its tap starts, as only T does.
  test.describe('on a tablet', () => {
    test.use({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });

    test('where sound never starts, each step button answers before the page says there is none', async ({ page }) => {
      await Starting(page, 'never');
      await OpenPage(page);
      await page.evaluate(() => {
        globalThis.changed = [];
        for (const id of ['speech', 'status']) {
          new MutationObserver(() => globalThis.changed.push(id))
            .observe(document.getElementById(id), { childList: true, characterData: true, subtree: true });
        }
      });
      for (const [name, said] of [['プローブを右へ 1 ピクセル', /^x 0\.01、y 0\.00。/], ['プローブを原点へ', /^x 0\.00、y 0\.00。/]]) {
        await page.getByRole('button', { name }).tap();
        await expect(page.locator('#speech')).toHaveText(said);
        // Each tap tries the sound again, and the page judges it again a while later.
        expect(await page.evaluate(() => globalThis.changed.splice(0))).toEqual(['speech']);
        await expect.poll(() => page.evaluate(() => globalThis.changed.splice(0))).toContain('status');
        await expect(page.locator('#status')).toHaveText(PageText('音が出ません'));
      }
    });
  });
});

test('a browser without Web Audio gets the page without sound, said once', async ({ page }) => {
  await page.addInitScript(() => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  });
  await OpenPage(page);
  await expect(page.locator('#status')).toHaveText(PageText('音なし'));
  const box = await page.locator('#graph').boundingBox();
  await page.mouse.click(box.x + onCurve.column, box.y + onCurve.row);
  await expect(page.locator('#exValue_0')).toHaveText(onCurve.left);
  await expect(page.locator('#status')).toHaveText(PageText('音なし'));
});
