// The page shows its texts in the shipped font, which holds every glyph it needs.
import { test, expect } from '@playwright/test';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { Curves, TestCore, Translation } from './expected.mjs';
import { OpenPage } from './page.mjs';

// The code points of the shipped font, read by Debian's fontTools.
function FontCodePoints() {
  const font = path.join(process.env.MIRELKA_SITE, 'fonts', 'ipagp-subset.woff2');
  const script = 'import sys, json; from fontTools.ttLib import TTFont; print(json.dumps(sorted(TTFont(sys.argv[1]).getBestCmap())))';
  return new Set(JSON.parse(execFileSync('/usr/bin/python3', ['-c', script, font], { encoding: 'utf8' })));
}

test('the font is loaded and holds every character the page shows or may show', async ({ page }) => {
  await OpenPage(page);
  const shown = await page.evaluate(async () => {
    await document.fonts.ready;
    const faces = [...document.fonts].filter((face) => face.family.replace(/"/g, '') === 'Mirelka Gothic Subset');
    return { loaded: faces.map((face) => face.status), text: document.body.innerText };
  });
  const core = await TestCore();
  shown.text += (await Curves()).map((curve) => curve.caption).join('') +
    [Infinity, -Infinity, NaN].map((value) => core.FormatReadout(value)).join('');
  expect(shown.loaded).toEqual(['loaded']);
  const inFont = FontCodePoints();
  // And every text the page may show later, in either language: notices, help, the page's own words.
  const later = Object.values(Translation()).flatMap((texts) => Object.entries(texts).flat()).join('');
  const missing = [...new Set(shown.text + later)].filter((c) => c.trim() !== '' && !inFont.has(c.codePointAt(0)));
  expect(missing).toEqual([]);
});
