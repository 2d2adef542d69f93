// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in Debian's headless Chromium: it starts and shows frames at the game's pace, its
// main menu is the simulator's (drawn with WebGL, and without), a quick start plays with the
// keys, a saved game outlives a reload, a second tab cannot tear the saves and the game's error
// box closes with Enter, full screen comes and goes with the game's sharp scaling, a standard
// gamepad steers the menu and the submarine, the saves go out and come back whole (and the wrong
// files are refused), the sounds come after the first frame and the game waits for them when it
// wants them first, the music starts again after its end, and nothing goes wrong in the page or
// its console.
//   node page_test.mjs PAGE_FOLDER MENU_PNG ENGLISH_MENU_PNG SCREENSHOT_FOLDER
import { existsSync, mkdtempSync, rmSync, readFileSync, mkdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative, resolve } from 'node:path';
import { openPageHost } from './page_host.mjs';
import { clickCanvas, differing, drawsWithWebGL, frames, pageOpener, pixels, press, savedFile,
  simulatorPicture, sleep, submarineRow, synced, waitFrames, fakeGamepad,
  withoutWebGL, testChecks } from './page_tools.mjs';

const [pageFolder, menuPng, englishMenuPng, shotFolder] = process.argv.slice(2).map((p) => resolve(p));
mkdirSync(shotFolder, { recursive: true });
const { check, noProblems, end } = testChecks();

// The page and the simulator's pictures, served on this machine only.
// The simulator's pictures lie inside the page's folder, served with it.
const menuAddress = '/' + relative(pageFolder, menuPng);
const englishMenuAddress = '/' + relative(pageFolder, englishMenuPng);
const host = await openPageHost(pageFolder, {
  // As a desktop browser on a first visit: silent until the player's first key or click.
  browserArgs: ['--disable-quic', '--autoplay-policy=document-user-activation-required'],
});
const { browser, origin } = host;

const { open, problems, canvasShot } = pageOpener(host, shotFolder);
// The canvas and full screen as the page has them.
const screenState = (page) => page.evaluate(() => {
  const canvas = document.getElementById('canvas');
  return { element: document.fullscreenElement ? document.fullscreenElement.id : null,
    width: canvas.width, height: canvas.height };
});
// How many pixels of a full-screen canvas are not the simulator's 800 x 600 picture scaled up
// into a centred 4:3 box: each screen pixel must lie between the colours of the game pixels
// around the place it shows (sharp scaling blends at most neighbours), and the bars are black.
function scaledDifference(shown, picture) {
  const scale = Math.min(shown.width / 800, shown.height / 600);
  const boxWidth = Math.round(800 * scale);
  const boxHeight = Math.round(600 * scale);
  const left = Math.floor((shown.width - boxWidth) / 2);
  const top = Math.floor((shown.height - boxHeight) / 2);
  let wrong = 0;
  for (let y = 0; y < shown.height; y += 1) {
    for (let x = 0; x < shown.width; x += 1) {
      const at = (y * shown.width + x) * 4;
      const inBox = x >= left && x < left + boxWidth && y >= top && y < top + boxHeight;
      if (!inBox) {
        if (shown.data[at] | shown.data[at + 1] | shown.data[at + 2]) wrong += 1;
        continue;
      }
      const sx = Math.floor((x - left + 0.5) / scale);
      const sy = Math.floor((y - top + 0.5) / scale);
      for (let c = 0; c < 3; c += 1) {
        let low = 255;
        let high = 0;
        for (let ny = Math.max(0, sy - 1); ny <= Math.min(599, sy + 1); ny += 1) {
          for (let nx = Math.max(0, sx - 1); nx <= Math.min(799, sx + 1); nx += 1) {
            const v = picture[(ny * 800 + nx) * 4 + c];
            low = Math.min(low, v);
            high = Math.max(high, v);
          }
        }
        const v = shown.data[at + c];
        if (v < low - 2 || v > high + 2) {
          wrong += 1;
          break;
        }
      }
    }
  }
  return wrong;
}
async function altEnter(page) {
  await page.keyboard.down('Alt');
  await press(page, 'Enter');
  await page.keyboard.up('Alt');
}

