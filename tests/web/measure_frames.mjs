// SPDX-License-Identifier: GPL-3.0-or-later
// How the game's frames follow the display's in Debian's headless Chromium, and what the page
// costs: for SECONDS of play (a quick start, the submarine firing), how many of the display's
// frames got no new game frame, one or more, and the page's share of a core (the browser's own
// count of its main thread's work).
//   node measure_frames.mjs PAGE_FOLDER [SECONDS]
import { resolve } from 'node:path';
import { openPageHost } from './page_host.mjs';
import { clickCanvas, pageOpener, sleep } from './page_tools.mjs';

const pageFolder = resolve(process.argv[2]);
const seconds = Number(process.argv[3] || 60);
const host = await openPageHost(pageFolder);
try {
  const page = await pageOpener(host, '/tmp').open('/tidewolf.html?lang=fr');
  await page.waitForFunction(() => Module.tidewolf && Module.tidewolf.turns > 10, { polling: 50 });
  await clickCanvas(page, 20, 580);
  await clickCanvas(page, 440, 320);
  await sleep(4000);
  await page.keyboard.down('w');
  await page.evaluate(() => {
    window.perDisplayFrame = new Map();
    let last = Module.tidewolf.turns;
    const count = () => {
      const now = Module.tidewolf.turns;
      const made = Math.min(now - last, 3);
      window.perDisplayFrame.set(made, (window.perDisplayFrame.get(made) || 0) + 1);
      last = now;
      requestAnimationFrame(count);
    };
    requestAnimationFrame(count);
  });
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const busy = async () => (await session.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const busyFrom = await busy();
  const from = Date.now();
  await sleep(seconds * 1000);
  const share = (await busy() - busyFrom) / ((Date.now() - from) / 1000);
  await page.keyboard.up('w');
  const counts = await page.evaluate(() => Object.fromEntries(window.perDisplayFrame));
  const total = Object.values(counts).reduce((a, b) => a + b, 0);
  const percent = (n) => `${(100 * (counts[n] || 0) / total).toFixed(1)} %`;
  console.log(`${total} display frames in ${seconds} s: no game frame ${percent(0)}, one ` +
    `${percent(1)}, two ${percent(2)}, three or more ${percent(3)}`);
  console.log(`the page's main thread busy ${(100 * share).toFixed(1)} % of the time`);
} finally {
  await host.close();
}
