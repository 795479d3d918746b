// A school's web server as the deployment tests need it: copies of the built
// site under sub-folders, served as Debian's servers serve static files
// (Last-Modified, no Cache-Control, 304 for an unchanged file), and a way to
// publish the next build over a copy.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { WriteServiceWorker } from '../build/service_worker.mjs';
import { FreePort } from '../engines/machine.mjs';

const site = process.env.MIRELKA_SITE;
const template = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'site', 'sw.js');
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.css': 'text/css', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.wav': 'audio/wav', '.woff2': 'font/woff2' };

// A port of the test's own, free when asked for, so that tests side by side do not meet.
export const TestPort = FreePort;

// The text files every build marks, so that a test can tell whose a file is.
export const markedFiles = ['app.js', 'mirelka_core.js', 'password_worker.js', 'translations/en.json'];

// A build of the site in `folder` (under `root`), as `build` names it: the
// built site with each marked file carrying the name, and its own sw.js. Its
// files' times are `daysOld` days back, so that a browser's heuristic keeps
// them fresh for days, as it would on a real server.
export function Publish(root, folder, build, daysOld) {
  const dir = path.join(root, folder);
  fs.mkdirSync(dir, { recursive: true });
  fs.cpSync(site, dir, { recursive: true });
  for (const file of markedFiles) {
    const full = path.join(dir, file);
    const text = fs.readFileSync(full, 'utf8');
    fs.writeFileSync(full, file.endsWith('.json')
      ? JSON.stringify({ ...JSON.parse(text), build }) : `${text}\n;globalThis.mirelkaBuild = ${JSON.stringify(build)};\n`);
  }
  WriteServiceWorker(template, dir);
  const when = new Date(Date.now() - daysOld * 86400e3);
  for (const entry of fs.readdirSync(dir, { recursive: true })) fs.utimesSync(path.join(dir, entry), when, when);
}

// Serves `root` on `port`; `headers(urlPath)` adds headers of the test's choosing,
// and `answer(urlPath, response)` answers itself where it returns true.
export async function SchoolServer(port, headers = () => ({}), answer = () => false) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'mirelka-school-'));
  const served = [];
  const server = http.createServer((request, response) => {
    const urlPath = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    served.push(urlPath);
    if (answer(urlPath, response)) return undefined;
    let file = path.join(root, urlPath);
    if (!file.startsWith(root)) return response.writeHead(403).end();
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    if (!fs.existsSync(file)) return response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not Found');
    const modified = fs.statSync(file).mtime;
    modified.setMilliseconds(0);
    const since = Date.parse(request.headers['if-modified-since'] ?? '');
    const head = { 'Last-Modified': modified.toUTCString(), ...headers(urlPath) };
    if (since >= modified.getTime()) return response.writeHead(304, head).end();
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream', ...head });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return {
    root,
    served,
    url: (urlPath) => `http://127.0.0.1:${port}${urlPath}`,
    close: async () => {
      server.closeAllConnections();
      await new Promise((resolve) => server.close(resolve));
      fs.rmSync(root, { recursive: true, force: true });
    },
  };
}

// Which build each marked file of the page's site answers with, as the page fetches it.
export const BuildsSeen = (page) => page.evaluate(async (files) => {
  const seen = {};
  for (const file of files) {
    const text = await (await fetch(file)).text();
    seen[file] = file.endsWith('.json') ? JSON.parse(text).build : /mirelkaBuild = "(\w+)"/.exec(text)?.[1];
  }
  return { running: globalThis.mirelkaBuild, ...seen };
}, markedFiles);
