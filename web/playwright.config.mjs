// The page in Debian's Chromium, headless, served from the built site as a
// school's web server would serve it.
import { defineConfig } from '@playwright/test';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { FreePort } from './engines/machine.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = process.env.MIRELKA_SITE || path.join(here, '..', 'build', 'web', 'site');
process.env.MIRELKA_SITE = site;
// A port that is free now unless one is given, so that two runs on one
// machine do not meet; kept in the environment for the workers, which load
// this file again.
if (!process.env.MIRELKA_TEST_PORT) process.env.MIRELKA_TEST_PORT = String(await FreePort());
const port = Number(process.env.MIRELKA_TEST_PORT);
const asRoot = process.getuid && process.getuid() === 0;

export default defineConfig({
  testDir: 'tests',
  testMatch: '*.test.mjs',
  globalSetup: './tests/global_setup.mjs',
  fullyParallel: true,
  workers: 4,
  reporter: [['list']],
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    headless: true,
    viewport: { width: 800, height: 640 },
    launchOptions: {
      executablePath: '/usr/bin/chromium',
      // Sound waits for a gesture, as in the browsers learners use; Chromium's
      // sandbox will not start as root.
      args: ['--autoplay-policy=document-user-activation-required', ...(asRoot ? ['--no-sandbox'] : [])],
    },
  },
  webServer: {
    command: `/usr/bin/python3 -m http.server ${port} --bind 127.0.0.1 --directory ${JSON.stringify(site)}`,
    url: `http://127.0.0.1:${port}/`,
    reuseExistingServer: false,
    stdout: 'ignore',
    stderr: 'ignore',
  },
});
