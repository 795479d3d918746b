// Debian's Firefox ESR, headless, through puppeteer-core over WebDriver BiDi
// (no geckodriver), one tab at a time.
import puppeteer from 'puppeteer-core';
import { Has, StartSound } from './machine.mjs';

const binary = '/usr/bin/firefox-esr';
const keyNames = { ' ': 'Space' };

export class Firefox {
  static label = 'Firefox ESR';
  static key = 'firefox';

  static Missing() {
    return Has(binary) ? null : 'firefox-esr is not installed';
  }

  // With a sound device of its own, without which it starts no audio.
  static async Launch({ viewport }) {
    const sound = await StartSound();
    try {
      const browser = await puppeteer.launch({
        browser: 'firefox', executablePath: binary, headless: true, protocol: 'webDriverBiDi',
        env: { ...process.env, ...(sound?.env || {}) },
      });
      return new Firefox(browser, sound, viewport);
    } catch (error) {
      await sound?.Stop();
      throw error;
    }
  }

  constructor(browser, sound, viewport) {
    this.browser = browser;
    this.sound = sound;
    this.viewport = viewport;
    this.page = null;
  }

  async Open(url) {
    await this.page?.close().catch(() => {});
    this.page = await this.browser.newPage();
    await this.page.setViewport(this.viewport);
    await this.page.goto(url);
  }

  async Reload() {
    await this.page.reload();
  }

  // Whether the tab the test opened is still there.
  async TabOpen() {
    return !this.page.isClosed() && (await this.browser.pages()).includes(this.page);
  }

  Evaluate(Function, ...args) {
    return this.page.evaluate(Function, ...args);
  }

  async Move(x, y) {
    await this.page.mouse.move(x, y);
  }

  async Click(x, y) {
    await this.page.mouse.click(x, y);
  }

  async Press(key, { shift = false } = {}) {
    if (shift) await this.page.keyboard.down('Shift');
    await this.page.keyboard.press(keyNames[key] || key);
    if (shift) await this.page.keyboard.up('Shift');
  }

  async Type(text) {
    await this.page.keyboard.type(text);
  }

  async Close() {
    await this.browser.close();
    await this.sound?.Stop();
  }
}
