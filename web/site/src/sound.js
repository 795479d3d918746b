// The chime, the closeness tone's ticks and the beep through Web Audio.
// Browsers start audio only after a gesture, and some count only the end of
// one (a finger's lift, a click, a key): the context is made at the first of
// those, as none can sound before, and every later one tries again until the
// sound runs. What the page says of the sound follows the context's state,
// also when it starts late: how it starts until it runs; that the browser
// stops it only where the browser says so; else, a while after a gesture with
// no sound yet, plainly that there is none. A browser without Web Audio is
// said so once. A context that stops after it ran, as a tablet's does for a
// call, ends the closeness tone, and the next gesture starts the sound again.
const gestures = ['pointerup', 'touchend', 'click', 'keydown'];
// How long after a gesture the sound may take to start before the page says it has none.
const startWait = 3000;

export class Sound {
  // `Tell(text)` shows the page's word on its sound; `Began()` is called once
  // the sound runs, its files decoded, and `Lost()` when sound that ran has
  // stopped; `tickCount` is the core's closeness steps, a tick for each.
  constructor(texts, Tell, Began, Lost, tickCount) {
    this.texts = texts;
    this.tickCount = tickCount;
    this.Tell = Tell;
    this.Began = Began;
    this.Lost = Lost;
    this.buffers = { chime: null, ticks: [] };
    this.tick = null;
    this.pending = null;
    this.context = null;
    this.ran = false;
    this.closed = false;
    this.Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!this.Context) {
      Tell(texts.soundMissing);
      return;
    }
    this.files = null;
    this.Unlock = () => this.Resume();
    this.WaitForGesture();
  }

  // The sounds' files, fetched at the first call: once the page is ready to
  // explore, as nothing sounds before a gesture, or at the gesture if sooner.
  Fetch() {
    if (!this.Context) return null;
    const names = ['sounds/ding.wav',
      ...Array.from({ length: this.tickCount }, (_, i) => `sounds/tick-${String(i + 1).padStart(2, '0')}.wav`)];
    this.files ??= Promise.all(names.map(async (name) => (await fetch(name)).arrayBuffer())).catch(() => null);
    return this.files;
  }

  WaitForGesture() {
    this.Tell(this.texts.soundStarts);
    for (const type of gestures) document.addEventListener(type, this.Unlock, { capture: true });
  }

  StopWaiting() {
    for (const type of gestures) document.removeEventListener(type, this.Unlock, { capture: true });
  }

  Make() {
    this.context = new this.Context();
    this.started = new Promise((resolve) => { this.Started = resolve; });
    this.context.addEventListener('statechange', () => this.StateChanged());
    this.loaded = this.Load();
  }

  async Load() {
    try {
      const files = await this.Fetch();
      if (!files) return;
      [this.buffers.chime, ...this.buffers.ticks] = await Promise.all(files.map((data) => this.context.decodeAudioData(data.slice(0))));
    } catch {
      this.buffers = { chime: null, ticks: [] };
    }
  }

  StateChanged() {
    if (this.closed) return;
    if (this.running) {
      const began = !this.ran;
      this.ran = true;
      this.StopWaiting();
      clearTimeout(this.verdict);
      // Its word goes once the chime can be heard, its files decoded.
      this.loaded.then(() => {
        if (!this.running || this.closed) return;
        this.Tell('');
        if (began) this.Began();
      });
      this.Started();
      return;
    }
    if (!this.ran) return;
    this.ran = false;
    this.started = new Promise((resolve) => { this.Started = resolve; });
    this.Lost();
    this.WaitForGesture();
  }

  // Within a gesture, as browsers ask. `pending` settles once the sound runs
  // and its files are decoded, or once the page has said why it does not.
  Resume() {
    if (this.closed) return;
    if (!this.context) this.Make();
    let refused = false;
    const attempt = this.context.resume().catch((error) => { refused = error?.name === 'NotAllowedError'; });
    if (this.running) this.StateChanged();
    clearTimeout(this.verdict);
    const judged = new Promise((resolve) => {
      this.verdict = setTimeout(resolve, startWait);
      attempt.then(() => { if (refused || this.Blocked()) resolve(); });
    }).then(() => {
      if (this.closed || this.running) return;
      this.Tell(refused || this.Blocked() ? this.texts.soundBlocked : this.texts.soundSilent);
    });
    const pending = (async () => {
      await Promise.race([this.started.then(() => this.loaded), judged]);
      if (this.pending === pending) this.pending = null;
    })();
    this.pending = pending;
  }

  // Only the browser can say that it stops the sound.
  Blocked() {
    return navigator.getAutoplayPolicy?.(this.context) === 'disallowed';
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
    return this.running && this.buffers.ticks.length === this.tickCount;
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
    this.closed = true;
    this.StopWaiting();
    clearTimeout(this.verdict);
    if (this.context) this.context.close();
    this.context = null;
  }
}
