// axe-core finds nothing wrong with the page.
import { test, expect } from '@playwright/test';
import AxeBuilder from '@axe-core/playwright';
import { OpenPage } from './page.mjs';

test('an axe-core audit finds no violations', async ({ page }) => {
  await OpenPage(page);
  const results = await new AxeBuilder({ page }).analyze();
  expect(results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`)).toEqual([]);
  expect(results.passes.length).toBeGreaterThan(10);
});
