// Debian's WebKitGTK: its MiniBrowser in automation mode through
// WebKitWebDriver and selenium-webdriver, on the X display it is given.
import { Builder, Key, Origin } from 'selenium-webdriver';
import { spawn } from 'node:child_process';
import { Has, Poll, StartDisplay, StartSound } from './machine.mjs';

const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const keys = { Tab: Key.TAB, Enter: Key.ENTER, Escape: Key.ESCAPE, F1: Key.F1, Home: Key.HOME, ArrowLeft: Key.ARROW_LEFT,
  ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, ' ': Key.SPACE };

export class WebKit {
  static label = 'WebKitGTK';
  static key = 'webkit';

  static Missing() {
    if (!Has('WebKitWebDriver') || !Has(miniBrowser)) return 'webkit2gtk-driver is not installed';
    return Has('Xvfb') ? null : 'Xvfb is not installed';
  }

  // On an X display of its own, with a sound device of its own.
  static async Launch({ port, viewport }) {
    const display = await StartDisplay();
    const sound = await StartSound();
    // No accessibility bus: the engine would wait on one that nobody runs.
    const env = { ...process.env, ...(sound?.env || {}), DISPLAY: display.display, NO_AT_BRIDGE: '1', GTK_A11Y: 'none' };
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: 'ignore' });
    const url = `http://127.0.0.1:${port}`;
    try {
      await Poll(() => fetch(`${url}/status`).then((r) => r.ok, () => false), 'WebKitWebDriver');
      const session = await new Builder().usingServer(url).withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
      }).build();
      const engine = new WebKit(display, sound, driver, session);
      await engine.FitViewport(viewport);
      return engine;
    } catch (error) {
      driver.kill();
      await display.Stop();
      await sound?.Stop();
      throw error;
    }
  }

  constructor(display, sound, driver, session) {
    this.display = display;
    this.sound = sound;
    this.driver = driver;
    this.session = session;
  }

  // The window sized so that the page's own viewport is the one asked for.
  async FitViewport({ width, height }) {
    const window = this.session.manage().window();
    await window.setRect({ width, height });
    const inner = await this.session.executeScript('return [innerWidth, innerHeight]');
    await window.setRect({ width: 2 * width - inner[0], height: 2 * height - inner[1] });
  }

  async Open(url) {
    await this.session.get(url);
  }

  async Reload() {
    await this.session.navigate().refresh();
  }

  async TabOpen() {
    return (await this.session.getAllWindowHandles()).length > 0;
  }

  // The function runs in the page with its arguments, and its promise is awaited there.
  async Evaluate(Function, ...args) {
    const answer = await this.session.executeAsyncScript(`const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${Function}).apply(null, Array.from(arguments).slice(0, -1)))
        .then((value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`, ...args);
    if (answer.error) throw new Error(answer.error);
    return answer.value;
  }

  async Move(x, y) {
    await this.session.actions({ async: true }).move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT,
      duration: 0 }).perform();
  }

  // Moved there first: in one chain with the press, the driver sends the press without the move.
  async Click(x, y) {
    await this.Move(x, y);
    await this.session.actions({ async: true }).press().release().perform();
  }

  async Press(key, { shift = false } = {}) {
    const actions = this.session.actions({ async: true });
    if (shift) actions.keyDown(Key.SHIFT);
    actions.sendKeys(keys[key] || key);
    if (shift) actions.keyUp(Key.SHIFT);
    await actions.perform();
  }

  async Type(text) {
    await this.session.actions({ async: true }).sendKeys(text).perform();
  }

  async Close() {
    await this.session.quit().catch(() => {});
    this.driver.kill();
    await this.display.Stop();
    await this.sound?.Stop();
  }
}
