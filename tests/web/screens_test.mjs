// SPDX-License-Identifier: GPL-3.0-or-later
// The page's text is the desktop's, pixel for pixel: the help pages, the options and the best
// scores, reached by the same clicks as the simulator's screens.sim, in both languages, against
// the simulator's pictures (which draw their text as the desktop does), drawn with WebGL and
// without.
//   node screens_test.mjs PAGE_FOLDER FRENCH_SHOTS ENGLISH_SHOTS SCREENSHOT_FOLDER
import { mkdirSync } from 'node:fs';
import { relative, resolve } from 'node:path';
import { openPageHost } from './page_host.mjs';
import { clickCanvas, differing, drawsWithWebGL, pageOpener, pixels, simulatorPicture, waitFrames,
  withoutWebGL, testChecks } from './page_tools.mjs';

const [pageFolder, frenchShots, englishShots, shotFolder] = process.argv.slice(2)
  .map((p) => resolve(p));
mkdirSync(shotFolder, { recursive: true });
const { check, noProblems, end } = testChecks();

// screens.sim's steps: a click at a point of the picture, then the picture named, if any.
const steps = [[745, 325, 'help-1'], [730, 280, 'help-2'], [730, 280, 'help-3'], [684, 400],
  [575, 450, 'options'], [684, 400], [100, 440, 'best-scores'], [684, 400, 'menu-again']];

const host = await openPageHost(pageFolder);
const { open, problems, canvasShot } = pageOpener(host, shotFolder);
try {
  // WebGL's drawing, and SDL's copy where the browser has no WebGL.
  const ways = [['WebGL', true, undefined], ['without WebGL', false, withoutWebGL]];
  const runs = ways.flatMap((way) => [['fr', frenchShots], ['en', englishShots]]
    .map((language) => [...way, ...language]));
  for (const [way, webgl, beforeStart, language, shots] of runs) {
    const page = await open(`/tidewolf.html?lang=${language}`, { beforeStart });
    await page.waitForFunction(() => Module.tidewolf && Module.tidewolf.turns > 10,
      { timeout: 30000, polling: 50 });
    check(`${language} ${way}: the canvas draws as asked`, (await drawsWithWebGL(page)) === webgl);
    await clickCanvas(page, 20, 580);
    await waitFrames(page, 5);
    for (const [x, y, name] of steps) {
      await clickCanvas(page, x, y);
      await waitFrames(page, 10);
      if (!name) continue;
      const shown = await pixels(page);
      const expected = await simulatorPicture(page, '/' + relative(pageFolder, `${shots}/${name}.png`));
      const wrong = differing(shown.data, expected);
      check(`${language} ${way} ${name}: the page's text is the desktop's`, wrong === 0,
        `${wrong} pixels differ`);
      if (wrong) await canvasShot(page, `text-${language}-${webgl ? 'webgl' : 'sdl'}-${name}`);
    }
    await page.close();
  }
  noProblems(problems);
} catch (error) {
  check('the test ran to its end', false, error.stack);
} finally {
  await host.close();
}
end();
