// axe-core finds nothing wrong with the working page: at rest, explored by
// the keyboard with the tone on and a red disc drawn, with each dialogue open.
import { test, expect } from '@playwright/test';
import AxeBuilder from '@axe-core/playwright';
import { OpenPage } from './page.mjs';

async function Audit(page, when) {
  const results = await new AxeBuilder({ page }).analyze();
  expect(results.violations.map((v) => `${when}: ${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`)).toEqual([]);
  expect(results.passes.length).toBeGreaterThan(10);
}

for (const locale of ['ja-JP', 'en-US']) {
  test.describe(`in ${locale}`, () => {
    test.use({ locale, serviceWorkers: 'block' });

    test('an axe-core audit of the working page finds no violations', async ({ page }) => {
      await OpenPage(page);
      await expect(page.getByRole('radiogroup', { name: locale === 'ja-JP' ? '曲線' : 'Curves', exact: true })).toHaveCount(1);
      await Audit(page, 'at rest');
      await page.locator('#graph').focus();
      for (const key of ['t', 'Shift+ArrowRight', 'Space', 'ArrowUp']) await page.keyboard.press(key);
      await page.mouse.move(100, 100);
      await Audit(page, 'explored');
      await page.keyboard.press('F1');
      await Audit(page, 'the help');
      await page.keyboard.press('Escape');
      await page.route('**/show-graph-password', (route) => route.fulfill({ status: 500 }));
      await page.locator('#Command2').click();
      await expect(page.getByRole('dialog')).toBeVisible();
      await Audit(page, 'the notice');
      await page.keyboard.press('Escape');
      await page.unroute('**/show-graph-password');
      await page.locator('#Command2').click();
      await expect(page.locator('dialog#PasswordPrompt')).toBeVisible();
      await Audit(page, 'the prompt');
      await page.keyboard.press('Escape');
      await page.locator('#Command1').click();
      await Audit(page, 'ended');
    });
  });
}

// The browser's own accessibility tree, as a screen reader is given it.
async function Descriptions(page, ids) {
  const cdp = await page.context().newCDPSession(page);
  const { root } = await cdp.send('DOM.getDocument');
  const described = {};
  for (const id of ids) {
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: `#${id}` });
    const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
    described[id] = nodes[0].description?.value ?? '';
  }
  await cdp.detach();
  return described;
}

test('the readout frames are described to a screen reader with the explorer\'s words as the pointer moves', async ({ page }) => {
  await OpenPage(page);
  const ids = ['Frame2', 'Frame3_0', 'Frame3_1', 'Frame4'];
  const box = await page.locator('#graph').boundingBox();
  let last = null;
  for (const [x, y] of [[100, 100], [300, 200]]) {
    await page.mouse.move(box.x + x, box.y + y);
    const words = await page.evaluate((ids) => Object.fromEntries(ids.map((id) => [id,
      document.getElementById(document.getElementById(id).getAttribute('aria-describedby')).textContent])), ids);
    await expect.poll(() => Descriptions(page, ids)).toEqual(words);
    expect(words.Frame2).toContain(await page.locator('#position1_0').textContent());
    expect(words).not.toEqual(last);
    last = words;
  }
});
