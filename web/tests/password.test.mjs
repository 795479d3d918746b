// The page's password check takes the digest the desktop program writes.
import { test, expect } from '@playwright/test';
import { TestCore, passwordSetting } from './expected.mjs';
import { OpenPage } from './page.mjs';

test('the desktop\'s digest lets the right password through and no other', async ({ page }) => {
  await OpenPage(page);
  const { digest, fault } = (await TestCore()).PasswordDigest(passwordSetting());
  expect(fault).toBe('');
  const answers = await page.evaluate(async (digest) => {
    const worker = new Worker('password_worker.js', { type: 'module' });
    const check = (entry) => new Promise((resolve) => {
      worker.addEventListener('message', (event) => resolve(event.data), { once: true });
      worker.postMessage({ digest, entry });
    });
    const answers = {};
    for (const entry of ['6.28', '6.29', '', '6.28 ']) answers[entry] = await check(entry);
    return answers;
  }, digest);
  expect(answers).toEqual({ '6.28': { match: true }, '6.29': { match: false }, '': { match: false },
    '6.28 ': { match: false } });
});

test('a broken digest has the desktop\'s reason', async () => {
  const { fault } = (await TestCore()).PasswordDigest('showGraphPassword = 6.28\n');
  expect(fault).toBe('showGraphPassword is not an Argon2id digest');
});
