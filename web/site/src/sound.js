// The chime, the closeness tone's ticks and the beep through Web Audio.
// Browsers start audio only after a gesture: the context is made at once and
// its sounds decoded while it waits, and the first click or key on the page
// resumes it. Until then the page says how the sound starts; a browser
// without Web Audio, or one that keeps the context stopped, is said so once.
// A context that stops after it ran, as a tablet's does for a call, ends the
// closeness tone, and the next click or key starts the sound again.
const tickCount = 12;

export class Sound {
  // `Tell(text)` shows the page's word on its sound; `Lost()` is called when
  // sound that ran has stopped.
  constructor(texts, Tell, Lost) {
    this.texts = texts;
    this.Tell = Tell;
    this.buffers = { chime: null, ticks: [] };
    this.tick = null;
    this.pending = null;
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) {
      this.context = null;
      Tell(texts.soundMissing);
      return;
    }
    this.context = new Context();
    this.loaded = this.Load();
    this.Unlock = () => this.Resume();
    this.ran = this.context.state === 'running';
    if (!this.ran) this.WaitForGesture();
    this.context.addEventListener('statechange', () => {
      if (!this.context) return;  // closed by the page
      if (this.context.state === 'running') {
        this.ran = true;
        return;
      }
      if (!this.ran) return;
      this.ran = false;
      Lost();
      this.WaitForGesture();
    });
  }

  WaitForGesture() {
    this.Tell(this.texts.soundStarts);
    for (const type of ['pointerdown', 'keydown']) document.addEventListener(type, this.Unlock, { capture: true });
  }

  async Load() {
    const Decode = async (name) => {
      const data = await (await fetch(name)).arrayBuffer();
      return this.context.decodeAudioData(data);
    };
    const names = Array.from({ length: tickCount }, (_, i) => `sounds/tick-${String(i + 1).padStart(2, '0')}.wav`);
    try {
      [this.buffers.chime, ...this.buffers.ticks] = await Promise.all([Decode('sounds/ding.wav'), ...names.map(Decode)]);
    } catch {
      this.buffers = { chime: null, ticks: [] };
    }
  }

  // Within a gesture, as browsers ask; a context still stopped after it is blocked.
  // `pending` settles once it is known whether the sound runs.
  Resume() {
    for (const type of ['pointerdown', 'keydown']) document.removeEventListener(type, this.Unlock, { capture: true });
    this.pending = (async () => {
      try {
        await Promise.race([this.context.resume(), new Promise((resolve) => setTimeout(resolve, 1000))]);
        await this.loaded;
      } catch {
        // The state below says what came of it.
      }
      this.pending = null;
      this.Tell(this.context.state === 'running' ? '' : this.texts.soundBlocked);
    })();
  }

  get running() {
    return this.context !== null && this.context.state === 'running';
  }

  Start(buffer) {
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    source.connect(this.context.destination);
    source.start();
    return source;
  }

  PlayChime() {
    if (this.running && this.buffers.chime) this.Start(this.buffers.chime);
  }

  // The chime's length in milliseconds, 0 before it is decoded.
  ChimeLength() {
    return this.buffers.chime ? Math.round(this.buffers.chime.duration * 1000) : 0;
  }

  ToneAvailable() {
    return this.running && this.buffers.ticks.length === tickCount;
  }

  // Cuts short the last tick, as the desktop's does.
  PlayTick(step) {
    if (!this.ToneAvailable()) return;
    if (this.tick) this.tick.stop();
    this.tick = this.Start(this.buffers.ticks[step - 1]);
  }

  // The system beep's stand-in: a short plain tone.
  Beep() {
    if (!this.running) return;
    const oscillator = this.context.createOscillator();
    const gain = this.context.createGain();
    oscillator.frequency.value = 880;
    gain.gain.value = 0.2;
    oscillator.connect(gain).connect(this.context.destination);
    oscillator.start();
    oscillator.stop(this.context.currentTime + 0.12);
  }

  Close() {
    if (this.context) this.context.close();
    this.context = null;
  }
}
