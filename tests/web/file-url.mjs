// The single file opened from file://, as from a USB stick: the name entry
// comes up, a match starts, and the page asks nothing of the network.
import { check, expectNoProblems, enterNames, fileUrl, open, playRound, run, startMatch } from './harness.mjs';

await run('the single file opened from file://', 90, async ({ launch }) => {
  const page = await (await launch()).newPage();
  const fetched = [];
  page.on('request', (r) => fetched.push(r.url()));
  await open(page, fileUrl());
  check(true, `opened ${fileUrl()}, name entry after ${page.openedMs} ms`);
  await enterNames(page, 'Anna', 'Bram');
  await startMatch(page);
  const round = await playRound(page, { Anna: 90, Bram: 45 });
  check(round.Anna && round.Bram, `a round is played: the angle is ${round.Anna?.angle}°`);
  const outside = fetched.filter((u) => !u.startsWith('file://') && !u.startsWith('data:') && !u.startsWith('blob:'));
  check(outside.length === 0, `nothing fetched but the file itself (${fetched.length} requests${outside.length ? ': ' + outside.join(', ') : ''})`);
  await expectNoProblems(page);
});
