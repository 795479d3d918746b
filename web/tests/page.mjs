// Opening the page and reading what it shows.
import { expect } from '@playwright/test';

export async function OpenPage(page, url = '/') {
  await page.goto(url);
  await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
}

export async function ShownReadouts(page) {
  return page.evaluate(() => ['position1_0', 'position1_1', 'position1_2', 'position1_3', 'position1_4', 'position1_5',
    'exValue_0', 'exValue_1'].map((id) => document.getElementById(id).textContent));
}

// That the learner sees what `locator` finds: its middle is on the screen, not
// clipped away or covered.
export async function ExpectSeen(locator) {
  await expect.poll(() => locator.evaluate((element) => {
    const box = element.getBoundingClientRect();
    return box.width > 0 && box.height > 0 &&
      element.contains(document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2));
  })).toBe(true);
}

// The canvas's pixels as RGBA bytes, and its size.
export async function CanvasPixels(page) {
  const { width, height, base64 } = await page.evaluate(() => {
    const canvas = document.getElementById('graph');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, base64: btoa(binary) };
  });
  return { width, height, bytes: Buffer.from(base64, 'base64') };
}

// Records every sound the page starts on its Web Audio graph: a buffer's
// length and pitch (from its zero crossings), an oscillator's frequency, and
// the context's state then. Installed before the page's own scripts run.
export async function TapAudio(page) {
  await page.addInitScript(() => {
    const started = [];
    globalThis.audioTap = started;
    const Pitch = (data, rate) => {
      const crossings = [];
      for (let i = 1; i < data.length; ++i) if (data[i - 1] < 0 && data[i] >= 0) crossings.push(i);
      return crossings.length < 2 ? 0 : (crossings.length - 1) * rate / (crossings.at(-1) - crossings[0]);
    };
    const bufferStart = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      started.push({ duration: this.buffer.duration, pitch: Pitch(this.buffer.getChannelData(0), this.buffer.sampleRate),
        state: this.context.state });
      return bufferStart.apply(this, args);
    };
    const oscillatorStart = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function (...args) {
      started.push({ oscillator: this.frequency.value, state: this.context.state });
      return oscillatorStart.apply(this, args);
    };
  });
}

export const AudioTap = (page) => page.evaluate(() => globalThis.audioTap.splice(0));
