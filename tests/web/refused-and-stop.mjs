// A refused estimate keeps the turn and says why; Stoppen, by its key and
// by its button, ends the match and shows the start window.
import {
  check, expectNoProblems, control, controlIn, enterNames, expectHidden, expectInFront, open, press, run, serve, startMatch, typeEstimate, waitFor,
} from './harness.mjs';

const refusal = 'Vul een hoek in van 1 tot en met 180 graden';

await run('a refused estimate, and Stop', 90, async ({ launch }) => {
  const server = await serve();
  const page = await (await launch()).newPage();
  await open(page, server.base);
  await enterNames(page, 'Anna', 'Bram');
  await startMatch(page);
  await press(page, 'Enter'); // Start: a round is drawn
  await waitFor(page, 'Anna\'s estimate box has the keyboard', () => window.__t.focused() === 'Schatting van Anna');
  // Out of range at both ends, and an empty box: refused, said, turn kept.
  for (const typed of ['0', '181', '']) {
    const before = await page.evaluate(() => window.__t.said.length);
    await typeEstimate(page, typed);
    await waitFor(page, `"${typed}" is refused and the refusal is said`,
      ([from, text]) => window.__t.said.slice(from).some((s) => s.includes(text)), [before, refusal]);
    await waitFor(page, 'the refusal shows on the board',
      () => document.body.innerText.includes('Hoek van 1° t/m 180° invullen a.u.b.!'));
    check(await page.evaluate(() => window.__t.focused()) === 'Schatting van Anna', 'Anna keeps the turn and the keyboard');
  }
  const bram = await control(page, 'Schatting van Bram');
  check(await bram.evaluate((e) => e.disabled || e.getAttribute('aria-disabled') === 'true'), 'Bram\'s box is unavailable meanwhile');
  await typeEstimate(page, '45');
  await waitFor(page, 'a good estimate passes the turn to Bram', () => window.__t.focused() === 'Schatting van Bram');

  // Stoppen by Alt+S in the middle of the round.
  await page.keyboard.down('Alt');
  await page.keyboard.press('s');
  await page.keyboard.up('Alt');
  await expectHidden(page, 'board');
  await expectInFront(page, 'start');

  // A new match, stopped by its button.
  await startMatch(page);
  await (await controlIn(page, 'board', 'Stoppen')).click();
  await expectHidden(page, 'board');
  await expectInFront(page, 'start');
  await expectNoProblems(page);
  await server.close();
});
