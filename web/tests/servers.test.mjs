// The site on Debian's nginx and Apache with the settings it ships, as a
// school sets it up: under /mirelka/, beside the server's own rules and its
// compression, the teacher's password file put beside index.html, the next
// build unpacked over the folder, then offline.
import { test, expect } from '@playwright/test';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { axesPixels, passwordSetting } from './expected.mjs';
import { AudioTap, CanvasPixels, TapAudio } from './page.mjs';
import { BuildsSeen, Publish, TestPort } from './school_server.mjs';

const deploy = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'deploy');

// Each server in the foreground, its files all under `dir`, serving `dir`/www
// on `port` with the shipped settings: its program and its arguments.
const servers = [
  {
    name: 'nginx',
    program: '/usr/sbin/nginx',
    Configure(dir, port) {
      const temp = (name) => `${name}_temp_path ${path.join(dir, name)};`;
      fs.writeFileSync(path.join(dir, 'nginx.conf'), `daemon off;
pid ${path.join(dir, 'nginx.pid')};
error_log ${path.join(dir, 'error.log')};
events {}
http {
  include /etc/nginx/mime.types;
  default_type application/octet-stream;
  access_log off;
  gzip on;
  gzip_types text/css application/javascript application/wasm;
  ${['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi'].map(temp).join('\n  ')}
  server {
    listen 127.0.0.1:${port};
    root ${path.join(dir, 'www')};
    # The school's own rule for its other pages' files, which must not take the site's.
    location ~* \\.(js|css|png|wasm)$ {
      expires 30d;
    }
    include ${path.join(deploy, 'nginx.conf')};
  }
}
`);
      return ['-p', dir, '-e', path.join(dir, 'error.log'), '-c', path.join(dir, 'nginx.conf')];
    },
  },
  {
    name: 'Apache',
    program: '/usr/sbin/apache2',
    Configure(dir, port) {
      const modules = ['mpm_event', 'authz_core', 'mime', 'dir', 'headers', 'filter', 'deflate']
        .map((name) => `LoadModule ${name}_module /usr/lib/apache2/modules/mod_${name}.so`).join('\n');
      const www = path.join(dir, 'www');
      fs.writeFileSync(path.join(dir, 'apache.conf'), `ServerRoot ${dir}
ServerName 127.0.0.1
Listen 127.0.0.1:${port}
PidFile ${path.join(dir, 'apache.pid')}
ErrorLog ${path.join(dir, 'error.log')}
${modules}
${process.getuid() === 0 ? 'User nobody\nGroup nogroup' : ''}
TypesConfig /etc/mime.types
AddOutputFilterByType DEFLATE text/html text/css text/javascript application/javascript application/wasm
DirectoryIndex index.html
DocumentRoot ${www}
<Directory ${www}>
  Require all granted
</Directory>
Include ${path.join(deploy, 'apache.conf')}
`);
      return ['-f', path.join(dir, 'apache.conf'), '-DFOREGROUND'];
    },
  },
];