const pad = { south: 0, east: 1, start: 9, up: 12, down: 13 };
// Holds the pad in each state of `plan` for as many of the game's turns as it says, then lets
// go: the game reads the pad once a frame, so a stick's travel is known to the frame.
const drivePad = (page, plan) => page.evaluate((steps) => new Promise((done, fail) => {
  setTimeout(() => fail(new Error('the game stopped taking its turns')), 20000);
  const host = Module.tidewolf;
  const turn = host.turn;
  let step = 0;
  let left = steps[0].turns;
  window.testPad.set(steps[0].axes || [0, 0, 0, 0], steps[0].held || []);
  host.turn = () => {
    turn();
    left -= 1;
    if (left > 0) return;
    step += 1;
    if (step === steps.length) {
      window.testPad.set([0, 0, 0, 0], []);
      host.turn = turn;
      done();
      return;
    }
    window.testPad.set(steps[step].axes || [0, 0, 0, 0], steps[step].held || []);
    left = steps[step].turns;
  };
}), plan);
// The saves as files of this machine, for the export and import.
// What the page's audio output carries: the samples the game's audio hands the browser, summed
// as their loudness (before the page's first page scripts run).
function listenToAudio() {
  // `timeline`: each block's start in seconds of output, and its loudness.
  window.heard = { blocks: 0, loudness: 0, seconds: 0, timeline: [] };
  const create = AudioContext.prototype.createScriptProcessor;
  AudioContext.prototype.createScriptProcessor = function (...args) {
    const node = create.apply(this, args);
    let own = null;
    Object.defineProperty(node, 'onaudioprocess', {
      get: () => own,
      set: (handler) => {
        own = handler;
        node.addEventListener('audioprocess', (event) => {
          handler(event);
          const heard = window.heard;
          heard.blocks += 1;
          let loudness = 0;
          for (const sample of event.outputBuffer.getChannelData(0)) loudness += Math.abs(sample);
          heard.loudness += loudness;
          heard.timeline.push([heard.seconds, loudness]);
          heard.seconds += event.outputBuffer.duration;
        });
      },
    });
    return node;
  };
}
const fileBytes = (page, name) => page.evaluate((file) => {
  const path = Module.tidewolf.saves + '/' + file;
  return FS.analyzePath(path).exists ? Array.from(FS.readFile(path)) : null;
}, name);
async function importFiles(page, paths) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#import')]);
  await chooser.accept(paths);
}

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
  // The game's 60 steps a second, each on a display frame: over two seconds, against the
  // display frames the browser gave the page meanwhile (fewer on a busy machine).
  const pace = await page.evaluate(() => new Promise((done) => {
    const from = { turns: Module.tidewolf.turns, at: performance.now() };
    let displayFrames = 0;
    const count = (now) => {
      displayFrames += 1;
      if (now - from.at < 2000) {
        requestAnimationFrame(count);
        return;
      }
      done({ turns: Module.tidewolf.turns - from.turns, displayFrames,
        seconds: (now - from.at) / 1000 });
    };
    requestAnimationFrame(count);
  }));
  const steady = Math.min(pace.displayFrames, 60 * pace.seconds);
  check('the game keeps its pace: a frame on each display frame, 60 a second at most',
    pace.turns >= 0.8 * steady && pace.turns <= 1.1 * 60 * pace.seconds + 2,
    `${pace.turns} frames on ${pace.displayFrames} display frames in ` +
    `${pace.seconds.toFixed(2)} s`);
  check('the overlay asks for a click', await page.$eval('#overlay', (o) => !o.hidden &&
    o.textContent === 'Cliquer pour commencer'));

  // The first click only takes the overlay away; the menu is the simulator's picture.
  await clickCanvas(page, 20, 580);
  await waitFrames(page, 10);
  check('the overlay is gone after a click', await page.$eval('#overlay', (o) => o.hidden));
  const menu = await pixels(page);
  const expected = await simulatorPicture(page, menuAddress);
  const menuDifference = differing(menu.data, expected);
  check('the main menu is the simulator\'s, drawn with WebGL', menu.width === 800 &&
    menu.height === 600 && menuDifference === 0 && (await drawsWithWebGL(page)),
  `${menuDifference} pixels differ`);
  await canvasShot(page, 'menu');

  // WebGL drawn by the processor is left alone: SDL's copy costs less there.
  const software = await open('/tidewolf.html?lang=fr', { graphicsProcessor: false });
  await software.waitForFunction(() => window.shownFrames > 0, { timeout: 30000, polling: 50 });
  check('WebGL drawn by the processor is left to SDL\'s copy of the pixels',
    !(await drawsWithWebGL(software)));
  await software.close();

  // Without WebGL the canvas takes SDL's own copy of the pixels: the same picture, and play.
  const plain = await open('/tidewolf.html?lang=fr', { beforeStart: withoutWebGL });
  await plain.waitForFunction(() => window.shownFrames > 0, { timeout: 30000, polling: 50 });
  await waitFrames(plain, 20);
  await clickCanvas(plain, 20, 580);
  await waitFrames(plain, 10);
  const plainMenu = differing((await pixels(plain)).data, expected);
  await clickCanvas(plain, 440, 320);
  await sleep(3800);
  const plainBefore = await pixels(plain);
  await press(plain, 'ArrowUp', 500);
  const plainAfter = await pixels(plain);
  check('without WebGL the page shows the same main menu, and plays',
    !(await drawsWithWebGL(plain)) && plainMenu === 0 &&
    differing(plainBefore.data, plainAfter.data) > 1000, `${plainMenu} pixels differ`);
  await plain.close();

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
  check('a refused save shows the error box, and the page says why in the player\'s words',
    differing(slots.data, boxShown.data) > 500 && (await second.$eval('#notice',
      (n) => n.textContent)).includes('Rien n\'a été enregistré : Tidewolf joue déjà dans un autre onglet'));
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
    await simulatorPicture(english, englishMenuAddress));
  check('the English main menu is the simulator\'s', englishDifference === 0,
    `${englishDifference} pixels differ`);
  await canvasShot(english, 'menu-en');

  // Full screen: the page's button and Alt+Enter both go through the game's own switch; the
  // canvas then has the screen's pixels and the game scales its picture into them.
  const fullScreenSteps = [['the button', true], ['Alt+Enter', false], ['Alt+Enter', true],
    ['Alt+Enter', false]];
  const englishMenu = await simulatorPicture(english, englishMenuAddress);
  for (const [way, entered] of fullScreenSteps) {
    if (way === 'the button') await english.click('#fullscreen');
    else await altEnter(english);
    await english.waitForFunction((on) => Boolean(document.fullscreenElement) === on,
      { timeout: 3000, polling: 50 }, entered).catch(() => {});
    await waitFrames(english, 15);
    const state = await screenState(english);
    const shown = await pixels(english);
    if (entered) {
      const wrong = scaledDifference(shown, englishMenu);
      check(`${way} puts the game in full screen with its sharp scaling`,
        state.element === 'canvas' && state.width === 1000 && state.height === 760 &&
        wrong < shown.width * shown.height / 1000,
        `${JSON.stringify(state)}, ${wrong} pixels off the scaled menu`);
      await canvasShot(english, 'fullscreen');
      await english.screenshot({ path: join(shotFolder, 'fullscreen-page.png') });
    } else {
      const difference = differing(shown.data, englishMenu);
      check(`${way} leaves full screen for the 800 x 600 picture`, state.element === null &&
        state.width === 800 && state.height === 600 && difference === 0,
        `${JSON.stringify(state)}, ${difference} pixels differ`);
    }
  }
  await english.close();

  // A standard gamepad: its right stick takes the pointer to "Jouer" and south clicks it; in
  // play the left stick steers the submarine, south fires, start pauses and resumes.
  const padPage = await open('/tidewolf.html?lang=fr', { beforeStart: fakeGamepad });
  await padPage.waitForFunction(() => window.shownFrames > 0, { timeout: 30000, polling: 50 });
  await waitFrames(padPage, 20);
  const padMenu = await pixels(padPage);
  await drivePad(padPage, [{ turns: 30, axes: [0, 0, 1, 1] }, { turns: 12, axes: [0, 0, 1, 0] },
    { turns: 3, held: [pad.south] }, { turns: 2 }]);
  await sleep(3800);
  const padPlay = await pixels(padPage);
  check('the pad\'s stick and south start a game from the menu',
    differing(padMenu.data, padPlay.data) > 100000);
  const startRow = submarineRow(padPlay);
  await drivePad(padPage, [{ turns: 40, axes: [0, 1, 0, 0] }]);
  const lowRow = submarineRow(await pixels(padPage));
  await drivePad(padPage, [{ turns: 25, axes: [0, -1, 0, 0], held: [pad.south] }]);
  const highRow = submarineRow(await pixels(padPage));
  check('the pad\'s left stick steers the submarine', lowRow > startRow + 30 &&
    highRow < lowRow - 20, `rows ${startRow} → ${lowRow} → ${highRow}`);
  await canvasShot(padPage, 'pad-play');
  await drivePad(padPage, [{ turns: 3, held: [pad.start] }, { turns: 10 }]);
  const pausedA = await pixels(padPage);
  await sleep(500);
  const pausedB = await pixels(padPage);
  await canvasShot(padPage, 'pad-pause');
  await drivePad(padPage, [{ turns: 3, held: [pad.start] }, { turns: 30 }]);
  const resumed = await pixels(padPage);
  check('the pad\'s start pauses and resumes', differing(pausedA.data, pausedB.data) === 0 &&
    differing(pausedB.data, resumed.data) > 1000);
  await padPage.close();

  // The sounds come after the first frame: the menu shows while they are still on their way;
  // once the player's click lets the page be heard, the game waits for its music, and plays it
  // from its beginning when the sounds arrive.
  let letSoundsThrough = null;
  const soundsPage = await open('/tidewolf.html?lang=fr', {
    beforeStart: listenToAudio,
    intercept: (request) => {
      if (!new URL(request.url()).pathname.endsWith('/tidewolf-sounds.data')) {
        return request.continue();
      }
      letSoundsThrough = () => request.continue();
      return undefined;
    },
  });
  await soundsPage.waitForFunction(() => window.shownFrames > 0, { timeout: 30000, polling: 50 });
  await waitFrames(soundsPage, 40);
  check('the menu comes while the sounds are still on their way', letSoundsThrough !== null &&
    (await soundsPage.evaluate(() => !Module.tidewolf.soundsInPlace())));
  await clickCanvas(soundsPage, 20, 580);
  await sleep(300);
  const waitingFrom = await frames(soundsPage);
  await sleep(700);
  const waiting = await soundsPage.evaluate(() => ({ ...window.heard,
    output: Module.SDL2.audioContext.state }));
  check('once it can be heard the game waits for its music', waiting.output === 'running' &&
    (await frames(soundsPage)) === waitingFrom && waiting.loudness === 0,
  `${(await frames(soundsPage)) - waitingFrom} frames, ${waiting.loudness} heard`);
  if (letSoundsThrough) letSoundsThrough();
  await waitFrames(soundsPage, 30);
  await soundsPage.waitForFunction(() => window.heard.loudness > 100, { timeout: 10000,
    polling: 50 }).catch(() => {});
  const playing = await soundsPage.evaluate(() => window.heard);
  check('the music plays once the sounds arrive', playing.loudness > 100,
    `${playing.blocks} blocks, loudness ${playing.loudness}`);
  await soundsPage.close();

  // After its end the music starts again: shortened to its first seconds (the file is cut
  // short in the list of the sounds' places), it is heard as loud after that as before.
  const musicSeconds = 3;
  const loopPage = await open('/tidewolf.html?lang=fr', {
    beforeStart: listenToAudio,
    intercept: (request) => {
      if (!new URL(request.url()).pathname.endsWith('/tidewolf-sounds.json')) {
        return request.continue();
      }
      const list = JSON.parse(readFileSync(join(pageFolder, 'tidewolf-sounds.json'), 'utf8'));
      const music = list.files.find((file) => file.filename.endsWith('/maiden.mp3'));
      // At 160 kbit/s.
      music.end = music.start + musicSeconds * 20000;
      return request.respond({ status: 200, contentType: 'application/json',
        body: JSON.stringify(list) });
    },
  });
  await loopPage.waitForFunction(() => window.shownFrames > 0, { timeout: 30000, polling: 50 });
  await clickCanvas(loopPage, 20, 580);
  const loudFrom = await loopPage.waitForFunction(() => {
    const loud = window.heard.timeline.find(([, loudness]) => loudness > 1);
    return loud ? loud[0] : false;
  }, { timeout: 15000, polling: 50 }).then((handle) => handle.jsonValue()).catch(() => NaN);
  await loopPage.waitForFunction((until) => window.heard.seconds > until, { timeout: 30000,
    polling: 100 }, loudFrom + 2 * musicSeconds).catch(() => {});
  const loudness = await loopPage.evaluate((start, length) => {
    const over = (from) => window.heard.timeline.filter(([at]) => at >= from &&
      at < from + length - 1).reduce((sum, [, loud]) => sum + loud, 0);
    return { first: over(start + 0.5), again: over(start + length + 0.5) };
  }, loudFrom, musicSeconds);
  check('the music starts again after its end', loudness.first > 10 &&
    loudness.again > loudness.first / 2, JSON.stringify({ from: loudFrom, ...loudness }));
  await loopPage.close();

  // Export: the two files as they are in the page, downloaded.
  const downloads = mkdtempSync(join(tmpdir(), 'tidewolf-downloads-'));
  const browserSession = await browser.target().createCDPSession();
  await browserSession.send('Browser.setDownloadBehavior',
    { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
  const names = ['Partie.txt', 'MeilleurScore.txt'];
  const before = {};
  for (const name of names) before[name] = await fileBytes(page, name);
  await page.click('#export');
  const exported = names.filter((name) => before[name] !== null);
  const arrived = () => exported.every((name) => existsSync(join(downloads, name)) &&
    readFileSync(join(downloads, name)).length === before[name].length);
  for (let wait = 0; wait < 100 && !arrived(); wait += 1) await sleep(100);
  check('the export downloads both saves as they are', exported.length === 2 && arrived() &&
    exported.every((name) => Buffer.from(before[name]).equals(readFileSync(join(downloads, name)))),
  `downloaded: ${exported.filter((name) => existsSync(join(downloads, name))).join(', ')}`);

  // Import: only the two names, 1 MiB at most, all or nothing; a refusal changes nothing.
  const samples = mkdtempSync(join(tmpdir(), 'tidewolf-import-'));
  const sample = (folder, name, content) => {
    mkdirSync(join(samples, folder), { recursive: true });
    writeFileSync(join(samples, folder, name), content);
    return join(samples, folder, name);
  };
  const savedText = Buffer.from(before['Partie.txt']).toString('latin1');
  const changed = Buffer.from(savedText.replace(/ web(\r?\n)/, ' mer$1'), 'latin1');
  const refusals = [
    ['a file of another name', [sample('other', 'Notes.txt', 'hello\n')]],
    ['a save over 1 MiB', [sample('big', 'Partie.txt', Buffer.alloc((1 << 20) + 1, 48))]],
    ['a good save beside a file of another name',
      [sample('mixed', 'Partie.txt', changed), sample('mixed', 'partie.txt', changed)]],
  ];
  for (const [what, files] of refusals) {
    await page.evaluate(() => { document.getElementById('notice').textContent = ''; });
    await importFiles(page, files);
    await page.waitForFunction(() => document.getElementById('notice').textContent !== '',
      { timeout: 5000, polling: 50 }).catch(() => {});
    const notice = await page.$eval('#notice', (n) => n.textContent);
    let untouched = true;
    for (const name of names) {
      const now = await fileBytes(page, name);
      untouched &&= JSON.stringify(now) === JSON.stringify(before[name]);
    }
    check(`the import refuses ${what} and changes nothing`,
      notice.startsWith('Seuls Partie.txt et MeilleurScore.txt') && untouched, notice);
  }
  const importReload = page.waitForNavigation({ waitUntil: 'load', timeout: 20000 });
  await importFiles(page, [sample('good', 'Partie.txt', changed)]);
  await importReload;
  await waitFrames(page, 20);
  const importedSave = await fileBytes(page, 'Partie.txt');
  const keptScores = await fileBytes(page, 'MeilleurScore.txt');
  check('an imported save replaces its file whole, the other is kept, both outlive the reload',
    importedSave !== null && Buffer.from(importedSave).equals(changed) &&
    JSON.stringify(keptScores) === JSON.stringify(before['MeilleurScore.txt']));
  rmSync(downloads, { recursive: true, force: true });
  rmSync(samples, { recursive: true, force: true });

  noProblems(problems);
} catch (error) {
  check('the test ran to its end', false, error.stack);
} finally {
  await host.close();
}
end();
