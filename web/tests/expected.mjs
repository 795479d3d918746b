// The desktop core's answers that global_setup.mjs left for the tests.
import fs from 'node:fs';
import path from 'node:path';

const dir = process.env.MIRELKA_EXPECTED;

const answers = JSON.parse(fs.readFileSync(path.join(dir, 'readouts.json'), 'utf8'));
export const { readouts, sides } = answers;
export const axesPixels = (ratio) => fs.readFileSync(path.join(dir, `axes-${ratio}.rgba`));
export const passwordSetting = () => fs.readFileSync(path.join(dir, 'show-graph-password'), 'utf8');

// The built site's files, as paths relative to its root.
export function SiteFiles() {
  return fs.readdirSync(process.env.MIRELKA_SITE, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => path.relative(process.env.MIRELKA_SITE, path.join(entry.parentPath, entry.name)).split(path.sep).join('/'));
}
