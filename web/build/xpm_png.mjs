// An XPM image (one character a pixel, "c #rrggbb" or "c None" colours) as a PNG,
// for the pencil's cursor from the desktop's own pixmap.
import zlib from 'node:zlib';

function Crc32(bytes) {
  let crc = ~0;
  for (const byte of bytes) {
    crc ^= byte;
    for (let k = 0; k < 8; ++k) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return ~crc >>> 0;
}

function Chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(Crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

// The image and its hot spot, from the XPM's text.
export function XpmToPng(text) {
  const strings = [...text.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((m) => m[1]);
  const [width, height, colourCount, perPixel, hotX, hotY] = strings[0].trim().split(/\s+/).map(Number);
  if (perPixel !== 1) throw new Error('only one character a pixel');
  const colours = new Map();
  for (const line of strings.slice(1, 1 + colourCount)) {
    const value = line.slice(1).trim().split(/\s+/)[1];
    colours.set(line[0], value === 'None' ? [0, 0, 0, 0]
      : [1, 3, 5].map((i) => parseInt(value.slice(i, i + 2), 16)).concat(255));
  }
  const rows = strings.slice(1 + colourCount, 1 + colourCount + height);
  const raw = Buffer.alloc(height * (1 + width * 4));
  rows.forEach((row, y) => {
    for (let x = 0; x < width; ++x) raw.set(colours.get(row[x]), y * (1 + width * 4) + 1 + x * 4);
  });
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const png = Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), Chunk('IHDR', header),
    Chunk('IDAT', zlib.deflateSync(raw)), Chunk('IEND', Buffer.alloc(0))]);
  return { png, hotX, hotY };
}
