// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in Debian's headless Chromium: it starts and shows frames, its main menu is the
// simulator's, a quick start plays with the keys, a saved game outlives a reload, a second tab
// cannot tear the saves and the game's error box closes with Enter, and nothing goes wrong in
// the page or its console.
//   node page_test.mjs PAGE_FOLDER MENU_PNG ENGLISH_MENU_PNG SCREENSHOT_FOLDER
import { mkdtempSync, rmSync, readFileSync, mkdirSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';

const [pageFolder, menuPng, englishMenuPng, shotFolder] = process.argv.slice(2).map((p) => resolve(p));
mkdirSync(shotFolder, { recursive: true });
let passed = 0;
let failed = 0;
function check(name, ok, detail = '') {
  if (ok) passed += 1;
  else failed += 1;
  console.log(`${ok ? 'PASS' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

// The page and the simulator's picture, served on this machine only.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.png': 'image/png' };
const server = createServer((request, response) => {
  const path = new URL(request.url, 'http://x').pathname;
  const pictures = { '/menu.png': menuPng, '/menu-en.png': englishMenuPng };
  const file = pictures[path] || join(pageFolder, path);
  try {
    const body = readFileSync(file);
    response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
const origin = `http://127.0.0.1:${server.address().port}`;

const profile = mkdtempSync(join(tmpdir(), 'tidewolf-chromium-'));
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=user-gesture-required'],
});

// Everything a page says wrong, kept by page.
const problems = new Map();
// Counts the frames the game shows and when the first one came, before the page's own scripts.
async function open(address) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 760 });
  const list = [];
  problems.set(page, list);
  page.on('pageerror', (error) => list.push('page error: ' + error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') list.push('console error: ' + message.text());
  });
  page.on('requestfailed', (request) => list.push('request failed: ' + request.url()));
  await page.evaluateOnNewDocument(() => {
    window.shownFrames = 0;
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      if (window.shownFrames++ === 0) window.firstFrameAt = performance.now();
      return put.apply(this, args);
    };
  });
  await page.goto(origin + address, { waitUntil: 'load' });
  return page;
}
// The game's frames, shown or not (an unchanged picture is not drawn again).
const frames = (page) => page.evaluate(() => Module.tidewolf ? Module.tidewolf.turns : 0);
async function waitFrames(page, count, timeout = 20000) {
  const start = await frames(page);
  await page.waitForFunction((n) => Module.tidewolf && Module.tidewolf.turns >= n,
    { timeout, polling: 50 }, start + count);
}
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
// The canvas as RGBA bytes.
const pixels = (page) => page.evaluate(() => {
  const canvas = document.getElementById('canvas');
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  return { width: canvas.width, height: canvas.height, data: Array.from(data) };
});
function differing(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) count += 1;
  }
  return count;
}
// The canvas's own pixels as a PNG (a screenshot of the element may catch it between frames).
async function canvasShot(page, name) {
  const url = await page.evaluate(() => document.getElementById('canvas').toDataURL('image/png'));
  writeFileSync(join(shotFolder, name + '.png'), Buffer.from(url.split(',')[1], 'base64'));
}
async function press(page, key, holdMs = 60) {
  await page.keyboard.down(key);
  await sleep(holdMs);
  await page.keyboard.up(key);
}
async function clickCanvas(page, x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.move(box.x + x, box.y + y);
  await sleep(80);
  await page.mouse.down();
  await sleep(40);
  await page.mouse.up();
}
// A picture of the simulator's, as RGBA bytes.
const simulatorPicture = (page, address) => page.evaluate(async (source) => {
  const image = new Image();
  image.src = source;
  await image.decode();
  const canvas = new OffscreenCanvas(image.width, image.height);
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  return Array.from(context.getImageData(0, 0, image.width, image.height).data);
}, address);
const savedFile = (page, name) => page.evaluate((file) => {
  const path = Module.tidewolf.saves + '/' + file;
  return FS.analyzePath(path).exists ? FS.readFile(path, { encoding: 'utf8' }) : null;
}, name);
const synced = (page) => page.evaluate(() => new Promise((done) => Module.tidewolf.whenSynced(done)));

