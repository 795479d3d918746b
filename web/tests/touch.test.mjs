// A finger and a pen on the graph of a tablet, through Chromium's own touch
// input (CDP touch events, with the browser's gestures): the probe stands
// above the fingertip and reads as the mouse does there, a lift on the curve
// marks, and nothing the browser does with a touch starts on the graph.
import { test, expect } from '@playwright/test';
import { AudioTap, CanvasPixels, OpenPage, ShownReadouts, TapAudio } from './page.mjs';
import { TestCore } from './expected.mjs';

const lift = 48; // logical pixels between the fingertip and the probe

// The core's readouts for the probe at a pixel of the graph shown `across` wide.
async function ReadoutsAt([column, row], across) {
  const r = (await TestCore()).ReadPointer(0, -2.2 + column / across * 4.4, -2.2 + row / across * 4.4);
  return { shown: [...r.texts, r.left, r.right], onCurve: r.onCurve };
}

// The pixel nearest the unit circle at (0.6, 0.8), where its band is a pixel or two wide.
async function CirclePixel(page, across) {
  const near = [Math.round((0.6 + 2.2) / 4.4 * across), Math.round((-0.8 + 2.2) / 4.4 * across)];
  for (let d = 0; d < 4; ++d)
    for (let dx = -d; dx <= d; ++dx)
      for (let dy = -d; dy <= d; ++dy)
        if ((await ReadoutsAt([near[0] + dx, near[1] + dy], across)).onCurve) return [near[0] + dx, near[1] + dy];
  throw new Error('no pixel of the circle near (0.6, 0.8)');
}

async function Graph(page) {
  const box = await page.locator('#graph').boundingBox();
  const across = await page.locator('#graph').evaluate((c) => c.clientWidth);
  // Client coordinates of a fingertip whose probe stands on `pixel`.
  const Under = ([column, row]) => ({ x: box.x + column + 0.5, y: box.y + row + lift + 0.5 });
  return { box, across, Under };
}

async function Fingers(page) {
  const cdp = await page.context().newCDPSession(page);
  const Send = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(({ x, y }, i) => ({ x, y, id: points[i].id ?? 1 })),
  });
  return {
    Down: (...points) => Send('touchStart', points),
    Move: (...points) => Send('touchMove', points),
    Up: () => Send('touchEnd', []),
    Cancel: () => Send('touchCancel', []),
    async Tap(point) { await Send('touchStart', [point]); await Send('touchEnd', []); },
  };
}

// What the graph heard and what the browser did with it.
async function Watch(page) {
  await page.evaluate(() => {
    const seen = globalThis.seen = { cancels: 0, ups: 0, menus: 0, menusShown: 0 };
    const graph = document.getElementById('graph');
    graph.addEventListener('pointercancel', () => ++seen.cancels);
    graph.addEventListener('pointerup', () => ++seen.ups);
    addEventListener('contextmenu', (event) => { ++seen.menus; setTimeout(() => { seen.menusShown += !event.defaultPrevented; }); });
  });
  return () => page.evaluate(() => ({ ...globalThis.seen, selected: String(getSelection()) }));
}

const ProbeAt = (page) => page.locator('.probe').evaluate((p) => (p.hidden ? null : [parseInt(p.style.left), parseInt(p.style.top)]));
const Red = (shown, [column, row]) => {
  const at = (row * 2 * shown.width + column * 2) * 4;
  return [...shown.bytes.subarray(at, at + 3)].join() === '255,0,0';
};