async function Start(server, dir, port) {
  const running = spawn(server.program, server.Configure(dir, port), { stdio: 'ignore' });
  const exited = new Promise((resolve) => running.on('exit', resolve));
  for (const deadline = Date.now() + 10000; Date.now() < deadline;) {
    try {
        await fetch(`http://127.0.0.1:${port}/mirelka/`);
        return { running, exited };
      } catch {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    }
    running.kill();
    throw new Error(`${server.name} did not start: ${fs.readFileSync(path.join(dir, 'error.log'), 'utf8')}`);
  }

  // A hand-over activates the next build and navigates once more: on a busy machine that takes seconds.
  const Ready = (page) => expect(page.locator('html')).toHaveAttribute('data-ready', 'true', { timeout: 15000 });

  async function ShowGraph(page, entry) {
    await page.locator('#Command2').click();
    await page.locator('dialog#PasswordPrompt input').fill(entry);
    await page.keyboard.press('Enter');
    await expect(page.locator('dialog#PasswordPrompt')).toHaveCount(0);
  }
  const Traced = async (page) => !(await CanvasPixels(page)).bytes.equals(axesPixels(1));

  for (const server of servers) {
    test(`on ${server.name} with the shipped settings: load, show-graph, the next build, offline`, async ({ page, context }) => {
      const missing = `Skipped: the site on ${server.name} (not installed; scripts/deps.sh --test installs it)`;
      if (!fs.existsSync(server.program)) console.log(missing);
      test.skip(!fs.existsSync(server.program), missing);
      const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mirelka-server-'));
      // The server's workers may run as another user, who must reach the site.
      fs.chmodSync(dir, 0o755);
      const www = path.join(dir, 'www');
      Publish(www, 'mirelka', 'A', 20);
      const port = await TestPort();
      const { running, exited } = await Start(server, dir, port);
      try {
      const url = `http://127.0.0.1:${port}/mirelka/`;
      await TapAudio(page);
      const headers = {};
      page.on('response', (response) => { headers[new URL(response.url()).pathname] = response.headers(); });
      await page.goto(url);
      await Ready(page);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      expect(headers['/mirelka/']['content-security-policy']).toBe("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'");
      expect(headers['/mirelka/']['cache-control']).toBe('no-cache');
      const types = await page.evaluate(async () => Object.fromEntries(await Promise.all(
        ['sw.js', 'mirelka_core.wasm', 'manifest.webmanifest'].map(async (file) => {
          const response = await fetch(file, { cache: 'no-store' });
          return [file, [response.headers.get('Content-Type'), response.headers.get('Cache-Control')]];
        }))));
      // Either name of JavaScript's type does (nginx's list has one, Debian's mime.types the other).
      expect(types['sw.js'][0]).toMatch(/^(application|text)\/javascript$/);
      expect({ ...types, 'sw.js': types['sw.js'][1] }).toEqual({ 'sw.js': 'no-cache',
        'mirelka_core.wasm': ['application/wasm', 'no-cache'], 'manifest.webmanifest': ['application/manifest+json', 'no-cache'] });
      // The program's source comes as it lies on disk, not unpacked by an encoding on the way.
      const source = await page.evaluate(async () => [...new Uint8Array(await (await fetch('mirelka-source.tar.gz')).arrayBuffer())]);
      expect(Buffer.from(source).equals(fs.readFileSync(path.join(www, 'mirelka', 'mirelka-source.tar.gz')))).toBe(true);
      // Asked again, as at each visit, an unchanged file is a 304, also sent compressed as Debian's servers do.
      const Again = async (file) => {
        const headers = { 'Accept-Encoding': 'gzip' };
        const first = await fetch(url + file, { headers });
        await first.arrayBuffer();
        if (first.headers.get('etag')) headers['If-None-Match'] = first.headers.get('etag');
        headers['If-Modified-Since'] = first.headers.get('last-modified');
        return [file, first.headers.get('content-encoding'), (await fetch(url + file, { headers })).status];
      };
      expect(await Promise.all(['', 'app.js', 'mirelka_core.wasm'].map(Again)))
        .toEqual([['', 'gzip', 304], ['app.js', 'gzip', 304], ['mirelka_core.wasm', 'gzip', 304]]);
      // No teacher's file yet: the shipped password.
      await ShowGraph(page, '4.13');
      await expect.poll(() => Traced(page), { timeout: 10000 }).toBe(true);

      // The teacher's file, then the next build unpacked over the folder, which keeps it.
      fs.writeFileSync(path.join(www, 'mirelka', 'show-graph-password'), passwordSetting());
      Publish(www, 'mirelka', 'B', 10);
      await page.reload();
      await Ready(page);
      await expect.poll(() => page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null),
        { timeout: 20000 }).toBe(true);
      await page.reload({ waitUntil: 'commit' });
      await Ready(page);
      expect((await BuildsSeen(page)).running).toBe('B');
      await ShowGraph(page, '6.28');
      await expect.poll(() => Traced(page), { timeout: 10000 }).toBe(true);

      await context.setOffline(true);
      await page.reload();
      await Ready(page);
      expect(Object.values(await BuildsSeen(page))).toEqual(['B', 'B', 'B', 'B', 'B']);
      // Offline, the teacher's digest kept from the server counts, not the shipped one: a beep.
      await ShowGraph(page, '4.13');
      await expect.poll(async () => (await AudioTap(page)).filter((sound) => sound.oscillator).length, { timeout: 10000 }).toBe(1);
      expect(await Traced(page)).toBe(false);
      await ShowGraph(page, '6.28');
      await expect.poll(() => Traced(page), { timeout: 10000 }).toBe(true);
    } finally {
      running.kill();
      await exited;
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });
}
