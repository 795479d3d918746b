// The desktop core's answers, from its own build: the readouts and pixels the
// native tool prints, and a password digest the desktop program writes.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export default function globalSetup() {
  const here = path.dirname(fileURLToPath(import.meta.url));
  const native = process.env.MIRELKA_NATIVE_BIN || path.join(here, '..', '..', 'build', 'default', 'bin');
  const out = path.join(here, '..', '..', 'build', 'web', 'expected');
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  execFileSync(path.join(native, 'web_expected'), [out]);
  execFileSync(path.join(native, 'mirelka'), ['--set-password', path.join(out, 'show-graph-password')],
    { input: '6.28\n6.28\n', stdio: ['pipe', 'ignore', 'pipe'] });
  process.env.MIRELKA_EXPECTED = out;
  process.env.MIRELKA_TEST_CORE ||= path.join(here, '..', '..', 'build', 'web', 'bin', 'mirelka_test_core.js');
}
