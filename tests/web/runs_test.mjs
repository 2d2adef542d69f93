// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded runs in the web page: a committed run opened through the page's chooser plays in the
// game's viewer (its caption band at the foot of the canvas, the clock running) and its end
// brings the game back with the player's files untouched; a run dropped on the page while a
// game is played asks first, and waits if told to; a damaged file says so in the game's box in
// the player's language; a game played in the page leaves a run that downloads as the bytes
// the page wrote and that the desktop's simulator verifies.
//   node runs_test.mjs PAGE_FOLDER SIMULATOR RUNS_FOLDER SCREENSHOT_FOLDER
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { openPageHost } from './page_host.mjs';
import { clickCanvas, differing, pageOpener, pixels, press, sleep, synced,
  waitFrames, testChecks } from './page_tools.mjs';

const [pageFolder, simulator, runsFolder, shotFolder] = process.argv.slice(2).map((p) => resolve(p));
mkdirSync(shotFolder, { recursive: true });
const { check, noProblems, end } = testChecks();

const host = await openPageHost(pageFolder, {
  browserArgs: ['--autoplay-policy=document-user-activation-required'],
});
const { open, problems, canvasShot } = pageOpener(host, shotFolder);
const scratch = mkdtempSync(join(tmpdir(), 'tidewolf-runs-'));
const downloads = join(scratch, 'downloads');
mkdirSync(downloads);
// The boxes and the viewer's complaints, which the game also writes to its stderr.
const said = new Map();
function listen(page) {
  said.set(page, []);
  page.on('console', (message) => said.get(page).push(message.text()));
  return page;
}
// The page starts again to watch a run, and again once the run is over.
const kStart = 90000;
async function startsAgain(page, action) {
  const reloaded = page.waitForNavigation({ waitUntil: 'load', timeout: kStart });
  await action();
  await reloaded;
}
const turnsAbove = (page, count) => page.waitForFunction((n) => Module.tidewolf &&
  Module.tidewolf.turns > n, { timeout: kStart, polling: 50 }, count);
async function choose(page, path) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open-run')]);
  await chooser.accept([path]);
}
const drop = (page, name, bytes) => page.evaluate((fileName, data) => {
  const carried = new DataTransfer();
  carried.items.add(new File([new Uint8Array(data)], fileName));
  document.getElementById('canvas').dispatchEvent(new DragEvent('drop',
    { dataTransfer: carried, bubbles: true, cancelable: true }));
}, name, Array.from(bytes));
// The player's folder as names and sizes: what watching a run must leave as it was.
const playerFiles = (page) => page.evaluate(() => {
  const found = [];
  const walk = (folder) => {
    for (const name of FS.readdir(folder)) {
      if (name === '.' || name === '..') continue;
      const path = folder + '/' + name;
      const node = FS.stat(path);
      if (FS.isDir(node.mode)) walk(path);
      else found.push(`${path} ${node.size}`);
    }
  };
  walk(Module.tidewolf.home);
  return found.sort().join('\n');
});
// The viewer's band over the foot of the picture: black, with the run's clock in white at its
// left and, for the first seconds, the keys in silver at its right.
function band(shown) {
  const kind = { black: 0, clock: 0, keys: 0, all: 0 };
  for (let y = shown.height - 20; y < shown.height; y += 1) {
    for (let x = 0; x < shown.width; x += 1) {
      const at = (y * shown.width + x) * 4;
      const [r, g, b] = [shown.data[at], shown.data[at + 1], shown.data[at + 2]];
      kind.all += 1;
      if (r + g + b === 0) kind.black += 1;
      if (x < 120 && r > 230 && g > 230 && b > 230) kind.clock += 1;
      if (x > 400 && r > 150 && r < 220 && Math.abs(r - g) < 8 && Math.abs(r - b) < 8) kind.keys += 1;
    }
  }
  return kind;
}
const bandRows = (shown) => shown.data.slice((shown.height - 20) * shown.width * 4);
function isViewerBand(kind) {
  return kind.black > kind.all * 0.8 && kind.clock > 30 && kind.keys > 30;
}
// The pixels that are not black: the box over the viewer's black window has a few tens of
// thousands.
function lit(shown) {
  let count = 0;
  for (let i = 0; i < shown.data.length; i += 4) {
    if (shown.data[i] | shown.data[i + 1] | shown.data[i + 2]) count += 1;
  }
  return count;
}
const kBoxPixels = 20000;
const overlayText = (page) => page.$eval('#message', (element) => element.textContent);
const watching = (page) => page.evaluate(() => Boolean(Module.openedRun));