try {
  // Start-up: frames come, the first soon after the page's load.
  const page = await open('/tidewolf.html?lang=fr');
  await page.waitForFunction(() => window.shownFrames > 0, { timeout: 30000, polling: 20 });
  await waitFrames(page, 30);
  const started = await page.evaluate(() => ({
    load: performance.timing.loadEventEnd - performance.timing.navigationStart,
    files: Module.tidewolf.filesReadyAt,
    frame: window.firstFrameAt,
  }));
  console.log(`start-up: page loaded at ${Math.round(started.load)} ms, data and wasm ready at ` +
    `${Math.round(started.files)} ms, first frame at ${Math.round(started.frame)} ms ` +
    `(${Math.round(started.frame - started.load)} ms after load)`);
  check('frames are shown', (await frames(page)) >= 30);
  const rateStart = await frames(page);
  await sleep(2000);
  const rate = ((await frames(page)) - rateStart) / 2;
  console.log(`${rate} frames a second on the main menu`);
  check('the overlay asks for a click', await page.$eval('#overlay', (o) => !o.hidden &&
    o.textContent === 'Cliquer pour commencer'));

  // The first click only takes the overlay away; the menu is the simulator's picture.
  await clickCanvas(page, 20, 580);
  await waitFrames(page, 10);
  check('the overlay is gone after a click', await page.$eval('#overlay', (o) => o.hidden));
  const menu = await pixels(page);
  const expected = await simulatorPicture(page, '/menu.png');
  const menuDifference = differing(menu.data, expected);
  check('the main menu is the simulator\'s', menu.width === 800 && menu.height === 600 &&
    menuDifference === 0, `${menuDifference} pixels differ`);
  await canvasShot(page, 'menu');

  // Keys the game reads leave the page where it is.
  await press(page, 'Space');
  await press(page, 'ArrowDown');
  check('game keys do not scroll the page', await page.evaluate(() => window.scrollY === 0));

  // A quick start, then play with the keys.
  await clickCanvas(page, 440, 320);
  await sleep(3800);
  const beforePlay = await pixels(page);
  await page.keyboard.down('w');
  await page.keyboard.down('ArrowUp');
  await sleep(700);
  await page.keyboard.up('ArrowUp');
  await sleep(700);
  await page.keyboard.up('w');
  const afterPlay = await pixels(page);
  check('play answers the keys', differing(beforePlay.data, afterPlay.data) > 1000);
  await canvasShot(page, 'play');

  // Save the running game under a title of its own, then reload.
  await press(page, 'F3');
  await waitFrames(page, 10);
  await canvasShot(page, 'slots');
  for (const key of ['KeyW', 'KeyE', 'KeyB']) {
    await press(page, key, 80);
    await sleep(150);
  }
  await sleep(300);
  await press(page, 'Enter', 40);
  await waitFrames(page, 10);
  await synced(page);
  const saved = await savedFile(page, 'Partie.txt');
  await canvasShot(page, 'saved');
  check('the save is written', saved !== null && /web\r?\n/i.test(saved),
    JSON.stringify(saved && saved.split(/\r?\n/).filter((line) => /[a-z]/i.test(line) &&
      !/^(True|False|Facile|Moyen|Difficile)$/.test(line))));
  await page.reload({ waitUntil: 'load' });
  await waitFrames(page, 20);
  const reloaded = await savedFile(page, 'Partie.txt');
  check('the saved game outlives a reload', reloaded === saved);

  // A second tab reads but never writes: its save is refused in the game's error box, which
  // Enter closes; the first tab's file is untouched.
  const second = await open('/tidewolf.html?lang=fr');
  await second.bringToFront();
  await second.waitForFunction(() => window.shownFrames > 0, { timeout: 30000, polling: 50 });
  await waitFrames(second, 20);
  check('the second tab says it saves nothing',
    (await second.$eval('#notice', (n) => n.textContent)).includes('autre onglet'));
  await clickCanvas(second, 20, 580);
  await clickCanvas(second, 440, 320);
  await sleep(3800);
  await press(second, 'F3');
  await sleep(600);
  const slots = await pixels(second);
  await canvasShot(second, 'second-slots');
  // The box waits for the player: the game's frames stop meanwhile.
  await press(second, 'Enter', 40);
  await sleep(600);
  const boxShown = await pixels(second);
  await canvasShot(second, 'error-box');
  check('a refused save shows the error box', differing(slots.data, boxShown.data) > 500);
  await press(second, 'Enter', 40);
  await sleep(600);
  const boxClosed = await pixels(second);
  await canvasShot(second, 'error-box-closed');
  check('Enter closes the error box', differing(boxShown.data, boxClosed.data) > 500 &&
    differing(slots.data, boxClosed.data) < differing(slots.data, boxShown.data));
  check('the second tab did not touch the saves', (await savedFile(page, 'Partie.txt')) === saved);
  await second.close();

  // English from the address.
  const english = await open('/tidewolf.html?lang=en');
  await waitFrames(english, 20);
  await clickCanvas(english, 20, 580);
  await waitFrames(english, 10);
  check('the English page says so', await english.$eval('#fullscreen',
    (b) => b.textContent.startsWith('Full screen')));
  const englishDifference = differing((await pixels(english)).data,
    await simulatorPicture(english, '/menu-en.png'));
  check('the English main menu is the simulator\'s', englishDifference === 0,
    `${englishDifference} pixels differ`);
  await canvasShot(english, 'menu-en');

  for (const [, list] of problems) {
    for (const problem of list) console.log('  ' + problem);
  }
  check('no page or console error', [...problems.values()].every((list) => list.length === 0));
} catch (error) {
  check('the test ran to its end', false, error.stack);
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
