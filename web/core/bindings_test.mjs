// What the bindings hand the page, checked in node against the core's own
// results: the readout, the catalogue, the surface's pixels, the digest and the
// language, through the tests' module; and that the shipped module has none
// of what only the tests ask for.
// Usage: node bindings_test.mjs TEST_CORE_JS SHIPPED_CORE_JS
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import path from 'node:path';

const [testCore, shippedCore] = process.argv.slice(2).map((file) => createRequire(import.meta.url)(path.resolve(file)));
const core = await testCore();
const shipped = await shippedCore();

for (const name of ['ReadPointer', 'Curve', 'FormatReadout', 'RasterSurface', 'HeapInUse', 'curveCount'])
  assert.equal(shipped[name], undefined, `the shipped core exports ${name}`);
assert.equal(typeof shipped.Page, 'function');

const circle = core.ReadPointer(0, 0.6, -0.8);
assert.deepEqual(circle.texts, ['0.60', '0.80', '1.00', '0.30', '-1.00', '1.30']);
assert.equal(circle.left, '1.00');
assert.equal(circle.right, '1.00');
assert.equal(circle.onCurve, true);
assert.equal(core.ReadPointer(0, -1, -1).onCurve, false);
assert.equal(core.FormatReadout(2.675), '2.67');

assert.equal(core.curveCount, 14);
for (let i = 0; i < core.curveCount; ++i) {
  const c = core.Curve(i);
  assert.ok(c.caption.length > 0 && c.spoken.length > 0, `curve ${i}`);
  assert.ok(c.caption.startsWith(c.leftSide), `curve ${i}: ${c.caption}`);
  assert.ok(c.axisExtent > 0);
}

for (const ratio of [1, 2]) {
  const surface = new core.RasterSurface(430, 430, ratio);
  assert.equal(surface.width, 430 * ratio);
  surface.DrawAxes(0);
  const pixels = surface.Pixels();
  assert.equal(pixels.length, surface.width * surface.height * 4);
  const origin = ((215 * ratio) * surface.width + 215 * ratio) * 4;
  assert.deepEqual([...pixels.subarray(origin, origin + 4)], [0, 0, 0, 255], 'the axes cross at the origin');
  assert.deepEqual([...pixels.subarray(0, 4)], [255, 255, 255, 255]);
  const user = surface.ToUser(215, 215);
  assert.ok(Math.abs(user.x) < 1e-12 && Math.abs(user.y) < 1e-12);
  surface.TakeDamage();
  surface.Circle(0, 0, 0.1, { red: 255, green: 0, blue: 0 }, { red: 255, green: 0, blue: 0 });
  const damage = surface.TakeDamage();
  assert.ok(damage.left < 215 && damage.right > 215, JSON.stringify(damage));
  const after = surface.Pixels();
  assert.deepEqual([...after.subarray(origin, origin + 4)], [255, 0, 0, 255], 'a red disc');
  surface.delete();
}

const good = '$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNo';
assert.deepEqual(core.PasswordDigest(`# comment\nshowGraphPassword = ${good}\n`), { digest: good, fault: '' });
assert.equal(core.PasswordDigest('nothing here').digest, null);
assert.equal(core.PasswordDigest('nothing here').fault, 'has no showGraphPassword line');
assert.match(core.PasswordDigest('showGraphPassword = $argon2id$v=19$m=999999999,t=9,p=1$c2FsdA$aGFzaA').fault,
  /more than a check may cost/);
// The show-graph click reads the settings file once: the digest it hands the
// page's worker, and the notice where there is none or the worker cannot decode it.
const notices = [];
const answers = { ToneAvailable: () => false, ChimeLength: () => 0, ShowNotice: (title, message) => notices.push(message) };
const front = new Proxy({}, { get: (_, name) => answers[name] ?? (() => {}) });
const page = new shipped.Page(front, {}, 1);
page.ShowGraphAt(430);
page.Load();
// The frames whose descriptions the page's speech sets are the form's captioned ones.
const form = page.Form(1);
assert.deepEqual(form.readoutFrames, form.controls.filter((c) => c.kind === 'Frame' && c.text !== '').map((c) => c.slot));
assert.equal(page.PasswordFetched(`showGraphPassword = ${good}\n`, ''), good);
assert.equal(page.ShowGraphClicked(true), true);
assert.deepEqual(notices, []);
for (const [contents, fault, decodes, why] of [
  [`showGraphPassword = ${good}\n`, '', false, 'show-graph-password: showGraphPassword is not an Argon2id digest'],
  ['nothing here', '', true, 'show-graph-password: has no showGraphPassword line'],
  ['', 'cannot be fetched: HTTP 404', true, 'show-graph-password: cannot be fetched: HTTP 404'],
]) {
  const digest = page.PasswordFetched(contents, fault);
  assert.equal(page.ShowGraphClicked(digest === '' || decodes), false, why);
  assert.ok(notices.pop().includes(`\n\n${why}\n\n`), why);
}
assert.equal(page.PasswordFetched(`showGraphPassword = ${good}\n`, ''), good, 'a mended setting counts at once');
assert.equal(page.ShowGraphClicked(true), true);
page.delete();

assert.equal(core.PageLanguage('', ['en-GB', 'ja']), 'en');
assert.equal(core.PageLanguage('', ['en-US']), 'en');
assert.equal(core.PageLanguage('', ['de-DE', 'ja-JP', 'en']), 'ja');
assert.equal(core.PageLanguage('', ['fr', 'de']), 'ja');
assert.equal(core.PageLanguage('', []), 'ja');
assert.equal(core.PageLanguage('ja', ['en-US']), 'ja');
assert.equal(core.PageLanguage('en', ['ja']), 'en');
assert.equal(core.PageLanguage('xx', ['en']), 'en');
assert.equal(core.PageLanguage('', ['pt-BR', 'en']), 'en');
assert.equal(core.originalLanguage, 'ja');
console.log('bindings: all checks passed');
