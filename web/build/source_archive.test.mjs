// The source archive holds what the tree was built from and nothing a build made.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { SourceFiles, WriteSourceArchive } from './source_archive.mjs';

// A tree with a source file of the site's build tools beside what building makes.
function Tree() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'mirelka-source-'));
  const files = { 'CMakeLists.txt': 'project(mirelka VERSION 1.2.3 LANGUAGES CXX)\n', 'web/build/build.mjs': '', 'curves/curve.h': '',
    'build/web/site/app.js': '', 'web/node_modules/esbuild/package.json': '', 'web/test-results/last.json': '' };
  for (const [file, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(root, file)), { recursive: true });
    fs.writeFileSync(path.join(root, file), text);
  }
  return root;
}

test('outside a checkout: the tree as unpacked, without what building made, in one versioned folder', () => {
  const root = Tree();
  try {
    assert.deepEqual(SourceFiles(root).sort(), ['CMakeLists.txt', 'curves/curve.h', 'web/build/build.mjs']);
    WriteSourceArchive(root, path.join(root, 'build', 'source.tar.gz'));
    assert.deepEqual(execFileSync('tar', ['--list', '--file', path.join(root, 'build', 'source.tar.gz')], { encoding: 'utf8' })
      .trim().split('\n'), ['mirelka-1.2.3/CMakeLists.txt', 'mirelka-1.2.3/curves/curve.h', 'mirelka-1.2.3/web/build/build.mjs']);
  } finally {
    fs.rmSync(root, { recursive: true, force: true });
  }
});

test('in a checkout: its tracked files as they stand, not the stray ones', () => {
  const root = Tree();
  try {
    const Git = (...args) => execFileSync('git', ['-C', root, ...args], { stdio: 'ignore' });
    Git('init', '-q');
    Git('add', 'CMakeLists.txt', 'curves/curve.h');
    fs.writeFileSync(path.join(root, 'notes.txt'), 'a developer\'s own');
    assert.deepEqual(SourceFiles(root).sort(), ['CMakeLists.txt', 'curves/curve.h']);
    // A tree unpacked inside someone's checkout is not one.
    fs.mkdirSync(path.join(root, 'unpacked', 'curves'), { recursive: true });
    fs.writeFileSync(path.join(root, 'unpacked', 'curves', 'curve.h'), '');
    assert.deepEqual(SourceFiles(path.join(root, 'unpacked')), ['curves/curve.h']);
  } finally {
    fs.rmSync(root, { recursive: true, force: true });
  }
});
