// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's browser tests share: pages opened and watched, the game's frames waited
// for, its canvas read, keys and clicks given.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

// A browser test's checks: each says PASS or FAIL as it comes; `noProblems` checks that no
// page said anything wrong (printing what they said); `end` prints the count and exits with it.
export function testChecks() {
  let passed = 0;
  let failed = 0;
  const check = (name, ok, detail = '') => {
    if (ok) passed += 1;
    else failed += 1;
    console.log(`${ok ? 'PASS' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  };
  const noProblems = (problems) => {
    for (const [, list] of problems) {
      for (const problem of list) console.log('  ' + problem);
    }
    check('no page or console error', [...problems.values()].every((list) => list.length === 0));
  };
  const end = () => {
    console.log(`${passed} passed, ${failed} failed`);
    process.exit(failed === 0 ? 0 : 1);
  };
  return { check, noProblems, end };
}

// Opens pages of the served game in the host's browser, keeping everything each page says
// wrong (`problems`, by page) and writing the canvas's pictures into `shotFolder`.
export function pageOpener({ browser, origin }, shotFolder) {
  const problems = new Map();
  // Counts the frames the game shows and when the first one came, before the page's own
  // scripts. `size` is the view's, `touch` makes it a phone's.
  // `link` emulates a network link of that many Mbit/s; `waitUntil` is the navigation's;
  // `worker` lets the page's service worker answer its requests; `graphicsProcessor` false
  // shows the page the browser's WebGL as it is, drawn by the processor.
  async function open(address, { beforeStart, intercept, size = { width: 1000, height: 760 },
    ratio = 1, touch = false, link = 0, waitUntil = 'load', worker = false,
    graphicsProcessor = true } = {}) {
    const page = await browser.newPage();
    // The page's service worker would answer from its store what a test holds back or
    // changes: it serves only the pages that test it.
    await page.setBypassServiceWorker(!worker);
    if (intercept) {
      await page.setRequestInterception(true);
      page.on('request', intercept);
    }
    await page.setViewport({ ...size, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch });
    // A screen the size of the page, as full screen on a real one: the browser's own headless
    // screen is 800 x 600 whatever the window.
    const session = await page.createCDPSession();
    await session.send('Emulation.setDeviceMetricsOverride', { ...size,
      deviceScaleFactor: ratio, mobile: touch, screenWidth: size.width, screenHeight: size.height });
    if (touch) {
      await session.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    }
    if (link) {
      await session.send('Network.enable');
      await session.send('Network.emulateNetworkConditions', { offline: false, latency: 20,
        downloadThroughput: link * 1e6 / 8, uploadThroughput: link * 1e6 / 8 });
    }
    if (beforeStart) await page.evaluateOnNewDocument(beforeStart);
    // The page leaves WebGL drawn by the processor to SDL's copy, and this browser has no
    // other (SwiftShader, without a graphics processor): unless told otherwise, the tests take
    // it for a graphics processor's.
    if (graphicsProcessor) {
      await page.evaluateOnNewDocument(() => {
        const getParameter = WebGLRenderingContext.prototype.getParameter;
        const kRenderer = 0x9246;
        WebGLRenderingContext.prototype.getParameter = function (name) {
          const value = getParameter.call(this, name);
          return name === kRenderer ? String(value).replace(/SwiftShader/g, 'Test GPU') : value;
        };
      });
    }
    const list = [];
    problems.set(page, list);
    page.on('pageerror', (error) => list.push('page error: ' + error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') list.push('console error: ' + message.text());
    });
    page.on('requestfailed', (request) => list.push('request failed: ' + request.url()));
    await page.evaluateOnNewDocument(() => {
      window.shownFrames = 0;
      // A frame is shown by WebGL's drawing or, without WebGL, by SDL's copy of its pixels.
      const count = (prototype, name) => {
        const call = prototype[name];
        prototype[name] = function (...args) {
          if (window.shownFrames++ === 0) window.firstFrameAt = performance.now();
          return call.apply(this, args);
        };
      };
      count(CanvasRenderingContext2D.prototype, 'putImageData');
      count(WebGLRenderingContext.prototype, 'drawArrays');
    });
    await page.goto(origin + address, { waitUntil });
    return page;
  }
  // The canvas's own pixels as a PNG (a screenshot of the element may catch it between frames).
  async function canvasShot(page, name) {
    const url = await page.evaluate(() => document.getElementById('canvas').toDataURL('image/png'));
    writeFileSync(join(shotFolder, name + '.png'), Buffer.from(url.split(',')[1], 'base64'));
  }
  return { open, problems, canvasShot };
}
// The game's frames, shown or not (an unchanged picture is not drawn again).
export const frames = (page) => page.evaluate(() => Module.tidewolf ? Module.tidewolf.turns : 0);
export async function waitFrames(page, count, timeout = 20000) {
  const start = await frames(page);
  await page.waitForFunction((n) => Module.tidewolf && Module.tidewolf.turns >= n,
    { timeout, polling: 50 }, start + count);
}
export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
// The canvas as RGBA bytes, through a copy: a WebGL canvas has no 2D context to read.
export const pixels = (page) => page.evaluate(() => {
  const canvas = document.getElementById('canvas');
  const copy = new OffscreenCanvas(canvas.width, canvas.height).getContext('2d');
  copy.drawImage(canvas, 0, 0);
  const data = copy.getImageData(0, 0, canvas.width, canvas.height).data;
  return { width: canvas.width, height: canvas.height, data: Array.from(data) };
});
export function differing(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) count += 1;
  }
  return count;
}
export async function press(page, key, holdMs = 60) {
  await page.keyboard.down(key);
  await sleep(holdMs);
  await page.keyboard.up(key);
}
export async function clickCanvas(page, x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.move(box.x + x, box.y + y);
  await sleep(80);
  await page.mouse.down();
  await sleep(40);
  await page.mouse.up();
}
// A picture of the simulator's, as RGBA bytes.
export const simulatorPicture = (page, address) => page.evaluate(async (source) => {
  const image = new Image();
  image.src = source;
  await image.decode();
  const canvas = new OffscreenCanvas(image.width, image.height);
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  return Array.from(context.getImageData(0, 0, image.width, image.height).data);
}, address);
export const savedFile = (page, name) => page.evaluate((file) => {
  const path = Module.tidewolf.saves + '/' + file;
  return FS.analyzePath(path).exists ? FS.readFile(path, { encoding: 'utf8' }) : null;
}, name);
export const synced = (page) => page.evaluate(() => new Promise((done) => Module.tidewolf.whenSynced(done)));
// Where the submarine is: the middle row of its yellow hull at the left of the sea.
export function submarineRow(shown) {
  let rows = 0;
  let count = 0;
  for (let y = 80; y < shown.height; y += 1) {
    for (let x = 0; x < 160; x += 1) {
      const at = (y * shown.width + x) * 4;
      if (shown.data[at] > 200 && shown.data[at + 1] > 140 && shown.data[at + 2] < 90) {
        rows += y;
        count += 1;
      }
    }
  }
  return count > 50 ? rows / count : NaN;
}
// A browser without WebGL: the canvas gives no WebGL context (set before the page's scripts).
export function withoutWebGL() {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
    return /webgl/i.test(type) ? null : getContext.call(this, type, ...rest);
  };
}
// Whether the canvas draws the game's frame with WebGL.
export const drawsWithWebGL = (page) => page.evaluate(() => Boolean(Module.tidewolfCanvas &&
  Module.tidewolfCanvas.drawsIndices));
// A standard-mapping gamepad of the test's own, there before the game starts: the page sees it
// through navigator.getGamepads() and a gamepadconnected event, as a plugged-in pad.
export function fakeGamepad() {
  const pad = { id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true,
    mapping: 'standard', timestamp: performance.now(), axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
  window.testPad = {
    pad,
    // axes: the four stick axes (-1..1); held: the standard buttons' numbers held down.
    set(axes, held) {
      pad.axes = axes.slice();
      pad.buttons.forEach((button, i) => {
        button.pressed = button.touched = held.includes(i);
        button.value = button.pressed ? 1 : 0;
      });
      pad.timestamp = performance.now();
    },
  };
  navigator.getGamepads = () => [pad, null, null, null];
  window.addEventListener('load', () => {
    const event = new Event('gamepadconnected');
    event.gamepad = pad;
    window.dispatchEvent(event);
  });
}