for (const [orientation, viewport] of [['landscape', { width: 1024, height: 768 }], ['portrait', { width: 810, height: 1080 }]]) {
  test.describe(`a tablet in ${orientation}`, () => {
    test.use({ viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true, locale: 'ja-JP' });

    test('a drag moves the probe above the fingertip and every move reads there, with no gesture of the browser', async ({ page }) => {
      await OpenPage(page);
      const Seen = await Watch(page);
      const { across, Under } = await Graph(page);
      const fingers = await Fingers(page);
      const circle = await CirclePixel(page, across);
      const path = [[100, 200], [140, 203], [190, 210], [circle[0] - 9, circle[1]], [circle[0] - 3, circle[1]], circle];
      await fingers.Down(Under(path[0]));
      for (const [i, pixel] of path.entries()) {
        if (i > 0) await fingers.Move(Under(pixel));
        const expected = await ReadoutsAt(pixel, across);
        await expect.poll(() => ShownReadouts(page), `move ${i}`).toEqual(expected.shown);
        expect(await ProbeAt(page)).toEqual(pixel);
      }
      await expect(page.locator('#exValue_0')).toHaveCSS('color', 'rgb(255, 255, 0)');
      await expect(page.locator('#graph')).toHaveClass(/on-curve/);
      // The pencil's stand-in rides on the probe, where no pointer shows.
      expect(await page.locator('.probe').evaluate((p) => getComputedStyle(p, '::after').backgroundImage)).toMatch(/pencil\.png/);
      await fingers.Up();
      await expect.poll(async () => (await Seen()).ups).toBe(1);
      expect(await Seen()).toEqual({ cancels: 0, ups: 1, menus: 0, menusShown: 0, selected: '' });
      expect(await ProbeAt(page)).toEqual(circle);
    });

    test('a tap reads, chimes and marks at the probe on the curve; a tap off it marks nothing', async ({ page }) => {
      await TapAudio(page);
      await OpenPage(page);
      const { across, Under } = await Graph(page);
      const fingers = await Fingers(page);
      const circle = await CirclePixel(page, across);
      // A finger's press starts no sound, its lift does.
      await fingers.Tap(Under([120, 300]));
      await expect(page.locator('#status')).toHaveText('');
      const before = await CanvasPixels(page);
      expect(Red(before, circle)).toBe(false);
      await fingers.Tap(Under([circle[0] + 12, circle[1]]));
      expect((await CanvasPixels(page)).bytes.equals(before.bytes)).toBe(true);
      await AudioTap(page);
      await fingers.Tap(Under(circle));
      expect(await ShownReadouts(page)).toEqual((await ReadoutsAt(circle, across)).shown);
      await expect(page.locator('#exValue_0')).toHaveCSS('color', 'rgb(255, 255, 0)');
      expect((await AudioTap(page)).filter((s) => s.duration > 0.1).map((s) => s.state)).toEqual(['running']);
      expect(Red(await CanvasPixels(page), circle)).toBe(true);
      // The learner sees the disc just made: no pencil stands over it.
      expect(await page.locator('.probe').evaluate((p) => getComputedStyle(p, '::after').content)).toBe('none');
    });

    test('sliding off the curve, or off the graph, before the lift takes the mark back', async ({ page }) => {
      await OpenPage(page);
      const { across, Under, box } = await Graph(page);
      const fingers = await Fingers(page);
      const circle = await CirclePixel(page, across);
      const before = await CanvasPixels(page);
      await fingers.Down(Under(circle));
      await expect(page.locator('#exValue_0')).toHaveCSS('color', 'rgb(255, 255, 0)');
      await fingers.Move(Under([circle[0] + 15, circle[1]]));
      await expect(page.locator('#exValue_0')).toHaveCSS('color', 'rgb(120, 200, 120)');
      await fingers.Up();
      await fingers.Down(Under(circle));
      await fingers.Move({ x: box.x + across + 20, y: Under(circle).y });
      await fingers.Up();
      expect((await CanvasPixels(page)).bytes.equals(before.bytes)).toBe(true);
    });

    test('a long press opens no menu and selects nothing, and its lift on the curve marks', async ({ page }) => {
      await OpenPage(page);
      const Seen = await Watch(page);
      const { across, Under } = await Graph(page);
      const fingers = await Fingers(page);
      const circle = await CirclePixel(page, across);
      await fingers.Down(Under(circle));
      // Held past the browser's long-press time; nothing to poll for while it holds.
      await page.waitForTimeout(1200);
      await fingers.Up();
      expect(Red(await CanvasPixels(page), circle)).toBe(true);
      const seen = await Seen();
      expect(seen.menusShown).toBe(0);
      expect(seen.selected).toBe('');
      expect(seen.cancels).toBe(0);
    });

    test('a second finger, and as many as the engine takes, neither move the probe of the first nor mark', async ({ page }) => {
      await OpenPage(page);
      const { across, Under } = await Graph(page);
      const fingers = await Fingers(page);
      const circle = await CirclePixel(page, across);
      const before = await CanvasPixels(page);
      const first = { ...Under([150, 250]), id: 1 };
      await fingers.Down(first);
      // Chromium's touch input takes sixteen points; the twenty below are scripted.
      const others = Array.from({ length: 15 }, (_, i) => ({ ...Under([circle[0] + (i % 2), circle[1] - 2 + (i % 5)]), id: i + 2 }));
      await fingers.Down(first, ...others);
      await fingers.Move(first, ...others.map((p) => ({ ...p, x: p.x + 1 })));
      expect(await ProbeAt(page)).toEqual([150, 250]);
      expect(await ShownReadouts(page)).toEqual((await ReadoutsAt([150, 250], across)).shown);
      await fingers.Up();
      expect((await CanvasPixels(page)).bytes.equals(before.bytes)).toBe(true);
      // The next finger is the first again.
      await fingers.Tap(Under(circle));
      expect(Red(await CanvasPixels(page), circle)).toBe(true);
    });

    test('a cancelled touch marks nothing and leaves nothing stuck', async ({ page }) => {
      await OpenPage(page);
      const Seen = await Watch(page);
      const { across, Under } = await Graph(page);
      const fingers = await Fingers(page);
      const circle = await CirclePixel(page, across);
      const before = await CanvasPixels(page);
      await fingers.Down(Under([circle[0] - 20, circle[1]]));
      await fingers.Move(Under(circle));
      await fingers.Cancel();
      // The browser may hand the cancel on after the touch's message returns.
      await expect.poll(async () => (await Seen()).cancels).toBe(1);
      expect((await CanvasPixels(page)).bytes.equals(before.bytes)).toBe(true);
      await fingers.Down(Under([100, 300]));
      await fingers.Move(Under([110, 310]));
      expect(await ProbeAt(page)).toEqual([110, 310]);
      await fingers.Move(Under(circle));
      await fingers.Up();
      expect(Red(await CanvasPixels(page), circle)).toBe(true);
    });
  });
}

