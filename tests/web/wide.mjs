// The side windows on wide screens, as the page lays them out: the name
// entry and help stand in the middle of the page's width, and the start
// window's content spans it, with no band beside it wider than 5 %.
import { check, enterNames, expectHidden, expectInFront, control, note, open, press, run, serve } from './harness.mjs';

// A window's middle, less the page's, in pixels.
const offCentre = (key) => {
  const r = window.__t.find(key).getBoundingClientRect();
  return Math.round(r.left + r.width / 2 - innerWidth / 2);
};

// The empty bands left and right of the start window's controls.
const startBands = () => {
  const client = window.__t.find('start').querySelector('.client');
  const area = client.getBoundingClientRect();
  let left = Infinity;
  let right = -Infinity;
  for (const e of client.querySelectorAll('.label, .panel, .image, .button')) {
    const r = e.getBoundingClientRect();
    if (r.width === 0 || r.height === 0 || getComputedStyle(e).display === 'none') continue;
    left = Math.min(left, r.left);
    right = Math.max(right, r.right);
  }
  return { left: Math.round(left - area.left), right: Math.round(area.right - right) };
};

const screens = [
  { width: 1366, height: 768 },
  { width: 1920, height: 1080 },
];

await run('the side windows on wide screens', 100, async ({ launch }) => {
  const server = await serve();
  for (const screen of screens) {
    const size = `${screen.width} x ${screen.height}`;
    const onePercent = screen.width / 100;
    const page = await (await launch({ ...screen, deviceScaleFactor: 1 })).newPage();
    await open(page, server.base);
    await expectInFront(page, 'names');
    const names = await page.evaluate(offCentre, 'names');
    note(`${size}: the name entry's middle is ${names} px off the page's`);
    check(Math.abs(names) <= onePercent, `${size}: the name entry stands in the middle`);
    await enterNames(page, 'Alexander-Christiaan', 'Maximiliaan-Jonathan');

    const bands = await page.evaluate(startBands);
    note(`${size}: the start window's bands are ${bands.left} px left and ${bands.right} px right`);
    check(bands.left <= 5 * onePercent && bands.right <= 5 * onePercent,
      `${size}: the start window's content spans the width`);

    await (await control(page, 'Help', 'button')).click();
    await expectInFront(page, 'help');
    const help = await page.evaluate(offCentre, 'help');
    note(`${size}: help's middle is ${help} px off the page's`);
    check(Math.abs(help) <= onePercent, `${size}: help stands in the middle`);
    await press(page, 'Enter');
    await expectHidden(page, 'help');
    await page.browser().close();
  }
  await server.close();
});
