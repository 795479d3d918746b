// F1's help and the exit button, as the desktop's explorer asks for them.
import { test, expect } from '@playwright/test';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { axesPixels, readouts, Translation } from './expected.mjs';
import { CanvasPixels, OpenPage } from './page.mjs';

const version = fs.readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'CMakeLists.txt'), 'utf8')
  .match(/project\(mirelka VERSION ([0-9.]+)/)[1];

for (const locale of ['ja-JP', 'en-US']) {
  test.describe(`in ${locale}`, () => {
    test.use({ locale });

    test('F1 opens the help in the page\'s language with the version, laid out as written; Return or Escape closes it', async ({ page }) => {
      await OpenPage(page);
      const { Help, Page } = Translation();
      // The page's own help: its keys and its password file, not the desktop's command and Ctrl+Q.
      const [title, message] = [Object.keys(Help).find((s) => s.includes('について')), Object.keys(Page).find((s) => s.includes('%1'))];
      const english = locale.startsWith('en');
      await page.locator('#graph').focus();
      await page.keyboard.press('F1');
      const help = page.getByRole('dialog');
      await expect(help.locator('h2')).toHaveText(english ? Help[title] : title);
      const shown = await help.locator('p').textContent();
      expect(shown).toBe((english ? Page[message] : message).replace('%1', version));
      expect(shown).toContain('set-password.html');
      expect(shown).toContain('mirelka-source.tar.gz');
      expect(shown).not.toMatch(/sudo|Ctrl\+Q/);
      // What the screen shows keeps the text's runs of spaces, which set its items apart.
      expect(await help.locator('p').innerText()).toBe(shown);
      // Return closes it, though the text holds a link before the buttons.
      await expect(help.getByRole('button').last()).toBeFocused();
      await page.keyboard.press('Enter');
      await expect(help).toHaveCount(0);
      expect(new URL(page.url()).pathname).toBe('/');
      await page.keyboard.press('F1');
      await expect(help).toHaveCount(1);
      await page.keyboard.press('Escape');
      await expect(help).toHaveCount(0);
    });

    // The focus the help gives back on closing leaves the probe and the readouts as they were.
    for (const how of ['mouse', 'keyboard']) {
      test(`the help closed over the graph the ${how} had leaves what it showed`, async ({ page }) => {
        await OpenPage(page);
        const on = readouts.find((r) => r.onCurve && Number.isInteger(r.column));
        if (how === 'mouse') {
          const box = await page.locator('#graph').boundingBox();
          await page.mouse.click(box.x + on.column, box.y + on.row);
        } else {
          await page.keyboard.press('Tab');
          await expect(page.locator('#graph')).toBeFocused();
          await page.keyboard.press('Shift+ArrowRight');
        }
        const Shown = () => page.evaluate(() => ({ probe: document.querySelector('.probe')?.checkVisibility() ?? false,
          at: document.querySelector('.probe')?.style.left, x: document.getElementById('position1_0').textContent }));
        const before = await Shown();
        expect(before.probe).toBe(how === 'keyboard');
        await page.keyboard.press('F1');
        await expect(page.getByRole('dialog')).toHaveCount(1);
        await page.keyboard.press('Escape');
        await expect(page.getByRole('dialog')).toHaveCount(0);
        await expect(page.locator('#graph')).toBeFocused();
        expect(await Shown()).toEqual(before);
      });
    }

    test('the exit button ends the session: the drawing cleared, the page inert, and it says so', async ({ page }) => {
      await OpenPage(page);
      const box = await page.locator('#graph').boundingBox();
      const on = readouts.find((r) => r.onCurve && Number.isInteger(r.column));
      await page.mouse.click(box.x + on.column, box.y + on.row);
      expect((await CanvasPixels(page)).bytes.equals(axesPixels(1))).toBe(false);
      await page.locator('#Command1').click();
      const ended = Object.keys(Translation().Page).find((s) => s.startsWith('終了しました'));
      await expect(page.locator('#status')).toContainText(locale.startsWith('en') ? Translation().Page[ended] : ended);
      const shown = await CanvasPixels(page);
      expect(shown.bytes.every((byte) => byte === 255)).toBe(true);
      expect(await page.evaluate(() => ['graph', 'Command1', 'Command2', 'funcOption0']
        .map((id) => document.getElementById(id).closest('[inert]') !== null))).toEqual([true, true, true, true]);
      // Nothing of the window answers any more; the page's own button starts again.
      await page.mouse.move(box.x + 10, box.y + 10);
      await expect(page.locator('#position1_0')).toHaveText(on.texts[0]);
      await page.locator('#status button').click();
      await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
      expect((await CanvasPixels(page)).bytes.equals(axesPixels(1))).toBe(true);
    });
  });
}

// Whoever serves the page serves object code, and offers its source so: the
// help links an archive of the files the site was built from, in one folder.
test('the help links the program\'s source, every tracked file of the checkout it was built from', async ({ page }) => {
  await OpenPage(page);
  await page.keyboard.press('F1');
  const link = page.getByRole('dialog').getByRole('link', { name: 'mirelka-source.tar.gz' });
  await expect(link).toHaveAttribute('href', 'mirelka-source.tar.gz');
  const served = Buffer.from(await (await page.request.get(new URL(await link.getAttribute('href'), page.url()).href)).body());
  expect(served.equals(fs.readFileSync(path.join(process.env.MIRELKA_SITE, 'mirelka-source.tar.gz')))).toBe(true);
  const held = execFileSync('tar', ['--list', '--gzip'], { input: served, encoding: 'utf8' }).trim().split('\n');
  const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
  const checkout = execFileSync('git', ['-C', root, 'ls-files'], { encoding: 'utf8' })
    .trim().split('\n').filter((file) => fs.existsSync(path.join(root, file)));
  expect(held.sort()).toEqual(checkout.map((file) => `mirelka-${version}/${file}`).sort());
  expect(held).toContain(`mirelka-${version}/web/package-lock.json`);
});

// As on the desktop, whose window takes no keys while a modal dialog is up: F1
// stacks no second help, and Ctrl+Q ends nothing under a dialog whose closing
// would then give the focus to a window gone inert.
for (const [opened, key] of [['help', 'F1'], ['help', 'Control+q'], ['prompt', 'F1'], ['prompt', 'Control+q']]) {
  test(`${key} in the ${opened} does nothing, and the dialog gives the focus back`, async ({ page }) => {
    await OpenPage(page);
    const opener = opened === 'help' ? page.locator('#graph') : page.locator('#Command2');
    await opener.focus();
    await page.keyboard.press(opened === 'help' ? 'F1' : 'Enter');
    const dialog = page.locator('dialog[open]');
    await expect(dialog).toHaveCount(1);
    await page.keyboard.press(key);
    await page.keyboard.press('Escape');
    await expect(dialog).toHaveCount(0);
    await expect(opener).toBeFocused();
    await expect(page.locator('#status button')).toHaveCount(0);
    await expect(page.locator('[inert]')).toHaveCount(0);
  });
}
