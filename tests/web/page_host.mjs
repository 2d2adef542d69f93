// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's browser checks share: the page's folder served on this machine only, and
// Debian's Chromium started headless on a profile of its own; `close` ends both,
// `stopServer` the server alone.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

// The folder is served by the project's own server (scripts/serve-web, found from the current
// folder, the project's top) on a free port of this machine only.
export async function openPageHost(pageFolder, { browserArgs = [] } = {}) {
  const server = spawn('python3', [join(process.cwd(), 'scripts/serve-web'), pageFolder, '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const origin = await new Promise((found, fail) => {
    let said = '';
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const address = /http:\/\/127\.0\.0\.1:\d+/.exec(said);
      if (address) found(address[0]);
    });
    server.on('exit', (code) => fail(new Error(`scripts/serve-web ended (${code})`)));
  });
  const profile = mkdtempSync(join(tmpdir(), 'tidewolf-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    // WebGL drawn by the processor (SwiftShader), as the browser would without a graphics
    // device; asked for by name, since the browser no longer falls back on it by itself.
    args: ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      ...browserArgs],
  });
  return {
    browser,
    origin,
    // The network gone: the page's server ends, the browser stays.
    stopServer() {
      server.kill();
    },
    async close() {
      await browser.close();
      server.kill();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
