// What the engines' tests run beside: the built site on a loopback server of
// their own (stopped to take the page offline), an X display of their own for
// an engine that needs one, and a sound server whose only sink plays into
// nothing, for an engine that starts no audio without a device.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

export const Has = (program) => spawnSync('sh', ['-c', `command -v ${program}`], { stdio: 'ignore' }).status === 0;

export async function Poll(Check, what, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await Check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
}

const Exited = (child) => new Promise((resolve) => {
  if (child.exitCode !== null || child.signalCode !== null) resolve();
  else child.once('exit', resolve);
});

// A port that is free now, so that two runs on one machine do not meet.
export function FreePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

export class SiteServer {
  constructor(site, port) {
    this.site = site;
    this.port = port;
    this.base = `http://127.0.0.1:${port}/`;
  }

  async Start() {
    this.child = spawn('/usr/bin/python3', ['-m', 'http.server', String(this.port), '--bind', '127.0.0.1',
      '--directory', this.site], { stdio: 'ignore' });
    await Poll(() => fetch(this.base).then((r) => r.ok, () => false), `the site's server on port ${this.port}`);
  }

  async Stop() {
    if (!this.child) return;
    this.child.kill();
    await Exited(this.child);
    this.child = null;
  }
}

// An Xvfb that picks its own free display and tells it on a pipe.
export async function StartDisplay() {
  const child = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp', '-noreset'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const display = await new Promise((resolve, reject) => {
    let said = '';
    child.stdio[3].on('data', (chunk) => {
      said += chunk;
      if (said.includes('\n')) resolve(`:${said.trim()}`);
    });
    child.once('exit', () => reject(new Error('Xvfb did not start')));
  });
  return { display, Stop: async () => { child.kill(); await Exited(child); } };
}

// PulseAudio in a runtime directory of its own; null where it is missing.
export async function StartSound() {
  if (!Has('pulseaudio')) return null;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mirelka-engines-'));
  const env = { ...process.env, XDG_RUNTIME_DIR: path.join(dir, 'run'), HOME: path.join(dir, 'home') };
  fs.mkdirSync(env.XDG_RUNTIME_DIR, { mode: 0o700 });
  fs.mkdirSync(env.HOME);
  spawnSync('pulseaudio', ['--daemonize=yes', '--exit-idle-time=-1', '-n', '--load=module-null-sink sink_name=test',
    '--load=module-native-protocol-unix auth-anonymous=1'], { env, stdio: 'ignore' });
  const pidFile = path.join(env.XDG_RUNTIME_DIR, 'pulse', 'pid');
  const pid = Number(await Poll(() => fs.existsSync(pidFile) && fs.readFileSync(pidFile, 'utf8').trim(), 'PulseAudio', 5000)
    .catch(() => 0));
  const Stop = async () => {
    if (pid) {
      try {
        process.kill(pid);
        await Poll(() => { try { process.kill(pid, 0); return false; } catch { return true; } }, 'PulseAudio to end', 5000);
      } catch { /* already gone */ }
    }
    fs.rmSync(dir, { recursive: true, force: true });
  };
  if (!pid) {
    await Stop();
    return null;
  }
  return { env: { XDG_RUNTIME_DIR: env.XDG_RUNTIME_DIR }, Stop };
}
