// The canvas of a scored round against the desktop's pixels: the same round
// (the page's clock held still, the desktop given the seed that draws the
// same angle and first leg) with the same estimates, played in the page and
// by the Qt build on its offscreen platform, at 1024 x 768 and at
// 1920 x 1080 with a pixel ratio of 2.
//
// Lines and fills must match pixel for pixel. Text is drawn by each side's
// own font rasterizer, so inside the boxes of the texts the desktop drew the
// comparison is lenient: the text must be there, its pixels may differ.
//
// Usage: canvas.mjs PAGE DESKTOP_BOARD_PICTURE OUTPUT_FOLDER
import { spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import {
  check, expectNoProblems, enterNames, extraArgs, FixedTime, note, open, playRound, run, serve, shot, startMatch,
} from './harness.mjs';

const [desktopProgram, outDir] = extraArgs;
const estimates = { Anna: 90, Bram: 45 };
const cases = [
  { width: 1024, height: 768, ratio: 1 },
  { width: 1920, height: 1080, ratio: 2 },
];

// The desktop's picture, and the boxes of its texts in the layout's pixels.
function desktopPicture({ width, height, ratio }, board, file) {
  const result = spawnSync(desktopProgram, ['--gtest_brief=1'], {
    encoding: 'utf8', timeout: 60_000,
    env: {
      ...process.env, QT_QPA_PLATFORM: 'offscreen', QT_SCALE_FACTOR: String(ratio),
      TARVEK_PICTURE: file, TARVEK_PICTURE_SCREEN: `${width}x${height}`, TARVEK_PICTURE_BOARD: board,
      TARVEK_PICTURE_SEED: String(FixedTime % 86_400_000),
      TARVEK_PICTURE_ESTIMATES: `${estimates.Anna},${estimates.Bram}`,
    },
  });
  if (result.status !== 0) throw new Error(`FAILED: ${desktopProgram}: ${result.stdout}${result.stderr}`);
  for (const line of result.stdout.split('\n').filter((l) => /round|wrote/.test(l))) note(`desktop: ${line.trim()}`);
  const boxes = readFileSync(`${file}.text`, 'utf8').trim().split('\n').filter(Boolean).map((l) => l.split(' ').map(Number));
  return { png: readFileSync(file).toString('base64'), boxes };
}

// Compares the page's board canvas with the desktop's picture, in the page.
// Returns counts of differing pixels, and a picture of where they are.
function compareInPage(png, boxes, ratio) {
  return (async () => {
    // The board's picture is shown in tiles, each a canvas of its own:
    // read back, side by side, they make the whole picture.
    const holder = window.__t.find('board').querySelector('.canvas');
    const tiles = [...holder.querySelectorAll('canvas')].map((tile) => ({
      tile, x: Math.round(parseFloat(tile.style.left) * devicePixelRatio), y: Math.round(parseFloat(tile.style.top) * devicePixelRatio),
    }));
    const whole = new OffscreenCanvas(Math.max(...tiles.map((t) => t.x + t.tile.width)), Math.max(...tiles.map((t) => t.y + t.tile.height)));
    const wctx = whole.getContext('2d');
    for (const { tile, x, y } of tiles) wctx.putImageData(tile.getContext('2d').getImageData(0, 0, tile.width, tile.height), x, y);
    const web = wctx.getImageData(0, 0, whole.width, whole.height);
    const blob = await (await fetch(`data:image/png;base64,${png}`)).blob();
    const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const scratch = new OffscreenCanvas(bitmap.width, bitmap.height);
    const sctx = scratch.getContext('2d');
    sctx.drawImage(bitmap, 0, 0);
    const desk = sctx.getImageData(0, 0, bitmap.width, bitmap.height);
    const w = Math.min(web.width, desk.width), h = Math.min(web.height, desk.height);
    // Text boxes, widened by two layout pixels, in device pixels.
    const inText = new Uint8Array(w * h);
    for (const [x, y, bw, bh] of boxes)
      for (let yy = Math.max(0, (y - 2) * ratio); yy < Math.min(h, (y + bh + 2) * ratio); yy++)
        for (let xx = Math.max(0, (x - 2) * ratio); xx < Math.min(w, (x + bw + 2) * ratio); xx++) inText[yy * w + xx] = 1;
    const diff = new ImageData(w, h);
    const background = [desk.data[0], desk.data[1], desk.data[2]];
    let outside = 0, inside = 0, textArea = 0, webInk = 0, deskInk = 0;
    for (let y = 0; y < h; y++)
      for (let x = 0; x < w; x++) {
        const i = (y * web.width + x) * 4, j = (y * desk.width + x) * 4, k = (y * w + x) * 4;
        const same = web.data[i] === desk.data[j] && web.data[i + 1] === desk.data[j + 1] && web.data[i + 2] === desk.data[j + 2];
        const ink = (d, n) => d[n] !== background[0] || d[n + 1] !== background[1] || d[n + 2] !== background[2];
        if (inText[y * w + x]) {
          textArea++;
          webInk += ink(web.data, i);
          deskInk += ink(desk.data, j);
        }
        if (!same) inText[y * w + x] ? inside++ : outside++;
        diff.data.set(same ? [desk.data[j], desk.data[j + 1], desk.data[j + 2], 60] : inText[y * w + x] ? [255, 160, 0, 255] : [255, 0, 0, 255], k);
      }
    // A picture as base64 PNG.
    const pngOf = async (picture) => {
      const bytes = new Uint8Array(await (await picture.convertToBlob({ type: 'image/png' })).arrayBuffer());
      let binary = '';
      for (let n = 0; n < bytes.length; n += 0x8000) binary += String.fromCharCode(...bytes.subarray(n, n + 0x8000));
      return btoa(binary);
    };
    const out = new OffscreenCanvas(w, h);
    out.getContext('2d').putImageData(diff, 0, 0);
    return {
      web: [web.width, web.height], css: [holder.clientWidth, holder.clientHeight], desktop: [desk.width, desk.height], tiles: tiles.length,
      outside, inside, textArea, webInk, deskInk, diffPng: await pngOf(out), webPng: await pngOf(whole),
    };
  })();
}

await run('the canvas of a scored round against the desktop', 220, async ({ launch }) => {
  const server = await serve();
  for (const size of cases) {
    const tag = `${size.width}x${size.height}@${size.ratio}`;
    const browser = await launch({ width: size.width, height: size.height, deviceScaleFactor: size.ratio });
    const page = await browser.newPage();
    await open(page, server.base);
    await enterNames(page, 'Anna', 'Bram');
    await startMatch(page);
    // The round's figure follows the board's outer size, which the desktop
    // then takes from the page.
    const board = await page.evaluate(() => {
      const r = window.__t.find('board').getBoundingClientRect();
      return `${Math.round(r.width)}x${Math.round(r.height)}`;
    });
    const desktop = desktopPicture(size, board, path.join(outDir, `desktop-board-${tag}.png`));
    note(`${tag}: the page's board is ${board}`);
    const round = await playRound(page, estimates);
    note(`page: the angle is ${round.Anna.angle}°`);
    await shot(page, `board-scored-${tag}`);
    const r = await page.evaluate(compareInPage, desktop.png, desktop.boxes, size.ratio);
    writeFileSync(path.join(outDir, `web-board-${tag}.png`), Buffer.from(r.webPng, 'base64'));
    writeFileSync(path.join(outDir, `diff-board-${tag}.png`), Buffer.from(r.diffPng, 'base64'));
    note(`${tag}: page canvas ${r.web.join(' x ')} pixels in ${r.tiles} tiles (shown at ${r.css.join(' x ')}), desktop ${r.desktop.join(' x ')}; ` +
      `pictures and where they differ in ${outDir}`);
    check(r.web[0] === size.width * size.ratio || r.web[0] === r.css[0] * size.ratio,
      `${tag}: the canvas holds the device's pixels (${r.web[0]} across for ${r.css[0]} CSS pixels)`);
    // The two windows' frames may differ by a few pixels; what both show is
    // compared, from the client area's top left corner.
    if (r.web[0] !== r.desktop[0] || r.web[1] !== r.desktop[1])
      note(`${tag}: the canvases differ in size; the ${Math.min(r.web[0], r.desktop[0])} x ${Math.min(r.web[1], r.desktop[1])} pixels both have are compared`);
    check(r.outside === 0, `${tag}: lines and fills match the desktop's pixel for pixel (${r.outside} pixels differ outside text)`);
    note(`${tag}: inside the ${desktop.boxes.length} text boxes (${r.textArea} pixels) ${r.inside} pixels differ, leniently`);
    check(r.deskInk === 0 || r.webInk >= 0.3 * r.deskInk,
      `${tag}: the texts are drawn (${r.webInk} inked pixels in the text boxes, the desktop ${r.deskInk})`);
    await expectNoProblems(page);
    await browser.close();
  }
  await server.close();
});
