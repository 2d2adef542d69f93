// SPDX-License-Identifier: GPL-3.0-or-later
// The web page where players meet it first, in Debian's headless Chromium: the way back after
// Escape, full screen's own Escape and a stopped program; the picture on phones and large
// screens, and the touch controls; the loading on a slow link, and the files served compressed
// and kept by their contents; saves where storage is refused, missing or failing; a pad's
// first press, and a hidden tab; the game's frames on the display's; the manifest, and a second visit with the network gone;
// the letter grid typing a title by touch.
//   node device_test.mjs PAGE_FOLDER SCREENSHOT_FOLDER
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { openPageHost } from './page_host.mjs';
import { clickCanvas, differing, fakeGamepad, frames, pageOpener, pixels, press, savedFile,
  sleep, submarineRow, synced, waitFrames, testChecks } from './page_tools.mjs';

const [pageFolder, shotFolder] = process.argv.slice(2).map((p) => resolve(p));
mkdirSync(shotFolder, { recursive: true });
const { check, noProblems, end } = testChecks();

const host = await openPageHost(pageFolder, {
  browserArgs: ['--disable-quic', '--autoplay-policy=document-user-activation-required'],
});
const { open, problems, canvasShot } = pageOpener(host, shotFolder);
const overlayText = (page) => page.$eval('#overlay', (o) => (o.hidden ? '' : o.textContent));
const started = (page) => page.waitForFunction(() => Module.tidewolf && Module.tidewolf.turns > 10,
  { timeout: 30000, polling: 50 });
const screenShot = (page, name) => page.screenshot({ path: join(shotFolder, name + '.png') });
// Where the picture is in the view, and how it is drawn.
const layout = (page) => page.evaluate(() => {
  const box = document.getElementById('canvas').getBoundingClientRect();
  return { left: box.left, top: box.top, right: box.right, bottom: box.bottom,
    width: box.width, height: box.height, viewWidth: innerWidth, viewHeight: innerHeight,
    ratio: devicePixelRatio, smooth: document.getElementById('canvas').classList.contains('smooth'),
    touch: document.getElementById('touch') ? !document.getElementById('touch').hidden : false };
});
// The whole 4:3 picture in the view, centred across, its width whole device pixels.
function fitsTheView(box) {
  const ratio = box.width / box.height;
  return box.left >= 0 && box.top >= 0 && box.right <= box.viewWidth + 0.5 &&
    box.bottom <= box.viewHeight + 0.5 && Math.abs(ratio - 4 / 3) < 0.01 &&
    Number.isInteger(Math.round(box.width * box.ratio * 1000) / 1000) &&
    Math.abs(box.left - (box.viewWidth - box.right)) <= 1;
}
// A tap at a point of the game's 800 x 600 picture.
async function tapGame(page, x, y) {
  const box = await layout(page);
  await page.touchscreen.tap(box.left + x * box.width / 800, box.top + y * box.height / 600);
}
// A finger held on a touch control (its centre, moved by dx, dy) for `ms`.
async function holdControl(page, id, ms, dx = 0, dy = 0) {
  const box = await (await page.$('#' + id)).boundingBox();
  const x = box.x + box.width / 2;
  const y = box.y + box.height / 2;
  await page.touchscreen.touchStart(x, y);
  if (dx || dy) await page.touchscreen.touchMove(x + dx, y + dy);
  await sleep(ms);
  await page.touchscreen.touchEnd();
}

