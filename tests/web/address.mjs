// Settings from the page's address: a match to 100 in English, and a bad
// value's message shown once while the game goes on with the default.
import {
  check, expectNoProblems, english, expectInFront, open, press, run, serve, startMatch, waitFor, Windows,
} from './harness.mjs';

await run('settings from the address', 120, async ({ launch }) => {
  const server = await serve();
  const browser = await launch();

  // In English: the windows and controls carry the translation file's texts.
  let page = await browser.newPage();
  await open(page, `${server.base}?doel=100&taal=en`);
  const nameEntry = english('NameEntry', Windows.names);
  await waitFor(page, `the name entry is "${nameEntry.trim()}"`,
    (label) => [...document.querySelectorAll('[role][aria-label]')].some((e) => e.getAttribute('aria-label').trim() === label.trim()), nameEntry);
  await waitFor(page, 'player 1\'s name box is named in English',
    (label) => window.__t.focused() === label, english('NameEntry', 'Naam van speler 1 (links)'));
  check(!(await page.evaluate(() => /wordt niet gebruikt|is not used/.test(document.body.innerText))),
    'doel=100 and taal=en are taken without a message');
  await page.keyboard.type('Anna');
  await press(page, 'Enter');
  await page.keyboard.type('Bram');
  await press(page, 'Enter');
  const start = english('Start', 'Beginnen');
  await (await page.waitForSelector(`aria/${start}[role="button"]`, { timeout: 5_000 })).click();
  await waitFor(page, 'the board\'s estimate box is named in English',
    (label) => [...document.querySelectorAll('[aria-label]')].some((e) => e.getAttribute('aria-label') === label),
    english('Board', 'Schatting van %1').replace('%1', 'Anna'));
  await page.close();

  // A bad value: one message on the page, naming the setting; the game
  // starts as usual and the message does not come back.
  for (const query of ['doel=5', 'doel=abc', 'taal=fr', 'geluid=misschien']) {
    page = await browser.newPage();
    await open(page, `${server.base}?${query}`);
    const count = () => page.evaluate((q) => document.body.innerText.split(q).length - 1, query);
    await waitFor(page, `?${query}: a message naming it shows`,
      (q) => document.body.innerText.includes(q), query);
    check((await count()) === 1, `?${query}: the message shows once`);
    await expectInFront(page, 'names');
    await page.keyboard.type('Anna');
    await press(page, 'Enter');
    await press(page, 'Enter');
    await startMatch(page);
    await page.keyboard.down('Alt');
    await page.keyboard.press('s');
    await page.keyboard.up('Alt');
    await expectInFront(page, 'start');
    check((await count()) <= 1, `?${query}: no second message after a match`);
    await expectNoProblems(page);
    await page.close();
  }
  await server.close();
});
