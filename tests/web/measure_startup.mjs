// SPDX-License-Identifier: GPL-3.0-or-later
// How long the page takes to show the game, load after load, in Debian's headless Chromium:
// each load in a fresh browser context (nothing cached, as a player's first visit), timed from
// the navigation's start. Prints one line a load and the medians.
// With LINK, over an emulated network link of that many Mbit/s (20 ms each way).
//   node measure_startup.mjs PAGE_FOLDER [LOADS] [LINK]
import { resolve } from 'node:path';
import { openPageHost } from './page_host.mjs';

const pageFolder = resolve(process.argv[2]);
const loads = Number(process.argv[3] || 7);
const link = Number(process.argv[4] || 0);

// As a desktop browser on a player's first visit: the page is silent until a key or click.
const host = await openPageHost(pageFolder,
  { browserArgs: ['--autoplay-policy=document-user-activation-required'] });
const { browser, origin } = host;

// The moments of one load, in milliseconds from the navigation's start.
async function measure() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1000, height: 760 });
  if (link) {
    const session = await page.createCDPSession();
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', { offline: false, latency: 20,
      downloadThroughput: link * 1e6 / 8, uploadThroughput: link * 1e6 / 8 });
  }
  await page.evaluateOnNewDocument(() => {
    // The first picture put on the canvas, and the first one that is not all black (the menu
    // fades in from black).
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
      const now = performance.now();
      if (window.firstFrameAt === undefined) window.firstFrameAt = now;
      if (window.firstPictureAt === undefined) {
        const data = image.data;
        for (let i = 0; i < data.length; i += 4 * 97) {
          if (data[i] | data[i + 1] | data[i + 2]) {
            window.firstPictureAt = now;
            break;
          }
        }
      }
      return put.call(this, image, ...rest);
    };
  });
  await page.goto(origin + '/tidewolf.html?lang=fr', { waitUntil: 'load' });
  await page.waitForFunction(() => window.firstPictureAt !== undefined,
    { timeout: 60000, polling: 20 });
  const moments = await page.evaluate(() => {
    const fetched = (name) => {
      const entry = performance.getEntriesByType('resource')
        .find((e) => new URL(e.name).pathname.endsWith(name));
      return entry ? entry.responseEnd : NaN;
    };
    const mark = (name) => {
      const entry = performance.getEntriesByName(name)[0];
      return entry ? entry.startTime : NaN;
    };
    return {
      load: performance.getEntriesByType('navigation')[0].loadEventEnd,
      wasm: fetched('.wasm'),
      data: fetched('.data'),
      files: mark('tidewolf-files-ready'),
      main: mark('tidewolf-main'),
      frame: window.firstFrameAt,
      picture: window.firstPictureAt,
    };
  });
  await context.close();
  return moments;
}

const order = ['load', 'wasm', 'data', 'files', 'main', 'frame', 'picture'];
const rows = [];
try {
  for (let i = 0; i < loads; i += 1) {
    const moments = await measure();
    rows.push(moments);
    console.log(order.map((key) => `${key} ${Math.round(moments[key])}`).join('  '));
  }
} finally {
  await host.close();
}
const median = (values) => {
  const sorted = values.filter((v) => !Number.isNaN(v)).sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor((sorted.length - 1) / 2)] : NaN;
};
console.log('median ' + order.map((key) => `${key} ${Math.round(median(rows.map((r) => r[key])))}`)
  .join('  '));
console.log('(ms from the navigation\'s start: load = the page\'s load event, wasm/data = ' +
  'fetched, files = data and wasm ready, main = the game starts, frame = first picture on ' +
  'the canvas, picture = first one not all black)');
