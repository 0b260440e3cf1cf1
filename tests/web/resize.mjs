// A page resized, or a tablet turned: the windows are laid out again for
// the page's new size while the names are entered and at the start window,
// keeping what the players typed. During a match the board keeps its
// layout, scaled as a whole to fit the page, and is laid out anew once the
// match is over.
import {
  check, enterNames, expectInFront, expectNoProblems, open, press, run, serve, startMatch, waitFor,
} from './harness.mjs';

// The window's bounds on the page, rounded, and whether the screen is shown
// at its own size.
const boundsOf = (key) => {
  const r = window.__t.find(key).getBoundingClientRect();
  return { left: Math.round(r.left), top: Math.round(r.top), width: Math.round(r.width), height: Math.round(r.height),
    scaled: document.getElementById('screen').style.transform !== 'none' };
};

// Waits until the window covers the whole page at its own size.
async function expectCovering(page, key, width, height, why) {
  await waitFor(page, `${why}: the ${key} window covers the ${width} x ${height} page, unscaled`,
    ([k, w, h]) => {
      const r = window.__t.find(k).getBoundingClientRect();
      return Math.round(r.left) === 0 && Math.round(r.top) === 0 && Math.round(r.width) === w && Math.round(r.height) === h
        && document.getElementById('screen').style.transform === 'none';
    }, [key, width, height]);
}

await run('the windows laid out again for a resized page', 120, async ({ launch }) => {
  const server = await serve();
  // A browser whose bar takes part of the screen, then goes.
  const page = await (await launch({ width: 1366, height: 708, deviceScaleFactor: 1 })).newPage();
  await open(page, server.base);
  await expectInFront(page, 'names');
  await expectCovering(page, 'start', 1366, 708, 'opened');
  await page.setViewport({ width: 1366, height: 768, deviceScaleFactor: 1 });
  await expectCovering(page, 'start', 1366, 768, 'the page grown to 16:9');
  await expectInFront(page, 'names', ', after the new layout');
  const names = await page.evaluate(boundsOf, 'names');
  check(names.left > 0 && names.left + names.width <= 1366 && names.top + names.height <= 768,
    `the name entry lies on the page (${JSON.stringify(names)})`);

  // The first name confirmed, then the page narrowed: the name is kept, and
  // the second box has the keyboard.
  await page.keyboard.type('Anna', { delay: 20 });
  await press(page, 'Enter');
  await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1 });
  await expectCovering(page, 'start', 1024, 768, 'narrowed while the names are entered');
  await waitFor(page, 'player 2\'s box has the keyboard again', () => window.__t.focused() === 'Naam van speler 2 (rechts)');
  await page.keyboard.type('Bram', { delay: 20 });
  await press(page, 'Enter');
  await expectInFront(page, 'start');

  // A tablet upright, then turned in the middle of a match.
  await page.setViewport({ width: 820, height: 1180, deviceScaleFactor: 1 });
  await expectCovering(page, 'start', 820, 1180, 'a tablet held upright');
  await expectInFront(page, 'start', ', after the new layout');
  await startMatch(page);
  await expectCovering(page, 'board', 820, 1180, 'the match started upright');
  await waitFor(page, 'the board names the players the names entry was given',
    () => !!window.__t.controlIn('board', 'Schatting van Anna') && /Bram/.test(window.__t.text('board')));
  await press(page, 'Enter'); // a round is drawn
  await waitFor(page, 'Anna\'s estimate box has the keyboard', () => window.__t.focused() === 'Schatting van Anna');
  await page.setViewport({ width: 1180, height: 820, deviceScaleFactor: 1 });
  await waitFor(page, 'turned during the match, the board keeps its layout, scaled to fit the page', () => {
    const r = window.__t.find('board').getBoundingClientRect();
    return document.getElementById('screen').style.transform !== 'none' && r.width < 820 && r.height <= 821
      && r.left >= 0 && r.right <= 1181;
  });
  check(await page.evaluate(() => window.__t.focused()) === 'Schatting van Anna', 'Anna keeps the turn and the keyboard');

  // Stopped: the start window is laid out for the turned tablet.
  await page.keyboard.down('Alt');
  await page.keyboard.press('s');
  await page.keyboard.up('Alt');
  await expectCovering(page, 'start', 1180, 820, 'the match stopped');
  await expectInFront(page, 'start');
  await startMatch(page);
  await expectCovering(page, 'board', 1180, 820, 'the next match');
  await expectNoProblems(page);
  await server.close();
});
