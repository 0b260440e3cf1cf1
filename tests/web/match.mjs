// A whole match by keyboard alone, to its winner, in a match to 50 set in
// the page's address. Every round draws the same angle (the page's clock is
// held still): the first round tells it, after which the left player is
// exact each round and wins.
import {
  accessibilityOutline, check, describedNodes, expectNoProblems, enterNames, expectHidden, expectInFront, note, open, playRound, press, run, serve, tabTo, waitFor,
} from './harness.mjs';

await run('a whole match by keyboard to its winner', 200, async ({ launch }) => {
  const server = await serve();
  const page = await (await launch()).newPage();
  await open(page, `${server.base}?doel=50`);
  await enterNames(page, 'Anna', 'Bram');
  await tabTo(page, 'Beginnen');
  await press(page, 'Enter');
  await expectInFront(page, 'board');

  let round = await playRound(page, { Anna: 90, Bram: 90 });
  const angle = round.Anna.angle;
  const roundTree = await accessibilityOutline(page, 'a11y-round');
  check(roundTree.some((l) => /"Schatting van Anna"/.test(l)) && roundTree.some((l) => /"Schuifbalk voor de schatting van Bram"/.test(l)),
    'a screen reader finds both players\' estimate boxes and sliders by name');
  check(angle > 0 && round.Bram.angle === angle, `round 1: the angle is ${angle}°, both estimated 90`);
  // The scores and result lines are read as the desktop's are: the number
  // with what it is, on a node a screen reader stops at.
  const described = await describedNodes(page);
  for (const [description, number] of [
    ['Punten van Anna', round.Anna.total], ['Punten van Bram', round.Bram.total],
    ['Gemeten hoek bij Anna', angle], ['Geschatte hoek van Bram', 90], ['Verschil bij Anna', round.Anna.difference],
  ]) {
    const node = described.find((d) => d.description === description);
    // A plain container ("generic") is one that screen readers pass by.
    check(node && node.role !== 'generic' && Number(/\d+/.exec(node.text)?.[0]) === number,
      `a screen reader reads "${description}" with its number ${number} (${node ? `${node.role} "${node.text}"` : 'not in the tree'})`);
  }
  let totals = { Anna: round.Anna.total, Bram: round.Bram.total };
  for (let n = 2; n <= 12; n++) {
    const far = angle <= 90 ? 180 : 1;
    round = await playRound(page, { Anna: angle, Bram: far });
    const decided = await page.evaluate(() => window.__t.shown('winner'));
    // The deciding round's outcome is heard in short: the winner window is up.
    check((decided || (round.Anna.angle === angle && round.Anna.difference === 0)) && round.Anna.total > totals.Anna,
      `round ${n}: Anna exact (${round.Anna.points} points, total ${round.Anna.total}), Bram ${far} (total ${round.Bram.total})`);
    check(round.Bram.total === totals.Bram + round.Bram.points, 'Bram\'s total adds his points');
    totals = { Anna: round.Anna.total, Bram: round.Bram.total };
    if (decided) break;
  }
  check(totals.Anna >= 50, `Anna reached the target of 50 with ${totals.Anna}`);
  await expectInFront(page, 'winner');
  await waitFor(page, 'the winner window names Anna', () => /Anna/.test(window.__t.text('winner')));
  // The dialog itself tells a screen reader who won, once, as it opens.
  await waitFor(page, 'the winner dialog tells who won', () => /Anna heeft gewonnen/.test(window.__t.text('winner')));
  check(await page.evaluate(() => window.__t.said.filter((s) => s.includes('heeft gewonnen')).length <= 1),
    'the winner is not said more than once');
  const winnerTree = await accessibilityOutline(page, 'a11y-winner');
  check(winnerTree.some((l) => /dialog "Winnaar"/.test(l)), 'a screen reader finds the winner window as the dialog "Winnaar"');
  note(`winner window: "${(await page.evaluate(() => window.__t.text('winner'))).replace(/\s+/g, ' ').trim()}"`);
  await press(page, 'Enter');
  await expectHidden(page, 'winner');
  await expectInFront(page, 'start');
  await expectNoProblems(page);
  await server.close();
});