test.describe('on a tablet', () => {
  test.use({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, locale: 'ja-JP' });

  test('a swipe across the graph, beside it or over a dialog leaves the tab where it is; a pinch beside it zooms the page', async ({ page }) => {
    await OpenPage(page, '/?lang=ja');
    await OpenPage(page);
    const Seen = await Watch(page);
    const { box } = await Graph(page);
    const fingers = await Fingers(page);
    const entries = await page.evaluate(() => history.length);
    const Swipe = async (y, from, to) => {
      await fingers.Down({ x: from, y });
      for (let x = from + 20; x < to; x += 40) await fingers.Move({ x, y });
      await fingers.Up();
    };
    await Swipe(box.y + 250, box.x + 5, box.x + box.width);
    await expect.poll(async () => (await Seen()).ups).toBe(1);
    expect((await Seen()).cancels).toBe(0);
    // The learner's session is the page: a swipe anywhere on it does not go back.
    await Swipe(754, 5, 1000);
    await page.getByRole('button', { name: 'ヘルプ' }).tap();
    await expect(page.getByRole('dialog')).toHaveCount(1);
    await Swipe(box.y + 250, 5, 1000);
    expect(page.url()).not.toContain('lang=');
    expect(await page.evaluate(() => [history.length, document.documentElement.dataset.ready])).toEqual([entries, 'true']);
    await page.keyboard.press('Escape');
    // Below the window and its buttons, the page's own pinch zoom.
    const y = 762;
    await fingers.Down({ x: 400, y, id: 1 }, { x: 440, y, id: 2 });
    for (let d = 1; d <= 10; ++d) await fingers.Move({ x: 400 - 20 * d, y, id: 1 }, { x: 440 + 20 * d, y, id: 2 });
    await fingers.Up();
    await expect.poll(() => page.evaluate(() => visualViewport.scale)).toBeGreaterThan(1.2);
  });

  // The landing reads, and would chime, before the lift that lets the browser start the sound.
  test('the first tap of a session on the curve chimes once its lift has started the sound', async ({ page }) => {
    await TapAudio(page);
    await OpenPage(page);
    const { across, Under } = await Graph(page);
    const fingers = await Fingers(page);
    const circle = await CirclePixel(page, across);
    await fingers.Tap(Under(circle));
    const Chimes = async () => (await AudioTap(page)).filter((s) => s.duration > 0.1).map((s) => s.state);
    await expect.poll(Chimes).toEqual(['running']);
    await expect(page.locator('#status')).toHaveText('');
    await fingers.Tap(Under([120, 300]));
    expect(await Chimes()).toEqual([]);
  });

  test('a touch that lands beside the graph and slides onto it does nothing there', async ({ page }) => {
    await OpenPage(page);
    const { box, across } = await Graph(page);
    const fingers = await Fingers(page);
    const circle = await CirclePixel(page, across);
    const shown = await ShownReadouts(page);
    const before = await CanvasPixels(page);
    await fingers.Down({ x: box.x + box.width + 30, y: box.y + 200 });
    await fingers.Move({ x: box.x + circle[0], y: box.y + circle[1] + lift });
    await fingers.Move({ x: box.x + circle[0] + 0.5, y: box.y + circle[1] + lift + 0.5 });
    await fingers.Up();
    expect(await ShownReadouts(page)).toEqual(shown);
    expect((await CanvasPixels(page)).bytes.equals(before.bytes)).toBe(true);
  });

  test('the step buttons move the probe a pixel from where the finger left it, to any pixel of the band, and mark', async ({ page }) => {
    await OpenPage(page);
    const { across, Under } = await Graph(page);
    const fingers = await Fingers(page);
    const circle = await CirclePixel(page, across);
    const group = page.getByRole('region', { name: 'グラフの操作' });
    await expect(group).toBeVisible();
    const start = [circle[0] - 3, circle[1] + 2];
    await fingers.Tap(Under(start));
    for (let i = 0; i < 3; ++i) await group.getByRole('button', { name: 'プローブを右へ 1 ピクセル' }).tap();
    for (let i = 0; i < 2; ++i) await group.getByRole('button', { name: 'プローブを上へ 1 ピクセル' }).tap();
    await expect.poll(() => ProbeAt(page)).toEqual(circle);
    await expect(page.locator('#exValue_0')).toHaveCSS('color', 'rgb(255, 255, 0)');
    await expect(page.locator('#speech')).toHaveText(/曲線上/);
    await group.getByRole('button', { name: 'プローブの点に印を付ける' }).tap();
    expect(Red(await CanvasPixels(page), circle)).toBe(true);
    // Help and the closeness tone, which the keyboard reaches by F1 and T.
    await group.getByRole('button', { name: '近さの音のオン・オフ' }).tap();
    await expect(page.locator('#ToneState')).toHaveText('♪ 近さの音オン');
    await group.getByRole('button', { name: 'ヘルプ' }).tap();
    await expect(page.getByRole('dialog')).toBeVisible();
  });

  test('a pen that hovers reads and marks as the mouse does; one that does not is a finger', async ({ page }) => {
    await OpenPage(page);
    const { box, across } = await Graph(page);
    const circle = await CirclePixel(page, across);
    const cdp = await page.context().newCDPSession(page);
    const Pen = (type, [column, row], buttons) => cdp.send('Input.dispatchMouseEvent', {
      type, x: box.x + column + 0.5, y: box.y + row + 0.5, pointerType: 'pen', button: type === 'mouseMoved' ? 'none' : 'left',
      buttons, clickCount: type === 'mouseMoved' ? 0 : 1,
    });
    // Pressed without hovering first: the probe above it, the mark at the lift.
    await Pen('mousePressed', [circle[0], circle[1] + lift], 1);
    expect(await ProbeAt(page)).toEqual(circle);
    expect(Red(await CanvasPixels(page), circle)).toBe(false);
    await Pen('mouseReleased', [circle[0], circle[1] + lift], 0);
    expect(Red(await CanvasPixels(page), circle)).toBe(true);
    // Hovering, it is the mouse: no probe, the readouts where it points.
    const elsewhere = [circle[0] - 200, circle[1] + 150];
    await Pen('mouseMoved', elsewhere, 0);
    expect(await ProbeAt(page)).toBeNull();
    // As the mouse, where it points within the pixel: the Pen's half pixel in.
    expect(await ShownReadouts(page)).toEqual((await ReadoutsAt([elsewhere[0] + 0.5, elsewhere[1] + 0.5], across)).shown);
  });

  test('wild pointer events and a burst of ten thousand leave nothing drawn and the page answering', async ({ page }) => {
    await OpenPage(page);
    const { across, Under } = await Graph(page);
    const fingers = await Fingers(page);
    const before = await CanvasPixels(page);
    const shown = await ShownReadouts(page);
    await page.evaluate(() => {
      const graph = document.getElementById('graph');
      const Fire = (type, x, y, extra = {}) => graph.dispatchEvent(new PointerEvent(type, {
        pointerId: 77, pointerType: 'touch', clientX: x, clientY: y, bubbles: true, cancelable: true, buttons: 1, ...extra,
      }));
      // Far outside, a touch without pressure or hover, an unknown kind, twenty
      // fingers at once, a cancel in mid-drag.
      for (const [x, y] of [[1e9, -1e9], [-3e38, 3e38], [Number.MAX_VALUE, 0]]) {
        Fire('pointerdown', x, y);
        Fire('pointermove', x, y);
        Fire('pointerup', x, y);
      }
      Fire('pointerdown', 300, 400, { pressure: 0, pointerType: '' });
      Fire('pointerup', 300, 400, { pressure: 0, pointerType: '' });
      for (let id = 100; id < 120; ++id) Fire('pointerdown', 150 + id, 300, { pointerId: id });
      for (let id = 100; id < 120; ++id) Fire('pointerup', 150 + id, 300, { pointerId: id });
      Fire('pointerdown', 200, 300);
      for (let i = 0; i < 10000; ++i) Fire('pointermove', 100 + (i * 7919) % 500, 150 + (i * 104729) % 500);
      Fire('pointercancel', 200, 300);
    });
    expect((await CanvasPixels(page)).bytes.equals(before.bytes)).toBe(true);
    expect(await ShownReadouts(page)).not.toEqual(shown);
    const circle = await CirclePixel(page, across);
    await fingers.Tap(Under(circle));
    expect(await ShownReadouts(page)).toEqual((await ReadoutsAt(circle, across)).shown);
    expect(Red(await CanvasPixels(page), circle)).toBe(true);
  });
});