try {
  // Escape ends the game as in its window; the page then offers to play again, and a key
  // starts it afresh with the saves as they were.
  const page = await open('/tidewolf.html?lang=fr');
  await started(page);
  await clickCanvas(page, 20, 580);
  await waitFrames(page, 5);
  const save = 'une note\n';
  await page.evaluate((text) => {
    const path = Module.tidewolf.saves + '/note.txt';
    FS.mkdirTree(Module.tidewolf.saves);
    FS.writeFile(path + '.new', text);
    FS.rename(path + '.new', path);
  }, save);
  await synced(page);
  await press(page, 'Escape');
  await page.waitForFunction(() => !document.getElementById('overlay').hidden,
    { timeout: 10000, polling: 50 }).catch(() => {});
  check('Escape ends the game and the page offers to play again',
    (await overlayText(page)).includes('rejouer'), await overlayText(page));
  await screenShot(page, 'way-back');
  const again = page.waitForNavigation({ waitUntil: 'load', timeout: 15000 });
  await press(page, 'Space');
  await again;
  await started(page);
  check('a key plays again, with the saves as they were',
    (await savedFile(page, 'note.txt')) === save);

  // The browser's Escape out of full screen leaves full screen only.
  await clickCanvas(page, 20, 580);
  await page.click('#fullscreen');
  await page.waitForFunction(() => Boolean(document.fullscreenElement),
    { timeout: 3000, polling: 50 }).catch(() => {});
  const wasFull = await page.evaluate(() => Boolean(document.fullscreenElement));
  await press(page, 'Escape');
  await page.waitForFunction(() => !document.fullscreenElement, { timeout: 3000, polling: 50 })
    .catch(() => {});
  await sleep(1500);
  const turnsAfter = await frames(page);
  await waitFrames(page, 20).catch(() => {});
  const after = await page.evaluate(() => ({ full: Boolean(document.fullscreenElement),
    width: document.getElementById('canvas').width }));
  check('Escape in full screen leaves full screen and the game goes on', wasFull && !after.full &&
    after.width === 800 && (await overlayText(page)) === '' &&
    (await frames(page)) >= turnsAfter + 20, JSON.stringify({ wasFull, ...after }));

  // A program that stops on an error says what happened and offers the same way back.
  await page.evaluate(() => setTimeout(() => abort('a test stop')));
  await page.waitForFunction(() => !document.getElementById('overlay').hidden,
    { timeout: 5000, polling: 50 }).catch(() => {});
  const stoppedText = await overlayText(page);
  check('a stopped program is named on the page', stoppedText.includes('a test stop') &&
    stoppedText.includes('recommencer'), stoppedText);
  await screenShot(page, 'stopped');
  const restart = page.waitForNavigation({ waitUntil: 'load', timeout: 15000 });
  await page.click('#overlay');
  await restart;
  await started(page);
  check('a click starts it again', (await savedFile(page, 'note.txt')) === save);
  // The stop was the test's own.
  problems.set(page, problems.get(page).filter((p) => !p.includes('a test stop')));
  await page.close();

  // A slow link: the page counts the bytes and files as they come, and a click made meanwhile
  // is kept for the game.
  const slow = await open('/tidewolf.html?lang=fr', { link: 10, waitUntil: 'domcontentloaded' });
  const seen = new Set();
  let clicked = false;
  for (let wait = 0; wait < 600; wait += 1) {
    const now = await slow.evaluate(() => ({ text: document.getElementById('progress').textContent,
      frames: Module.tidewolf ? Module.tidewolf.turns : 0 }));
    if (now.frames > 0) break;
    if (now.text) seen.add(now.text);
    if (!clicked && /Mo reçus/.test(now.text)) {
      await screenShot(slow, 'loading');
      await slow.click('#overlay');
      clicked = true;
    }
    await sleep(50);
  }
  const counts = [...seen].filter((text) => /^\d+,\d Mo reçus, fichiers \d \/ 2$/.test(text));
  const megabytes = counts.map((text) => parseFloat(text.replace(',', '.')));
  check('the loading counts bytes and files', counts.length >= 2 &&
    megabytes.every((value, i) => i === 0 || value > megabytes[i - 1]) &&
    counts.some((text) => text.includes('fichiers 0')), JSON.stringify([...seen]));
  await started(slow);
  const afterLoad = await slow.evaluate(() => ({ veil: !document.getElementById('overlay').hidden,
    sound: Module.SDL2.audioContext.state }));
  check('a click during the loading is kept: the game starts unveiled, heard', clicked &&
    !afterLoad.veil && afterLoad.sound === 'running', JSON.stringify(afterLoad));
  const names = await slow.evaluate(() => self.tidewolfFiles);
  await slow.close();

  // Storage: the browser is asked to keep the saves at the first one, and its refusal is told
  // once; without IndexedDB, or where it fails, the game still starts and the page says that
  // the saves will not be kept.
  const writeSave = (tab, text) => tab.evaluate((content) => {
    const path = Module.tidewolf.saves + '/note.txt';
    FS.mkdirTree(Module.tidewolf.saves);
    FS.writeFile(path + '.new', content);
    FS.rename(path + '.new', path);
  }, text);
  const noticeText = (tab) => tab.$eval('#notice', (n) => n.textContent);
  const storageCases = [
    ['refused', () => {
      window.keepAsked = 0;
      navigator.storage.persisted = async () => false;
      navigator.storage.persist = async () => {
        window.keepAsked += 1;
        return false;
      };
    }, 'pas promis'],
    ['missing', () => {
      Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });
    }, 'ne garde rien'],
    ['failing', () => {
      IDBFactory.prototype.open = function () {
        const request = {};
        setTimeout(() => {
          request.error = new DOMException('The storage is blocked', 'UnknownError');
          if (request.onerror) request.onerror.call(request, { preventDefault() {} });
        });
        return request;
      };
    }, 'ne garde rien'],
  ];
  for (const [what, setUp, words] of storageCases) {
    const tab = await open('/tidewolf.html?lang=fr', { beforeStart: setUp });
    await started(tab);
    await writeSave(tab, 'un\n');
    await writeSave(tab, 'deux\n');
    await sleep(300);
    const said = await noticeText(tab);
    const asked = await tab.evaluate(() => window.keepAsked);
    check(`storage ${what}: the game plays and the page says so once`,
      said.split(words).length === 2 && (what !== 'refused' || asked === 1) &&
      (await savedFile(tab, 'note.txt')) === 'deux\n', `${said} (asked ${asked})`);
    if (what === 'missing') await screenShot(tab, 'saves-not-kept');
    await tab.close();
    // What a failing store says on the console is the page's own warning.
    problems.set(tab, problems.get(tab).filter((p) => !p.includes('storage is blocked')));
  }

  // The server: gzip where accepted, a year's keeping for a file asked by its contents' hash,
  // and a 304 for a file that has not changed.
  const ask = (address, headers = {}) => fetch(host.origin + address, { headers });
  const zipped = await ask('/tidewolf.wasm?v=' + names['tidewolf.wasm'],
    { 'Accept-Encoding': 'gzip' });
  const plain = await ask('/tidewolf.wasm', { 'Accept-Encoding': 'identity' });
  const zippedSize = Number(zipped.headers.get('content-length'));
  const plainSize = Number(plain.headers.get('content-length'));
  check('the server sends gzip where it is accepted', zipped.headers.get('content-encoding') ===
    'gzip' && !plain.headers.get('content-encoding') && zippedSize < plainSize / 2,
  `${zippedSize} bytes against ${plainSize}`);
  check('a file asked by its hash is kept a year, others are checked again',
    /max-age=31536000/.test(zipped.headers.get('cache-control')) &&
    plain.headers.get('cache-control') === 'no-cache');
  const tag = (await ask('/tidewolf.html')).headers.get('etag');
  const unchanged = await ask('/tidewolf.html', { 'If-None-Match': tag });
  check('an unchanged file is a 304', unchanged.status === 304);

  // The game's frames follow the display's: each one is made in a display frame's callback
  // (paced by a timer, most of them came between the display's frames).
  const paced = await open('/tidewolf.html?lang=fr', { beforeStart: () => {
    window.inDisplayFrame = false;
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((stamp) => {
      window.inDisplayFrame = true;
      callback(stamp);
      // What the callback set going (the game's frame, in promise jobs) ends before this.
      setTimeout(() => { window.inDisplayFrame = false; });
    });
  } });
  await started(paced);
  await paced.evaluate(() => {
    const turn = Module.tidewolf.turn;
    window.pacing = { turns: 0, between: 0 };
    Module.tidewolf.turn = () => {
      if (!window.inDisplayFrame) window.pacing.between += 1;
      window.pacing.turns += 1;
      turn();
    };
  });
  await paced.waitForFunction(() => window.pacing.turns >= 300, { timeout: 60000, polling: 100 });
  const pacing = await paced.evaluate(() => window.pacing);
  check('the game\'s frames follow the display\'s', pacing.between === 0, JSON.stringify(pacing));
  await paced.close();

  // A pad-only player: the pad's first press takes the veil away and lets the page be heard.
  const padTab = await open('/tidewolf.html?lang=fr', { beforeStart: fakeGamepad });
  await started(padTab);
  const veiled = (await overlayText(padTab)) !== '';
  await padTab.evaluate(() => window.testPad.set([0, 0, 0, 0], [9]));
  await sleep(200);
  await padTab.evaluate(() => window.testPad.set([0, 0, 0, 0], []));
  await sleep(300);
  const heard = () => padTab.evaluate(() => Module.SDL2.audioContext.state);
  check('a pad\'s first press takes the veil away and starts the sound', veiled &&
    (await overlayText(padTab)) === '' && (await heard()) === 'running', await heard());

  // A hidden tab is silent and its game stopped; shown again, both go on.
  const hide = (hidden) => padTab.evaluate((on) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => on });
    Object.defineProperty(document, 'visibilityState', { configurable: true,
      get: () => (on ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await hide(true);
  await sleep(400);
  const hiddenFrom = await frames(padTab);
  await sleep(800);
  const whileHidden = { sound: await heard(), frames: (await frames(padTab)) - hiddenFrom };
  check('a hidden tab is silent and its game stopped', whileHidden.sound === 'suspended' &&
    whileHidden.frames === 0, JSON.stringify(whileHidden));
  await hide(false);
  await waitFrames(padTab, 20).catch(() => {});
  check('shown again, it plays and is heard', (await heard()) === 'running' &&
    (await frames(padTab)) > hiddenFrom + 10);
  await padTab.close();

  // A phone: the picture fits both ways round; the touch controls steer, fire, pause, save,
  // and the device's keyboard types the save's title.
  const phone = await open('/tidewolf.html?lang=fr', { size: { width: 390, height: 844 },
    ratio: 3, touch: true });
  await started(phone);
  const portrait = await layout(phone);
  check('a phone upright shows the whole picture, centred, by whole device pixels',
    fitsTheView(portrait) && portrait.width > 380, JSON.stringify(portrait));
  check('the touch controls are shown on a touch device', portrait.touch);
  await tapGame(phone, 20, 580);
  await waitFrames(phone, 5);
  check('a tap takes the veil away', (await overlayText(phone)) === '');
  await tapGame(phone, 440, 320);
  await sleep(3800);
  const startRow = submarineRow(await pixels(phone));
  await holdControl(phone, 'stick', 700, 0, 60);
  const lowRow = submarineRow(await pixels(phone));
  const beforeFire = await pixels(phone);
  await holdControl(phone, 'fire', 400, 0, 0);
  check('the touch stick steers the submarine', lowRow > startRow + 20,
    `rows ${startRow} → ${lowRow}`);
  await canvasShot(phone, 'phone-play');
  await screenShot(phone, 'phone-portrait-play');
  await holdControl(phone, 'pause', 150);
  await waitFrames(phone, 10);
  const pausedA = await pixels(phone);
  await sleep(500);
  const pausedB = await pixels(phone);
  await holdControl(phone, 'pause', 150);
  await waitFrames(phone, 30);
  const resumed = await pixels(phone);
  check('the touch pause stops and resumes play', differing(pausedA.data, pausedB.data) === 0 &&
    differing(pausedB.data, resumed.data) > 1000 && differing(beforeFire.data, pausedA.data) > 0);

  await phone.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true,
    hasTouch: true });
  await sleep(500);
  const landscape = await layout(phone);
  check('a phone on its side shows the whole picture too', fitsTheView(landscape) &&
    landscape.height > 300 && landscape.touch, JSON.stringify(landscape));
  await screenShot(phone, 'phone-landscape-play');

  await holdControl(phone, 'save', 150);
  await waitFrames(phone, 10);
  await canvasShot(phone, 'phone-slots');
  await holdControl(phone, 'type', 100);
  check('the keyboard key opens the device\'s keyboard',
    await phone.evaluate(() => document.activeElement.id === 'typing'));
  for (const key of ['KeyT', 'KeyE', 'KeyL']) {
    await press(phone, key, 80);
    await sleep(150);
  }
  await sleep(300);
  await canvasShot(phone, 'phone-typed');
  await press(phone, 'Enter', 40);
  await waitFrames(phone, 10);
  await synced(phone);
  const phoneSave = await savedFile(phone, 'Partie.txt');
  check('a phone player saves the game under a typed title', /tel\r?\n/i.test(phoneSave || ''),
    JSON.stringify((phoneSave || '').split(/\r?\n/).filter((line) => /tel/i.test(line))));
  check('the touch controls stay while the device\'s keyboard types', (await layout(phone)).touch);
  // The letter grid by touch: a tap on a title calls it up, a tap on a letter types it, and a
  // tap on its OK saves (the grid's cells, 30 x 23 from 205, 505: x on the second row, OK last).
  await tapGame(phone, 190, 150);
  await waitFrames(phone, 5);
  await tapGame(phone, 205 + 10 * 30 + 15, 505 + 23 + 11);
  await waitFrames(phone, 5);
  await canvasShot(phone, 'phone-letter-grid');
  await tapGame(phone, 205 + 12 * 30 + 15, 505 + 2 * 23 + 11);
  await waitFrames(phone, 10);
  await synced(phone);
  const gridSave = await savedFile(phone, 'Partie.txt');
  check('a tap on the letter grid types its letter, and a tap on its OK saves',
    /telx\r?\n/i.test(gridSave || ''),
    JSON.stringify((gridSave || '').split(/\r?\n/).filter((line) => /tel/i.test(line))));
  await press(phone, 'ArrowUp');
  check('a key of a real keyboard hides the touch controls', !(await layout(phone)).touch);
  await phone.close();

  // A desktop: no touch controls; a large view, and a sharp picture at twice the pixels.
  for (const [size, ratio, least] of [[{ width: 1920, height: 1080 }, 1, 1.5],
    [{ width: 1000, height: 760 }, 2, 1]]) {
    const wide = await open('/tidewolf.html?lang=fr', { size, ratio });
    await started(wide);
    const box = await layout(wide);
    check(`${size.width} x ${size.height} at ${ratio} shows the picture large and sharp`,
      fitsTheView(box) && box.width >= 800 * least && !box.smooth && !box.touch,
      JSON.stringify(box));
    await wide.close();
  }

  // Installable and offline: a manifest the browser can install from, the game's icon, the
  // controls named; after one visit the page loads and plays with no server at all.
  const apart = await openPageHost(pageFolder, { browserArgs: ['--disable-quic'] });
  const visit = await pageOpener(apart, shotFolder).open('/tidewolf.html?lang=fr', { worker: true });
  await started(visit);
  const session = await visit.createCDPSession();
  const manifest = await session.send('Page.getAppManifest');
  const installable = await session.send('Page.getInstallabilityErrors');
  const pageParts = await visit.evaluate(async () => ({
    icon: (await fetch(document.querySelector('link[rel=icon]').href)).ok,
    controls: document.getElementById('controls').textContent,
  }));
  check('the page has a manifest it installs from, the game\'s icon and its controls',
    manifest.errors.length === 0 && installable.installabilityErrors.length === 0 &&
    pageParts.icon && /Tactile/.test(pageParts.controls) && /Manette/.test(pageParts.controls),
  JSON.stringify({ errors: manifest.errors, installable: installable.installabilityErrors }));
  await visit.waitForFunction(() => navigator.serviceWorker.controller !== null,
    { timeout: 60000, polling: 100 }).catch(() => {});
  apart.stopServer();
  let offline = 'not reloaded';
  try {
    await visit.reload({ waitUntil: 'load', timeout: 20000 });
    await started(visit);
    await clickCanvas(visit, 20, 580);
    await waitFrames(visit, 10);
    offline = await overlayText(visit);
  } catch (error) {
    offline = error.message;
  }
  check('after one visit the page loads and plays with the network gone', offline === '', offline);
  await apart.close();

  noProblems(problems);
} catch (error) {
  check('the test ran to its end', false, error.stack);
} finally {
  await host.close();
}
end();