try {
  const resumeRun = join(runsFolder, 'resume.twr');
  const fullGame = readFileSync(join(runsFolder, 'full-game.twr'));

  // Chosen before the game has the player: no question, the page starts again to watch it.
  const page = listen(await open('/tidewolf.html?lang=fr'));
  await turnsAbove(page, 10);
  const before = await playerFiles(page);
  await page.screenshot({ path: join(shotFolder, 'runs-chooser-fr.png') });
  await startsAgain(page, () => choose(page, resumeRun));
  check('a chosen run waits for the player\'s click, named in French',
    await watching(page) && /regarder.*resume\.twr/.test(await overlayText(page)),
    await overlayText(page));
  await clickCanvas(page, 400, 300);
  await turnsAbove(page, 30);
  const early = await pixels(page);
  await canvasShot(page, 'runs-viewer-fr');
  await page.screenshot({ path: join(shotFolder, 'runs-viewer-page-fr.png') });
  check('the chosen run plays in the viewer, its caption band at the foot of the canvas',
    isViewerBand(band(early)), JSON.stringify(band(early)));
  await waitFrames(page, 130);
  const later = await pixels(page);
  check('the viewer\'s clock runs', differing(bandRows(early), bandRows(later)) > 0);
  // The run is seventeen seconds long: its end brings the game back.
  await page.waitForNavigation({ waitUntil: 'load', timeout: kStart });
  await turnsAbove(page, 10);
  check('the run\'s end brings the game back, the player\'s files as they were',
    !(await watching(page)) && !isViewerBand(band(await pixels(page))) &&
    (await playerFiles(page)) === before);
  await page.close();

  // Dropped while a game has the player: asked first.
  const english = listen(await open('/tidewolf.html?lang=en'));
  await turnsAbove(english, 10);
  await english.screenshot({ path: join(shotFolder, 'runs-chooser-en.png') });
  await clickCanvas(english, 20, 580);
  await waitFrames(english, 5);
  await english.evaluate(() => { window.samePage = true; });
  await drop(english, 'notes.txt', Buffer.from('not a run'));
  check('a dropped file that is no run is refused in words',
    /Only \.twr/.test(await english.$eval('#notice', (element) => element.textContent)) &&
    await english.evaluate(() => window.samePage === true));
  await drop(english, 'full-game.twr', fullGame);
  await english.waitForSelector('#question:not([hidden])', { timeout: kStart });
  await english.screenshot({ path: join(shotFolder, 'runs-question-en.png') });
  check('a run dropped during play asks before the game stops, in English',
    /stops the game/.test(await english.$eval('#question', (element) => element.textContent)));
  await english.click('#question button:last-of-type');
  await waitFrames(english, 10);
  check('told to go on, the page keeps the game',
    await english.evaluate(() => window.samePage === true &&
      document.getElementById('question').hidden) && !(await watching(english)));
  await drop(english, 'full-game.twr', fullGame);
  await english.waitForSelector('#question:not([hidden])', { timeout: kStart });
  await startsAgain(english, () => english.click('#question button:first-of-type'));
  check('told to watch, the page starts again on the dropped run',
    await watching(english) && /watch.*full-game\.twr/.test(await overlayText(english)));
  await clickCanvas(english, 400, 300);
  await turnsAbove(english, 30);
  const dropped = await pixels(english);
  await canvasShot(english, 'runs-viewer-en');
  await english.screenshot({ path: join(shotFolder, 'runs-viewer-page-en.png') });
  check('the dropped run plays in the viewer', isViewerBand(band(dropped)),
    JSON.stringify(band(dropped)));
  await startsAgain(english, () => press(english, 'Escape'));
  await turnsAbove(english, 10);
  check('Escape ends the run and brings the game back', !(await watching(english)));

  // A damaged run: the game's box says so in the player's language, and closes to the game.
  const damaged = Buffer.from(readFileSync(resumeRun));
  damaged[damaged.length >> 1] ^= 0xff;
  const damagedPath = join(scratch, 'damaged.twr');
  writeFileSync(damagedPath, damaged);
  await startsAgain(english, () => choose(english, damagedPath));
  await clickCanvas(english, 400, 300);
  await english.waitForFunction(() => document.getElementById('overlay').hidden,
    { timeout: kStart, polling: 50 });
  const boxSaid = () => said.get(english).find((text) => /^Recording: .*damaged/.test(text));
  // The box stops the game's frames: the canvas is looked at until it shows.
  let box = await pixels(english);
  for (const until = Date.now() + kStart; lit(box) < kBoxPixels && Date.now() < until;) {
    await sleep(100);
    box = await pixels(english);
  }
  await canvasShot(english, 'runs-damaged-en');
  check('a damaged run says so in the game\'s box, in English',
    lit(box) >= kBoxPixels && boxSaid() !== undefined, `${lit(box)} pixels lit, ${boxSaid()}`);
  await startsAgain(english, () => press(english, 'Enter', 40));
  await turnsAbove(english, 10);
  check('closing the box brings the game back', !(await watching(english)));

  // A short game leaves a run in replays/, listed and downloaded as the page wrote it.
  await clickCanvas(english, 20, 580);
  await waitFrames(english, 5);
  // The quick start's briefing lasts some three and a half seconds before the play.
  await clickCanvas(english, 440, 320);
  await waitFrames(english, 330);
  await press(english, 'F2');
  await english.waitForFunction(() => {
    const folder = Module.tidewolf.saves + '/replays';
    return FS.analyzePath(folder).exists && FS.readdir(folder).some((n) => n.endsWith('.twr'));
  }, { timeout: kStart, polling: 100 });
  await synced(english);
  await english.click('#runs summary');
  await english.waitForSelector('#runs button[data-run]', { timeout: kStart });
  await english.screenshot({ path: join(shotFolder, 'runs-list-en.png') });
  const name = await english.$eval('#runs button[data-run]', (element) => element.dataset.run);
  const written = Buffer.from(await english.evaluate((run) =>
    Array.from(FS.readFile(Module.tidewolf.saves + '/replays/' + run)), name));
  const session = await host.browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior',
    { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
  const finished = new Promise((done) => session.on('Browser.downloadProgress', (event) => {
    if (event.state === 'completed' || event.state === 'canceled') done(event.state);
  }));
  await english.click('#runs button[data-run]');
  const state = await finished;
  const got = join(downloads, name);
  const same = state === 'completed' && existsSync(got) && readFileSync(got).equals(written);
  check('a recorded run downloads as the bytes the page wrote', same, `${name}: ${state}`);
  const verified = same ? spawnSync(simulator, ['--verify-replay', got], { encoding: 'utf8' })
    : { status: null, stdout: '', stderr: '' };
  check('the desktop\'s simulator verifies the page\'s run', verified.status === 0,
    `${verified.status} ${verified.stdout}${verified.stderr}`.trim());

  noProblems(problems);
} catch (error) {
  check('the test ran to its end', false, error.stack);
} finally {
  await host.close();
  rmSync(scratch, { recursive: true, force: true });
}
end();
