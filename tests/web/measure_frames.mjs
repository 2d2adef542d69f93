// SPDX-License-Identifier: GPL-3.0-or-later
// How the game's frames follow the display's in Debian's headless Chromium, and what the page
// costs: for SECONDS of play (a quick start, the submarine firing), how many of the display's
// frames got no new game frame, one or more, the intervals between the game's frames, and the
// page's share of a core: its main thread's work (the browser's own count), its renderer
// process and the browser's graphics process (which draws WebGL, on the processor here).
// `sdl` measures the page without WebGL, drawn by SDL's copy of the pixels.
//   node measure_frames.mjs PAGE_FOLDER [SECONDS] [webgl|sdl]
import { resolve } from 'node:path';
import { openPageHost } from './page_host.mjs';
import { clickCanvas, drawsWithWebGL, pageOpener, sleep, withoutWebGL } from './page_tools.mjs';

const pageFolder = resolve(process.argv[2]);
const seconds = Number(process.argv[3] || 60);
const way = process.argv[4] || 'webgl';
const host = await openPageHost(pageFolder);
try {
  const page = await pageOpener(host, '/tmp').open('/tidewolf.html?lang=fr',
    { beforeStart: way === 'sdl' ? withoutWebGL : undefined });
  await page.waitForFunction(() => Module.tidewolf && Module.tidewolf.turns > 10, { polling: 50 });
  await clickCanvas(page, 20, 580);
  await clickCanvas(page, 440, 320);
  await sleep(4000);
  await page.keyboard.down('w');
  await page.evaluate(() => {
    window.perDisplayFrame = new Map();
    window.intervals = new Map();
    let last = Module.tidewolf.turns;
    const count = () => {
      const now = Module.tidewolf.turns;
      const made = Math.min(now - last, 3);
      window.perDisplayFrame.set(made, (window.perDisplayFrame.get(made) || 0) + 1);
      last = now;
      requestAnimationFrame(count);
    };
    requestAnimationFrame(count);
    // The time between two of the game's frames, by whole milliseconds.
    const turn = Module.tidewolf.turn;
    let before = 0;
    Module.tidewolf.turn = () => {
      const at = performance.now();
      if (before) {
        const ms = Math.round(at - before);
        window.intervals.set(ms, (window.intervals.get(ms) || 0) + 1);
      }
      before = at;
      turn();
    };
  });
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const busy = async () => (await session.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const browserSession = await host.browser.target().createCDPSession();
  const processes = async () => {
    const { processInfo } = await browserSession.send('SystemInfo.getProcessInfo');
    const byType = {};
    for (const { type, cpuTime } of processInfo) byType[type] = (byType[type] || 0) + cpuTime;
    return byType;
  };
  const busyFrom = await busy();
  const processesFrom = await processes();
  const from = Date.now();
  await sleep(seconds * 1000);
  const wall = (Date.now() - from) / 1000;
  const share = (await busy() - busyFrom) / wall;
  const processesTo = await processes();
  await page.keyboard.up('w');
  const webgl = await drawsWithWebGL(page);
  const counts = await page.evaluate(() => Object.fromEntries(window.perDisplayFrame));
  const intervals = await page.evaluate(() => [...window.intervals].sort((a, b) => a[0] - b[0]));
  const total = Object.values(counts).reduce((a, b) => a + b, 0);
  const percent = (n) => `${(100 * (counts[n] || 0) / total).toFixed(1)} %`;
  const frames = intervals.reduce((sum, [, n]) => sum + n, 0);
  const spread = intervals.filter(([, n]) => n / frames >= 0.001)
    .map(([ms, n]) => `${ms} ms ${(100 * n / frames).toFixed(1)} %`).join(', ');
  const core = (type) => (100 * ((processesTo[type] || 0) - (processesFrom[type] || 0)) / wall)
    .toFixed(1);
  console.log(`drawn ${webgl ? 'with WebGL' : 'by SDL\'s copy of the pixels'}`);
  console.log(`${total} display frames in ${seconds} s: no game frame ${percent(0)}, one ` +
    `${percent(1)}, two ${percent(2)}, three or more ${percent(3)}`);
  console.log(`${frames} intervals between game frames: ${spread} (each at least 0.1 %)`);
  console.log(`the page's main thread busy ${(100 * share).toFixed(1)} % of the time`);
  console.log(`the page's renderer process ${core('renderer')} % of a core, the browser's ` +
    `graphics process ${core('GPU')} %`);
} finally {
  await host.close();
}
