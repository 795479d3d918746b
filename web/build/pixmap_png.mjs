// A pixmap (XPM) as a PNG with its transparency, by ImageMagick, for the pencil's
// cursor from the desktop's own pixmap. Only the hot spot, which ImageMagick
// does not give, is read here: the header's fifth and sixth values.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';

// Debian's ImageMagick, whatever else of that name is first on the path.
const convert = '/usr/bin/convert';

export function PixmapPng(xpmFile, pngFile) {
  const header = fs.readFileSync(xpmFile, 'latin1').match(/"\s*(\d+(?:\s+\d+){3,5})\s*"/);
  if (!header) throw new Error(`${xpmFile}: no XPM header`);
  const [hotX, hotY] = header[1].split(/\s+/).slice(4).map(Number);
  execFileSync(convert, [xpmFile, `PNG32:${pngFile}`]);
  return { hotX, hotY };
}
