// SPDX-License-Identifier: GPL-3.0-or-later
// The web page where players meet it first, in Debian's headless Chromium: the way back after
// Escape, full screen's own Escape and a stopped program; the picture on phones and large
// screens, and the touch controls.
//   node device_test.mjs PAGE_FOLDER SCREENSHOT_FOLDER
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { openPageHost } from './page_host.mjs';
import { clickCanvas, frames, pageOpener, press, savedFile, sleep, synced,
  waitFrames } from './page_tools.mjs';

const [pageFolder, shotFolder] = process.argv.slice(2).map((p) => resolve(p));
mkdirSync(shotFolder, { recursive: true });
let passed = 0;
let failed = 0;
function check(name, ok, detail = '') {
  if (ok) passed += 1;
  else failed += 1;
  console.log(`${ok ? 'PASS' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

const host = await openPageHost(pageFolder, {
  browserArgs: ['--disable-quic', '--autoplay-policy=document-user-activation-required'],
});
const { open, problems } = pageOpener(host, shotFolder);
const overlayText = (page) => page.$eval('#overlay', (o) => (o.hidden ? '' : o.textContent));
const started = (page) => page.waitForFunction(() => Module.tidewolf && Module.tidewolf.turns > 10,
  { timeout: 30000, polling: 50 });
const screenShot = (page, name) => page.screenshot({ path: join(shotFolder, name + '.png') });

try {
  // Escape ends the game as in its window; the page then offers to play again, and a key
  // starts it afresh with the saves as they were.
  const page = await open('/tidewolf.html?lang=fr');
  await started(page);
  await clickCanvas(page, 20, 580);
  await waitFrames(page, 5);
  const save = 'Une partie\r\n';
  await page.evaluate((text) => {
    const path = Module.tidewolf.saves + '/Partie.txt';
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
    (await savedFile(page, 'Partie.txt')) === save);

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
  check('a click starts it again', (await savedFile(page, 'Partie.txt')) === save);
  // The stop was the test's own.
  problems.set(page, problems.get(page).filter((p) => !p.includes('a test stop')));
  await page.close();

  for (const [, list] of problems) {
    for (const problem of list) console.log('  ' + problem);
  }
  check('no page or console error', [...problems.values()].every((list) => list.length === 0));
} catch (error) {
  check('the test ran to its end', false, error.stack);
} finally {
  await host.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
