// The name entry, the start window and help, by keyboard and by pointer:
// each window in front with the keyboard while it is in use.
import { check, expectNoProblems, control, enterNames, expectHidden, expectInFront, open, press, run, serve, waitFor } from './harness.mjs';

await run('the name entry, the start window and help', 60, async ({ launch }) => {
  const server = await serve();
  const page = await (await launch()).newPage();
  await open(page, server.base);
  check(page.openedMs < 20_000, `the name entry is shown ${page.openedMs} ms after opening`);
  await expectInFront(page, 'names');
  await waitFor(page, 'the keyboard is in player 1\'s name box',
    () => window.__t.focused() === 'Naam van speler 1 (links)');
  // The disabled start window fills the page behind the name entry.
  await waitFor(page, 'the start window is shown behind it', () => window.__t.shown('start'));
  await enterNames(page, 'Anna', 'Bram');

  // Help by its button, closed by Enter on Sluiten; then again by pointer.
  for (const how of ['Enter', 'click']) {
    await (await control(page, 'Help', 'button')).click();
    await expectInFront(page, 'help');
    const role = await page.evaluate(() => window.__t.find('help').getAttribute('role'));
    check(role === 'dialog', `help is a dialog (role "${role}")`);
    await waitFor(page, 'help shows the rules', () => /schatten/i.test(window.__t.text('help')));
    await waitFor(page, 'Sluiten has the keyboard', () => window.__t.focused() === 'Sluiten');
    if (how === 'Enter') await press(page, 'Enter');
    else await (await control(page, 'Sluiten', 'button')).click();
    await expectHidden(page, 'help');
    await expectInFront(page, 'start');
  }
  await expectNoProblems(page);
  await server.close();
});
