// The service worker of a built site: the list of the files it keeps, each with its
// SHA-256, and a version that changes with any of them.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { sourceArchive } from './source_archive.mjs';

// The program's source is offered online; no learner's device needs it offline.
const unkept = new Set(['sw.js', sourceArchive]);

const Files = (root) => fs.readdirSync(root, { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile() && !(entry.parentPath === root && unkept.has(entry.name)))
  .map((entry) => path.relative(root, path.join(entry.parentPath, entry.name)).split(path.sep).join('/'))
  .sort();

const Sha256 = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');

// Writes sw.js into `siteDir` from the template `template`; the number of files it keeps.
export function WriteServiceWorker(template, siteDir) {
  const files = Files(siteDir).map((file) => [file, Sha256(fs.readFileSync(path.join(siteDir, file)))]);
  // The folder's own address answers with index.html.
  const list = [['./', files.find(([file]) => file === 'index.html')[1]], ...files];
  const worker = fs.readFileSync(template, 'utf8')
    .replace('@VERSION@', Sha256(JSON.stringify(list)).slice(0, 16))
    .replace('@FILES@', JSON.stringify(list));
  fs.writeFileSync(path.join(siteDir, 'sw.js'), worker);
  return list.length;
}
