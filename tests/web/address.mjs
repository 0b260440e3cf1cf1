// Settings from the page's address: a match to 100 in English, the first
// estimate hidden from the second player, and a bad value's message shown
// once while the game goes on with the default.
import {
  check, control, enterNames, expectNoProblems, english, expectInFront, numberIn, open, press, ready, run, serve,
  startMatch, typeEstimate, waitFor, Windows,
} from './harness.mjs';

await run('settings from the address', 200, async ({ launch }) => {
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
  // Help tells the target of the address, in English.
  await (await page.waitForSelector(`aria/${english('Start', 'Help')}[role="button"]`, { timeout: 5_000 })).click();
  const rule = english('Help', 'De speler die het eerst %1 punten behaalt, wint!').replace('%1', '100');
  await waitFor(page, `help says "${rule}"`, (text) => document.body.innerText.includes(text), rule);
  await press(page, 'Enter');
  const start = english('Start', 'Beginnen');
  await (await page.waitForSelector(`aria/${start}[role="button"]`, { timeout: 5_000 })).click();
  await waitFor(page, 'the board\'s estimate box is named in English',
    (label) => [...document.querySelectorAll('[aria-label]')].some((e) => e.getAttribute('aria-label') === label),
    english('Board', 'Schatting van %1').replace('%1', 'Anna'));
  await page.close();

  // Without the setting, the language follows the browser's.
  for (const [languages, expected] of [['en-GB,en', nameEntry], ['fr-FR,fr', Windows.names]]) {
    const other = await launch(undefined, languages);
    page = await other.newPage();
    await open(page, server.base);
    await waitFor(page, `a browser in ${languages} gets the name entry "${expected.trim()}"`,
      (label) => [...document.querySelectorAll('[role][aria-label]')].some((e) => e.getAttribute('aria-label').trim() === label.trim()), expected);
    await other.close();
  }

  // Estimates hidden: while the second player answers, the first player's
  // box shows nothing, to the eye and to a screen reader, and its slider
  // stands at 0; both show once both are confirmed.
  page = await browser.newPage();
  await open(page, `${server.base}?verbergen=aan`);
  await enterNames(page);
  await startMatch(page);
  await press(page, 'Enter');
  const boxOf = (name) => `Schatting van ${name}`;
  await waitFor(page, 'an estimate box has the keyboard', () => /^Schatting van /.test(window.__t.focused() ?? ''));
  const first = (await page.evaluate(() => window.__t.focused())).replace('Schatting van ', '');
  const second = first === 'Anna' ? 'Bram' : 'Anna';
  await typeEstimate(page, 77);
  await waitFor(page, `${second}'s box has the keyboard`, (box) => window.__t.focused() === box, boxOf(second));
  check(await (await control(page, boxOf(first))).evaluate((e) => e.value) === '',
    `?verbergen=aan: ${first}'s box shows nothing while ${second} answers`);
  const firstSlider = `Schuifbalk voor de schatting van ${first}`;
  check(await numberIn(page, firstSlider) === 0, `?verbergen=aan: ${first}'s slider stands at 0 meanwhile`);
  await typeEstimate(page, 88);
  await waitFor(page, `${first}'s box shows 77 again once both are confirmed`,
    (box) => [...document.querySelectorAll('[aria-label]')].some((e) => e.getAttribute('aria-label') === box && e.value === '77'),
    boxOf(first));
  check(await numberIn(page, firstSlider) === 77, `?verbergen=aan: ${first}'s slider stands at 77 again`);
  await expectNoProblems(page);
  await page.close();

  // A bad value: one message on the page, naming the setting, before the
  // game starts (in a box to close, or in the page); then the game as
  // usual, and the message does not come back.
  for (const query of ['doel=5', 'doel=abc', 'taal=fr', 'geluid=misschien', 'verbergen=soms']) {
    page = await browser.newPage();
    await open(page, `${server.base}?${query}`, { waitReady: false });
    const count = () => page.evaluate((q) => document.body.innerText.split(q).length - 1, query);
    await page.waitForFunction((q) => document.body.innerText.includes(q), { timeout: 20_000, polling: 50 }, query)
      .catch(() => { throw new Error(`FAILED: ?${query}: no message names it`); });
    const message = await page.evaluate((q) => document.body.innerText.split('\n').find((l) => l.includes(q)), query);
    check((await count()) === 1, `?${query}: the message shows once: "${message.trim()}"`);
    const box = await page.$('[role="alertdialog"]');
    if (box) {
      await press(page, 'Enter');
      await page.waitForFunction(() => ![...document.querySelectorAll('[role="alertdialog"]')].some((e) => e.getClientRects().length),
        { timeout: 5_000 }).catch(() => { throw new Error(`FAILED: ?${query}: Enter did not close the message box`); });
      check(true, `?${query}: Enter closes the message box`);
    }
    await ready(page);
    await expectInFront(page, 'names');
    await page.keyboard.type('Anna');
    await press(page, 'Enter');
    await press(page, 'Enter');
    await startMatch(page);
    await page.keyboard.down('Alt');
    await page.keyboard.press('s');
    await page.keyboard.up('Alt');
    await expectInFront(page, 'start');
    check((await count()) <= 1, `?${query}: the message is not shown a second time after a match`);
    await expectNoProblems(page);
    await page.close();
  }
  await server.close();
});
