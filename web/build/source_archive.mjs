// The program's source as one archive, mirelka-VERSION/ inside, for the site
// to offer beside its object code.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

// Its name in the site, beside index.html, as the help names it.
export const sourceArchive = 'mirelka-source.tar.gz';

// What a build makes or fetches, outside a checkout.
const made = ['.git', 'build', 'web/node_modules', 'web/test-results'];

// The files of the source tree at `root`: a checkout's tracked files as they
// stand (a developer's stray files stay at home), or, outside one, the whole
// tree as unpacked but what building made.
export function SourceFiles(root) {
  const Git = (...args) => execFileSync('git', ['-C', root, ...args], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  let checkout = false;
  try {
    checkout = fs.realpathSync(Git('rev-parse', '--show-toplevel').trim()) === fs.realpathSync(root);
  } catch {
    // No git, or no checkout of its own.
  }
  if (checkout) return Git('ls-files', '-z').split('\0').filter((file) => file && fs.existsSync(path.join(root, file)));
  return fs.readdirSync(root, { recursive: true, withFileTypes: true }).filter((entry) => entry.isFile())
    .map((entry) => path.relative(root, path.join(entry.parentPath, entry.name)).split(path.sep).join('/'))
    .filter((file) => !made.some((dir) => file.startsWith(`${dir}/`)));
}

export function WriteSourceArchive(root, archive) {
  const version = fs.readFileSync(path.join(root, 'CMakeLists.txt'), 'utf8').match(/project\(mirelka VERSION ([0-9.]+)/)[1];
  execFileSync('tar', ['--create', '--file', archive, '--use-compress-program=gzip -n', '--sort=name',
    '--owner=0', '--group=0', '--numeric-owner', '--transform', `s,^,mirelka-${version}/,`, '--directory', root,
    '--null', '--files-from', '-'], { input: SourceFiles(root).join('\0') });
}
