// What a browser offers to install: the manifest in the page's language, with
// a description, a maskable icon and screenshots of the sizes it names.
import { test, expect } from '@playwright/test';
import { OpenPage } from './page.mjs';
import { Publish, SchoolServer, TestPort } from './school_server.mjs';

for (const locale of ['ja-JP', 'en-US']) {
  test(`in ${locale}, the page names a manifest in its own language, whose images are as it says`, async ({ page }) => {
    await OpenPage(page, `/?lang=${locale.slice(0, 2)}`);
    const { lang, manifest, images, description } = await page.evaluate(async () => {
      const href = document.querySelector('link[rel="manifest"]').href;
      const json = await (await fetch(href)).json();
      const Size = async (src) => {
        const bytes = new DataView(await (await fetch(new URL(src, href))).arrayBuffer());
        // A PNG's IHDR: its width and height, big-endian, at bytes 16 and 20.
        return `${bytes.getUint32(16)}x${bytes.getUint32(20)}`;
      };
      const pngs = [...json.icons, ...json.screenshots].filter((image) => image.type === 'image/png');
      return { lang: document.documentElement.lang, manifest: json,
        images: await Promise.all(pngs.map(async (image) => ({ named: image.sizes, is: await Size(image.src) }))),
        description: document.querySelector('meta[name="description"]').content };
    });
    expect(manifest.lang).toBe(lang);
    expect(lang).toBe(locale.slice(0, 2));
    expect(manifest.description).toMatch(locale.startsWith('ja') ? /平面曲線/ : /plane curves/);
    expect(description).toMatch(/平面曲線.*plane curves/);
    expect(manifest.icons.filter((icon) => icon.purpose === 'maskable').map((icon) => icon.sizes)).toEqual(['512x512']);
    expect(manifest.screenshots.map((shot) => shot.form_factor ?? 'narrow')).toEqual(['wide', 'narrow']);
    expect(manifest.screenshots.every((shot) => shot.label)).toBe(true);
    expect(images.length).toBe(5);
    for (const image of images) expect(image.is).toBe(image.named);
  });
}

// Two copies on one server (one per class, the old beside the new) install as
// two apps: the id a browser keys an installed app by lies within each copy's
// folder, in either language.
test('each copy on a server installs as an app of its own', async ({ browser }) => {
  const server = await SchoolServer(await TestPort());
  try {
    for (const folder of ['one', 'two']) {
      Publish(server.root, folder, 'A', 1);
      for (const language of ['ja', 'en']) {
        const context = await browser.newContext();
        const page = await context.newPage();
        await OpenPage(page, server.url(`/${folder}/?lang=${language}`));
        // The manifest as the browser reads it for installing, its id resolved.
        const cdp = await context.newCDPSession(page);
        const { manifest } = await cdp.send('Page.getAppManifest');
        expect(manifest.id.startsWith(server.url(`/${folder}/`)), manifest.id).toBe(true);
        await context.close();
      }
    }
  } finally {
    await server.close();
  }
});
