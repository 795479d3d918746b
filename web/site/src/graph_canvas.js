// The graph's <canvas>: the core's surface at the device-pixel ratio, its
// pixels put on the canvas as they are, so that each CSS pixel is a logical
// pixel of the desktop's drawing.
export class GraphCanvas {
  // `surface` is the core's Page, which draws at its ratio.
  constructor(surface, canvas) {
    this.surface = surface;
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.Fit();
  }

  // The canvas at the surface's size, as after the drawing area was shown at another size.
  Resized() {
    this.canvas.width = this.surface.width;
    this.canvas.height = this.surface.height;
    this.PaintAll();
  }

  // The canvas at the surface's size; and the surface again at a new ratio
  // (zoom, another screen), with all it holds drawn anew.
  Fit() {
    this.Resized();
    // Kept, as a query nobody holds may be collected before it reports.
    this.media = matchMedia(`(resolution: ${this.surface.ratio}dppx)`);
    this.media.addEventListener('change', () => {
      this.surface.AdoptRatio(window.devicePixelRatio || 1);
      this.Fit();
    }, { once: true });
  }

  PaintAll() {
    this.surface.TakeDamage();
    this.Put(0, 0, this.surface.width, this.surface.height);
  }

  // Copies what changed since the last paint onto the canvas.
  Paint() {
    const damage = this.surface.TakeDamage();
    if (damage.left >= damage.right || damage.top >= damage.bottom) return;
    const ratio = this.surface.ratio;
    const x = Math.max(0, Math.floor(damage.left * ratio));
    const y = Math.max(0, Math.floor(damage.top * ratio));
    const right = Math.min(this.surface.width, Math.ceil(damage.right * ratio));
    const bottom = Math.min(this.surface.height, Math.ceil(damage.bottom * ratio));
    this.Put(x, y, right - x, bottom - y);
  }

  Put(x, y, width, height) {
    // Over the module's memory, not a copy of it; taken anew as the memory may have grown.
    const view = this.surface.Pixels();
    const image = new ImageData(new Uint8ClampedArray(view.buffer, view.byteOffset, view.length),
      this.surface.width, this.surface.height);
    this.context.putImageData(image, 0, 0, x, y, width, height);
  }
}
