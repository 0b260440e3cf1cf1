// Clicks on the start window while the name entry or help is in use: the
// window in use stays in front and keeps the keyboard, and the start
// window's buttons do nothing.
import {
  check, expectNoProblems, control, enterNames, expectHidden, expectInFront, open, press, run, serve, waitFor,
} from './harness.mjs';

// The middle of each button of the start window (found in the page: a
// window that takes no input may leave them out of the accessibility tree),
// and an empty spot of it beside the window in use.
async function clickStartWindow(page, inUse) {
  const spots = await page.evaluate(() => [
    ...[...window.__t.find('start').querySelectorAll('button')].map((b) => {
      const r = b.getBoundingClientRect();
      return [b.textContent.trim(), r.left + r.width / 2, r.top + r.height / 2];
    }),
    ['empty spot', innerWidth - 30, 40],
  ]);
  check(spots.length >= 4, `the start window shows ${spots.length - 1} buttons`);
  for (const [what, x, y] of spots) {
    await page.mouse.click(x, y);
    await expectInFront(page, inUse, ` after a click on the start window's ${what} at ${Math.round(x)}, ${Math.round(y)}`);
  }
}

await run('clicks on the start window behind the name entry and help', 90, async ({ launch }) => {
  const server = await serve();
  const page = await (await launch()).newPage();
  await open(page, server.base);
  await expectInFront(page, 'names');
  await clickStartWindow(page, 'names');
  await page.keyboard.type('Anna', { delay: 20 });
  const typed = await (await control(page, 'Naam van speler 1 (links)')).evaluate((e) => e.value);
  check(typed === 'Anna', `typing still reaches player 1's name box ("${typed}")`);
  await press(page, 'Enter');
  await page.keyboard.type('Bram', { delay: 20 });
  await press(page, 'Enter');
  await expectHidden(page, 'names');
  await expectInFront(page, 'start');

  await (await control(page, 'Help', 'button')).click();
  await expectInFront(page, 'help');
  await clickStartWindow(page, 'help');
  check(!(await page.evaluate(() => window.__t.shown('board'))), 'Beginnen behind help started no match');
  await waitFor(page, 'Sluiten still has the keyboard', () => window.__t.focused() === 'Sluiten');
  await press(page, 'Enter');
  await expectHidden(page, 'help');
  await expectInFront(page, 'start');
  await expectNoProblems(page);
  await server.close();
});
