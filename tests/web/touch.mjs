// A round by touch alone on a tablet-sized page (1180 x 820 at ratio 2):
// taps on the buttons, an arrow held down that repeats, a slider dragged,
// OK tapped.
import {
  check, expectNoProblems, control, enterNames, expectInFront, open, pause, run, serve, shot, waitFor,
} from './harness.mjs';

const tablet = { width: 1180, height: 820, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

async function middleOf(handle, part = 0.5) {
  const box = await handle.boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height * part };
}
const valueOf = (handle) => handle.evaluate((e) => Number(e.value));

await run('touch on the arrows and the slider', 90, async ({ launch }) => {
  const server = await serve();
  const page = await (await launch(tablet)).newPage();
  await open(page, server.base);
  await enterNames(page, 'Anna', 'Bram'); // a tablet's own keyboard
  const tap = async (name, role) => {
    const { x, y } = await middleOf(await control(page, name, role));
    await page.touchscreen.tap(x, y);
    await pause(150);
  };
  await tap('Beginnen', 'button');
  await expectInFront(page, 'board');
  await shot(page, 'touch-1180x820-board');
  await tap('Start', 'button');
  await waitFor(page, 'Anna\'s estimate box has the keyboard', () => window.__t.focused() === 'Schatting van Anna');

  const edit = await control(page, 'Schatting van Anna');
  const arrows = await control(page, 'Pijltjes voor de schatting van Anna');
  const up = await middleOf(arrows, 0.25);
  const down = await middleOf(arrows, 0.75);
  // What a finger reaches: the browser may move a touch to the nearest
  // element it takes as tappable.
  await page.evaluate(() => {
    window.__touched = [];
    document.addEventListener('pointerdown', (e) => window.__touched.push(e.target.className || e.target.tagName), true);
  });
  await page.touchscreen.tap(up.x, up.y);
  await pause(300);
  const once = await valueOf(edit);
  const touched = await page.evaluate(() => window.__touched.join(', '));
  check(once === 1, `a tap on the up arrow (${Math.round(up.x)}, ${Math.round(up.y)}) steps once (${once}; the finger reached: ${touched})`);
  await page.touchscreen.touchStart(up.x, up.y);
  await pause(1500);
  await page.touchscreen.touchEnd();
  await pause(300);
  const held = await valueOf(edit);
  check(held >= once + 3, `the up arrow held 1.5 s repeats: ${once} became ${held}`);
  await page.touchscreen.tap(down.x, down.y);
  await pause(300);
  check((await valueOf(edit)) === held - 1, `a tap on the down arrow steps back once (${held - 1})`);
  await tap('OK voor de schatting van Anna', 'button');
  await waitFor(page, 'OK passes the turn to Bram', () => window.__t.focused() === 'Schatting van Bram');

  // Bram drags his slider's thumb from its left end to the middle.
  const slider = await control(page, 'Schuifbalk voor de schatting van Bram');
  const box = await slider.boundingBox();
  const y = box.y + box.height / 2;
  await page.touchscreen.touchStart(box.x + 4, y);
  for (let step = 1; step <= 10; step++) {
    await page.touchscreen.touchMove(box.x + 4 + (step * (box.width / 2 - 4)) / 10, y);
    await pause(40);
  }
  await page.touchscreen.touchEnd();
  await pause(300);
  const dragged = await valueOf(await control(page, 'Schatting van Bram'));
  check(dragged >= 60 && dragged <= 120, `dragging the thumb to the middle puts about 90 in Bram's box (${dragged})`);
  await tap('OK voor de schatting van Bram', 'button');
  await waitFor(page, 'the round is measured and its outcome said',
    () => window.__t.said.some((s) => /Bram \d+ punt\w*, totaal/.test(s)), undefined, 40_000);
  await shot(page, 'touch-1180x820-scored');
  await expectNoProblems(page);
  await server.close();
});
