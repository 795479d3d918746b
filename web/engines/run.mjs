// The page's main rows in Debian's Firefox ESR and WebKitGTK, headless, from
// a loopback server of the built site; an engine that is not installed is
// skipped, and said so. Usage: node --test engines/run.mjs (from web/).
import { after, before, describe, test } from 'node:test';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import globalSetup from '../tests/global_setup.mjs';
import { Firefox } from './firefox.mjs';
import { SiteServer } from './machine.mjs';
import { WebKit } from './webkit.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
process.env.MIRELKA_SITE ||= path.join(here, '..', '..', 'build', 'web', 'site');
globalSetup();
// The answers are read once the desktop's tool has written them.
const { rows } = await import('./rows.mjs');

const port = Number(process.env.MIRELKA_TEST_PORT || 8391);
const server = new SiteServer(process.env.MIRELKA_SITE, port + 1);
const viewport = { width: 800, height: 640 };

before(() => server.Start());
after(() => server.Stop());

for (const Engine of [Firefox, WebKit]) {
  const missing = Engine.Missing();
  if (missing) console.log(`Skipped: the page in ${Engine.label} (${missing})`);
  describe(Engine.label, { skip: missing || false }, () => {
    let engine = null;
    before(async () => { engine = await Engine.Launch({ port: port + 2, viewport }); });
    after(() => engine?.Close());
    for (const row of rows) {
      const fault = row.faults?.[Engine.key];
      test(row.name, { timeout: 60000, todo: fault ? `known fault: ${fault}` : false }, () => row.Run(engine, server.base, server));
    }
  });
}
