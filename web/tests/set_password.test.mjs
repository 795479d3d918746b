// The page that makes the teacher's password file without the desktop
// program: the same checks and digest as `mirelka --set-password`, a file the
// page then takes, and the way there from the page's help.
import { test, expect } from '@playwright/test';
import fs from 'node:fs';
import { axesPixels, Translation } from './expected.mjs';
import { CanvasPixels, OpenPage } from './page.mjs';

test.use({ serviceWorkers: 'block' });

async function Make(page, first, second) {
  await page.locator('#first').fill(first);
  await page.locator('#second').fill(second);
  await page.locator('#make').click();
}

for (const locale of ['ja-JP', 'en-US']) {
  test(`in ${locale}, entries the desktop would refuse are refused with their reason`, async ({ page }) => {
    await page.goto(`/set-password.html?lang=${locale.slice(0, 2)}`);
    await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
    const texts = Translation().PasswordPage;
    const Say = (source) => (locale.startsWith('en') ? texts[source] : source);
    await expect(page.locator('#make')).toHaveText(Say('ファイルを作る'));
    for (const [first, second, said] of [['6.28', '6.29', '2 回の入力が違います。'], ['', '', '空のパスワードは使えません。'],
      ['x'.repeat(4097), 'x'.repeat(4097), 'パスワードは 4096 バイトまでです。'],
      // 2049 characters of two bytes each: past the limit in bytes, not in characters.
      ['é'.repeat(2049), 'é'.repeat(2049), 'パスワードは 4096 バイトまでです。']]) {
      await Make(page, first, second);
      await expect(page.locator('#said')).toHaveText(Say(said));
    }
    const notText = await page.evaluate(() => {
      document.getElementById('first').value = 'a\ud800';
      document.getElementById('second').value = 'a\ud800';
      document.getElementById('make').click();
      return document.getElementById('said').textContent;
    });
    expect(notText).toBe(Say('パスワードに使えない文字があります。'));
  });
}

test('an engine older than isWellFormed makes the file, and refuses what is not text', async ({ page }) => {
  await page.addInitScript(() => { delete String.prototype.isWellFormed; });
  await page.goto('/set-password.html?lang=en');
  await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
  const saved = page.waitForEvent('download');
  await Make(page, '6.28', '6.28');
  expect((await saved).suggestedFilename()).toBe('show-graph-password');
  // Set in the page: a half pair typed through the protocol would arrive replaced.
  await page.evaluate(() => {
    for (const id of ['first', 'second']) document.getElementById(id).value = 'a\ud800';
    document.getElementById('make').click();
  });
  await expect(page.locator('#said')).toHaveText(Translation().PasswordPage['パスワードに使えない文字があります。']);
});

test('the file it saves holds the desktop\'s kind of digest, and the page then takes that password', async ({ page }) => {
  await page.goto('/set-password.html?lang=en');
  await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
  const saved = page.waitForEvent('download');
  await Make(page, '円周率 3.14', '円周率 3.14');
  const download = await saved;
  expect(download.suggestedFilename()).toBe('show-graph-password');
  const file = fs.readFileSync(await download.path(), 'utf8');
  expect(file).toMatch(/^# [^\n]*\n# [^\n]*\nshowGraphPassword = \$argon2id\$v=19\$m=65536,t=2,p=1\$[A-Za-z0-9+/]{22}\$[A-Za-z0-9+/]{43}\n$/);
  await expect(page.locator('#said')).toHaveText(Translation().PasswordPage[Object.keys(Translation().PasswordPage)
    .find((source) => source.startsWith('show-graph-password ファイルを保存しました'))]);

  await page.route('**/show-graph-password', (route) => route.fulfill({ body: file }));
  await OpenPage(page);
  // The help names the page that made it, as a link.
  await page.keyboard.press('F1');
  await expect(page.getByRole('dialog').getByRole('link', { name: 'set-password.html' })).toHaveAttribute('href', 'set-password.html');
  await page.keyboard.press('Escape');
  await page.locator('#Command2').click();
  await page.locator('dialog#PasswordPrompt input').fill('円周率 3.14');
  await page.keyboard.press('Enter');
  await expect.poll(async () => (await CanvasPixels(page)).bytes.equals(axesPixels(1)), { timeout: 10000 }).toBe(false);
});
