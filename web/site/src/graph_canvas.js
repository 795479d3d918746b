// The graph's <canvas>: the core's RasterSurface at the device-pixel ratio,
// its pixels put on the canvas as they are, so that each CSS pixel is a
// logical pixel of the desktop's drawing.
export class GraphCanvas {
  // `draw` draws the whole graph on a new surface.
  constructor(core, canvas, side, draw) {
    this.core = core;
    this.canvas = canvas;
    this.side = side;
    this.draw = draw;
    this.context = canvas.getContext('2d', { alpha: false });
    this.Adopt(window.devicePixelRatio || 1);
  }

  // A new surface at `ratio`, drawn anew; and again whenever the ratio changes
  // (zoom, another screen).
  Adopt(ratio) {
    if (this.surface) this.surface.delete();
    this.ratio = ratio;
    this.surface = new this.core.RasterSurface(this.side, this.side, ratio);
    this.canvas.width = this.surface.width;
    this.canvas.height = this.surface.height;
    this.draw(this.surface);
    this.Paint();
    // Kept, as a query nobody holds may be collected before it reports.
    this.media = matchMedia(`(resolution: ${ratio}dppx)`);
    this.media.addEventListener('change', () => this.Adopt(window.devicePixelRatio || 1), { once: true });
  }

  // Copies what changed since the last paint onto the canvas.
  Paint() {
    const damage = this.surface.TakeDamage();
    if (damage.left >= damage.right || damage.top >= damage.bottom) return;
    const width = this.surface.width;
    const height = this.surface.height;
    // Over the module's memory, not a copy of it.
    const view = this.surface.Pixels();
    const image = new ImageData(new Uint8ClampedArray(view.buffer, view.byteOffset, view.length), width, height);
    const x = Math.max(0, Math.floor(damage.left * this.ratio));
    const y = Math.max(0, Math.floor(damage.top * this.ratio));
    const right = Math.min(width, Math.ceil(damage.right * this.ratio));
    const bottom = Math.min(height, Math.ceil(damage.bottom * this.ratio));
    this.context.putImageData(image, 0, 0, x, y, right - x, bottom - y);
  }
}
