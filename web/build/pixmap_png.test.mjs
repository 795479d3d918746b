// The pencil's conversion takes pixmaps as XPM writes them, not only the one
// the pencil is today: two characters a pixel, colour names, symbolic keys.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { PixmapPng } from './pixmap_png.mjs';

const pixmap = `/* XPM */
static const char *fixture[] = {
/* columns rows colours chars-per-pixel hot-spot */
"3 2 4 2 1 0",
"   s mask c None",
"r. c red",
"g. s edge c #00FF00",
"b. c #000080",
"r.g.  ",
"  b.r.",
};
`;
const T = null; // fully transparent, whatever its colour
const expected = [[[255, 0, 0], [0, 255, 0], T], [T, [0, 0, 128], [255, 0, 0]]];

test('an XPM becomes a PNG with the same pixels and transparency, and its hot spot', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pixmap-'));
  try {
    fs.writeFileSync(path.join(dir, 'fixture.xpm'), pixmap);
    const png = path.join(dir, 'fixture.png');
    assert.deepEqual(PixmapPng(path.join(dir, 'fixture.xpm'), png), { hotX: 1, hotY: 0 });
    const rgba = execFileSync('/usr/bin/convert', [png, '-depth', '8', 'rgba:-']);
    assert.equal(rgba.length, 3 * 2 * 4);
    expected.flat().forEach((colour, i) => {
      const pixel = [...rgba.subarray(i * 4, i * 4 + 4)];
      if (colour === T) assert.equal(pixel[3], 0, `pixel ${i} is not transparent`);
      else assert.deepEqual(pixel, [...colour, 255], `pixel ${i}`);
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
