// The page's main rows in Debian's Firefox ESR and WebKitGTK, headless, from
// a loopback server of the built site; an engine that is not installed is
// skipped, and said so. Usage: node --test engines/run.mjs (from web/).
import { after, before, describe, test } from 'node:test';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import globalSetup from '../tests/global_setup.mjs';
import { Firefox } from './firefox.mjs';
import { FreePort, SiteServer } from './machine.mjs';
import { WebKit } from './webkit.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
process.env.MIRELKA_SITE ||= path.join(here, '..', '..', 'build', 'web', 'site');
globalSetup();
// The answers are read once the desktop's tool has written them.
const { rows } = await import('./rows.mjs');

const server = new SiteServer(process.env.MIRELKA_SITE, await FreePort());
const viewport = { width: 800, height: 640 };

before(() => server.Start());
after(() => server.Stop());

for (const Engine of [Firefox, WebKit]) {
  const missing = Engine.Missing();
  if (missing) console.log(`Skipped: the page in ${Engine.label} (${missing})`);
  describe(Engine.label, { skip: missing || false }, () => {
    let engine = null;
    before(async () => { engine = await Engine.Launch({ port: await FreePort(), viewport }); });
    after(() => engine?.Close());
    for (const row of rows) test(row.name, { timeout: 60000 }, () => row.Run(engine, server.base, server));
  });
}
