// What every test of the web tier shares: the page served from 127.0.0.1 (or
// opened from file://), headless Chromium through puppeteer-core, bounded
// waits, the windows found as a screen reader finds them, and a log of what
// was checked.
//
// A test is `node some.mjs PAGE [EXTRA...]`, PAGE being build-web/tarvek2000.html.
import puppeteer from 'puppeteer-core';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const pageFile = path.resolve(process.argv[2] ?? 'build-web/tarvek2000.html');
if (!existsSync(pageFile)) {
  console.error(`FAILED: there is no page at ${pageFile}: \`make web\` builds it`);
  process.exit(1);
}
export const extraArgs = process.argv.slice(3);
export const chromium = process.env.TARVEK_CHROMIUM ?? '/usr/bin/chromium';
const here = path.dirname(fileURLToPath(import.meta.url));

// The windows' captions, as the game sets them in Dutch.
export const Windows = {
  names: ' Vul je naam in en druk op ENTER',
  start: ' Tarvek Schatten',
  help: ' Tarvek - Help',
  board: ' Tarvek schatten',
  winner: ' Winnaar',
};
// The board and the start window have nearly the same caption; the board's
// accessible name tells them apart where the page gives it.
export const WindowNames = {
  board: ['Tarvek schatten, speelbord'],
  start: ['Tarvek Schatten, beginscherm'],
};

// The moment every test's page believes it is: the game seeds its random
// generator from the time of day, so every round draws the same angle.
export const FixedTime = Date.UTC(2026, 11, 16, 10, 0, 0);

let checks = 0;
// A benchmark that plays through these helpers keeps its output to figures.
export const output = { quiet: false };
export function check(condition, what) {
  if (!condition) throw new Error(`FAILED: ${what}`);
  checks += 1;
  if (!output.quiet) console.log(`ok ${checks}: ${what}`);
}
export function note(what) {
  console.log(`   ${what}`);
}

// The English of a Dutch text, from the desktop's translation file.
export function english(context, dutch) {
  const ts = readFileSync(path.join(here, '../../translations/tarvek2000_en.ts'), 'utf8');
  const unescape = (s) =>
    s.replace(/&amp;/g, '&').replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&apos;/g, "'").replace(/&quot;/g, '"');
  const block = ts.split('<context>').find((c) => c.includes(`<name>${context}</name>`));
  if (!block) throw new Error(`no context ${context} in the translation file`);
  for (const m of block.matchAll(/<source>([\s\S]*?)<\/source>\s*<translation[^>]*>([\s\S]*?)<\/translation>/g))
    if (unescape(m[1]) === dutch) return unescape(m[2]);
  throw new Error(`no translation of "${dutch}" in ${context}`);
}

// Serves the one file, and nothing else, on a free port of 127.0.0.1. A
// prelude is a script put first into the page's head, for a browser that
// cannot be told to run one before the page's own.
export async function serve({ prelude } = {}) {
  let body = readFileSync(pageFile);
  if (prelude) body = body.toString('utf8').replace(/<head[^>]*>/i, (head) => `${head}<script>${prelude}</script>`);
  const requests = [];
  const server = http.createServer((req, res) => {
    requests.push(req.url);
    const file = new URL(req.url, 'http://x').pathname;
    if (file !== '/tarvek2000.html') {
      // A browser asks for a site's icon of its own accord.
      res.writeHead(file === '/favicon.ico' ? 204 : 404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const base = `http://127.0.0.1:${server.address().port}/tarvek2000.html`;
  const close = () => {
    server.closeAllConnections();
    return new Promise((resolve) => server.close(resolve));
  };
  return { base, requests, close };
}

export function fileUrl() {
  return pathToFileURL(pageFile).href;
}

// A browser whose languages are Dutch unless told otherwise: the tests find
// the windows by their Dutch captions.
export async function launch(viewport = { width: 1024, height: 768, deviceScaleFactor: 1 }, languages = 'nl-NL,nl') {
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--mute-audio',
      `--lang=${languages.split(',')[0]}`, `--accept-lang=${languages}`],
    defaultViewport: viewport,
    timeout: 30_000,
    protocolTimeout: 60_000,
  });
}

// Runs one test: a browser of its own, killed on the test's time limit, so
// that no test can hang.
export async function run(title, limitSeconds, body) {
  const browsers = [];
  const kill = () => browsers.forEach((b) => b.process()?.kill('SIGKILL'));
  const timer = setTimeout(() => {
    console.error(`FAILED: ${title} took more than ${limitSeconds} s`);
    kill();
    process.exit(1);
  }, limitSeconds * 1000);
  const started = Date.now();
  try {
    await body({
      launch: async (...args) => {
        const browser = await launch(...args);
        browsers.push(browser);
        return browser;
      },
    });
    console.log(`passed: ${title}, ${checks} checks in ${((Date.now() - started) / 1000).toFixed(1)} s`);
    clearTimeout(timer);
    for (const browser of browsers) if (browser.connected) await browser.close();
    process.exit(0);
  } catch (error) {
    console.error(String(error.stack ?? error).slice(0, 4000));
    console.error(`FAILED: ${title}`);
    kill();
    process.exit(1);
  }
}

// Opens the page with the time of day held still and Math.random seeded,
// and waits for the name entry.
export async function open(page, url, { fixedTime = FixedTime, waitReady = true } = {}) {
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console error: ${m.text()}`);
  });
  page.problems = problems;
  await page.evaluateOnNewDocument((t) => {
    if (t !== null) Date.now = () => t;
    let s = 17;
    Math.random = () => ((s = (s * 16807) % 2147483647) - 1) / 2147483646;
  }, fixedTime);
  page.opened = Date.now();
  await page.goto(url, { waitUntil: 'load', timeout: 20_000 });
  if (waitReady) await ready(page);
  return page;
}

// Waits for the name entry, and puts the test's helpers into the page.
export async function ready(page) {
  await page.waitForFunction(() => window.tarvekReady === true, { timeout: 20_000, polling: 20 });
  page.openedMs = Date.now() - page.opened;
  await installProbes(page);
}

// Helpers in the page, to find windows by their label and say which one is
// in front with the keyboard. A plain function, run in the page by
// puppeteer here and by the WebKit test over WebDriver.
export function pageProbes(windows, names) {
  const shown = (e) => {
    if (!e || !e.isConnected) return false;
    for (let n = e; n instanceof Element; n = n.parentElement) {
      const style = getComputedStyle(n);
      if (style.display === 'none' || style.visibility === 'hidden' || n.hidden) return false;
    }
    const r = e.getBoundingClientRect();
    return r.width > 0 && r.height > 0;
  };
  const labelled = (label) =>
    [...document.querySelectorAll('[aria-label]')].filter(
      (e) => e.getAttribute('aria-label').trim() === label.trim() && e.getAttribute('role'));
  const find = (key) => {
    const labels = [...(names[key] ?? []), windows[key] ?? key];
    for (const label of labels) {
      const found = labelled(label);
      const visible = found.find(shown);
      if (visible || found.length) return visible ?? found[0];
    }
    return null;
  };
  // Every text put into a live region, in order: what a screen reader
  // would have said.
  const said = [];
  // A line added to a live region is one sentence, said again when it is
  // added again; a region whose text changes says its new text.
  const regionOf = (node) => (node.nodeType === 1 ? node : node.parentElement)?.closest('[aria-live]');
  new MutationObserver((records) => {
    const changed = new Set();
    for (const r of records) {
      const region = regionOf(r.target);
      if (!region || region.getAttribute('aria-live') === 'off') continue;
      if (r.type === 'childList')
        for (const node of r.addedNodes) {
          const text = node.textContent.trim();
          if (text) said.push(text);
        }
      else changed.add(region);
    }
    for (const region of changed) if (region.textContent.trim()) said.push(region.textContent.trim());
  }).observe(document.body, { subtree: true, childList: true, characterData: true });
  const errors = [];
  addEventListener('error', (e) => errors.push(e.message));
  addEventListener('unhandledrejection', (e) => errors.push(String(e.reason)));
  window.__t = {
    said,
    errors,
    find,
    shown: (key) => shown(find(key)),
    // The window whose middle no other element covers, and which holds
    // the keyboard.
    inFront(key) {
      const w = find(key);
      if (!shown(w)) return false;
      const r = w.getBoundingClientRect();
      const x = Math.min(r.left + r.width / 2, innerWidth - 1);
      const y = Math.min(r.top + r.height / 2, innerHeight - 1);
      const hit = document.elementFromPoint(x, y);
      return !!hit && w.contains(hit) && w.contains(document.activeElement);
    },
    // The accessible name of what has the keyboard, roughly: its label or
    // its caption.
    focused: () => {
      const e = document.activeElement;
      if (!e || e === document.body) return null;
      return e.getAttribute('aria-label') ?? e.textContent.trim().slice(0, 80);
    },
    // A control of one window by its label or caption.
    controlIn: (key, name) => {
      const w = find(key);
      return w && [...w.querySelectorAll('button, input, [role]')].find((e) =>
        shown(e) && (e.getAttribute('aria-label') ?? e.textContent).trim() === name);
    },
    text: (key) => find(key)?.innerText ?? '',
  };
}

async function installProbes(page) {
  await page.evaluate(pageProbes, Windows, WindowNames);
}

export async function waitFor(page, what, fn, arg, timeout = 5_000) {
  try {
    await page.waitForFunction(fn, { timeout, polling: 50 }, arg);
  } catch (e) {
    const front = await page.evaluate(() =>
      Object.keys(window.__t ? { names: 1, start: 1, help: 1, board: 1, winner: 1 } : {})
        .filter((k) => window.__t.shown(k)).join(', '));
    throw new Error(`FAILED: ${what} (waited ${timeout} ms; windows shown: ${front}; focus on "${
      await page.evaluate(() => window.__t?.focused())}")`);
  }
  check(true, what);
}

export const expectInFront = (page, key, after = '', timeout = 5_000) =>
  waitFor(page, `"${Windows[key].trim()}" is in front with the keyboard${after}`, (k) => window.__t.inFront(k), key, timeout);
export const expectHidden = (page, key, timeout = 5_000) =>
  waitFor(page, `"${Windows[key].trim()}" is hidden`, (k) => !window.__t.shown(k), key, timeout);

// A control by its accessible name, as a screen reader finds it.
export async function control(page, name, role) {
  const selector = role ? `aria/${name}[role="${role}"]` : `aria/${name}`;
  const handle = await page.waitForSelector(selector, { timeout: 5_000, visible: true }).catch(() => null);
  if (!handle) throw new Error(`FAILED: no control named "${name}"${role ? ` (${role})` : ''} is shown`);
  return handle;
}

export const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function press(page, key, times = 1) {
  for (let i = 0; i < times; i++) {
    await page.keyboard.press(key);
    await pause(60);
  }
}

// Names typed into the name entry, then Enter on each.
export async function enterNames(page, left = 'Anna', right = 'Bram') {
  await expectInFront(page, 'names');
  await page.keyboard.type(left, { delay: 20 });
  await press(page, 'Enter');
  await page.keyboard.type(right, { delay: 20 });
  await press(page, 'Enter');
  await expectHidden(page, 'names');
  await expectInFront(page, 'start');
}

// Beginnen on the start window, by keyboard where it has the focus or by
// its button.
export async function startMatch(page) {
  await (await control(page, 'Beginnen', 'button')).click();
  await expectInFront(page, 'board');
}

// A control of the given window, by its accessible name or caption: where
// two windows have a button of the same name (Stoppen), the one of that
// window.
export async function controlIn(page, key, name) {
  const handle = await page.waitForFunction((k, n) => window.__t.controlIn(k, n), { timeout: 5_000, polling: 50 }, key, name)
    .catch(() => null);
  if (!handle) throw new Error(`FAILED: "${Windows[key].trim()}" shows no control "${name}"`);
  return handle;
}

// The number a label shows, or null.
export async function numberIn(page, accessibleName) {
  const handle = await control(page, accessibleName);
  const text = await handle.evaluate((e) => e.value ?? e.textContent);
  const m = /-?\d+/.exec(text ?? '');
  return m ? Number(m[0]) : null;
}

// Retypes the box that has the keyboard, as a player does, and presses Enter.
export async function typeEstimate(page, estimate) {
  await press(page, 'End');
  await press(page, 'Backspace', 3);
  await page.keyboard.type(String(estimate), { delay: 30 });
  await press(page, 'Enter');
}

// A round's outcome as the board says it again on Alt+H, in full: "De hoek
// was 122 graden. Anna schatte 90 graden, verschil 32 graden, 0 punten,
// totaal 0. Bram schatte ...".
export function outcomeOf(detail, player) {
  const angle = /De hoek was (\d+) gra+d/.exec(detail);
  const m = new RegExp(`${player} schatte (\\d+) gra+d\\w*, verschil (\\d+) gra+d\\w*, (\\d+) punt\\w*, totaal (\\d+)\\.`)
    .exec(detail);
  return angle && m && { angle: +angle[1], estimate: +m[1], difference: +m[2], points: +m[3], total: +m[4] };
}

// One player's points and total in the short outcome said as soon as a
// round is counted up ("Anna 20 punten, totaal 20. Bram ...").
function summaryOf(summary, player) {
  const m = new RegExp(`${player} (\\d+) punt\\w*, totaal (\\d+)`).exec(summary);
  return m && { points: +m[1], total: +m[2] };
}

// Waits for a round's short outcome, then, unless the match is decided and
// the winner window is up, asks for it again in full with Alt+H, as a
// player who missed it would. Returns each player's points and total, and
// from the full outcome the angle, the estimate and the difference.
export async function awaitOutcome(page, players, from, waitMs = 40_000) {
  const summaryFound = ([start, names]) => window.__t.said.slice(start)
    .find((s) => names.every((n) => new RegExp(`${n} \\d+ punt\\w*, totaal \\d+`).test(s)));
  await waitFor(page, 'the round is measured and counted up, and its outcome said', summaryFound, [from, players], waitMs);
  const summary = await page.evaluate(summaryFound, [from, players]);
  const outcome = Object.fromEntries(players.map((p) => [p, summaryOf(summary, p)]));
  if (await page.evaluate(() => window.__t.shown('winner'))) return outcome;
  const before = await page.evaluate(() => window.__t.said.length);
  await page.keyboard.down('Alt');
  await page.keyboard.press('h');
  await page.keyboard.up('Alt');
  await waitFor(page, 'Alt+H says the round again in full',
    (start) => window.__t.said.slice(start).some((s) => s.startsWith('De hoek was')), before);
  const detail = await page.evaluate((start) => window.__t.said.slice(start).find((s) => s.startsWith('De hoek was')), before);
  for (const p of players) {
    const full = outcomeOf(detail, p);
    check(full && full.total === outcome[p].total && full.points === outcome[p].points,
      `${p}: the full outcome agrees with the short one (${full ? `${full.points} points, total ${full.total}` : `not found in "${detail}"`})`);
    Object.assign(outcome[p], full);
  }
  return outcome;
}

// A round by keyboard: Enter on the board's round button (which has the
// keyboard), then each player's estimate typed into the box that has the
// keyboard, whichever player opens. Returns what the board then says of
// each player.
export async function playRound(page, estimates, { sweepSeconds = 40 } = {}) {
  const players = Object.keys(estimates);
  const before = await page.evaluate(() => window.__t.said.length);
  await press(page, 'Enter');
  for (let turn = 0; turn < 2; turn++) {
    await waitFor(page, `an estimate box has the keyboard (turn ${turn + 1})`,
      (names) => names.some((n) => window.__t.focused() === `Schatting van ${n}`), players);
    const focused = await page.evaluate(() => window.__t.focused());
    const player = players.find((n) => focused === `Schatting van ${n}`);
    await typeEstimate(page, estimates[player]);
  }
  return awaitOutcome(page, players, before, sweepSeconds * 1000);
}

// Presses the focused button by keyboard after moving the keyboard to it
// with Tab.
export async function tabTo(page, name, limit = 12) {
  for (let i = 0; i < limit; i++) {
    if ((await page.evaluate(() => window.__t.focused())) === name) return;
    await press(page, 'Tab');
  }
  throw new Error(`FAILED: Tab never reached "${name}"`);
}

// With TARVEK_SHOTS naming a folder, a screenshot of the page is kept there.
export async function shot(page, name) {
  const folder = process.env.TARVEK_SHOTS;
  if (!folder) return;
  const file = path.join(folder, `${name}.png`);
  await page.screenshot({ path: file });
  note(`screenshot: ${file}`);
}

// No script error in the page, and no error box of the game's own.
export async function expectNoProblems(page) {
  const boxes = await page.evaluate(() =>
    [...document.querySelectorAll('[role="alertdialog"]')].filter((e) => e.getClientRects().length).map((e) => e.innerText.trim()));
  const all = [...page.problems, ...boxes.map((b) => `error box: ${b}`)];
  check(all.length === 0, `no page errors and no error box${all.length ? ': ' + all.join('; ') : ''}`);
}

// What a screen reader gets: Chromium's accessibility tree from the DevTools
// protocol, as an indented outline of roles, names, values and states
// (nodes the browser leaves out of it, and unnamed containers, skipped);
// kept beside the screenshots.
export async function accessibilityOutline(page, name) {
  const client = await page.createCDPSession();
  const { nodes } = await client.send('Accessibility.getFullAXTree');
  await client.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const lines = [];
  const walk = (node, depth) => {
    const role = node.role?.value ?? '';
    const label = node.name?.value ?? '';
    const skip = node.ignored || ((role === 'generic' || role === 'none' || role === 'InlineTextBox') && !label);
    if (!skip && role !== 'InlineTextBox') {
      const props = Object.fromEntries((node.properties ?? []).map((p) => [p.name, p.value?.value]));
      const parts = [role, label && `"${label}"`, node.value?.value !== undefined && node.value.value !== '' && `value ${node.value.value}`,
        node.description?.value && `(${node.description.value})`, props.disabled && 'unavailable', props.focused && 'focused',
        props.live && props.live !== 'off' && `live ${props.live}`].filter(Boolean);
      lines.push(`${'  '.repeat(depth)}${parts.join(' ')}`);
    }
    for (const id of node.childIds ?? []) {
      const child = byId.get(id);
      if (child) walk(child, skip ? depth : depth + 1);
    }
  };
  walk(nodes[0], 0);
  const folder = process.env.TARVEK_SHOTS;
  if (folder) {
    const file = path.join(folder, `${name}.a11y.txt`);
    writeFileSync(file, lines.join('\n') + '\n');
    note(`accessibility tree: ${file}`);
  }
  return lines;
}

// The nodes of the page's accessibility tree (Chromium's, from the
// DevTools protocol) that carry a description, with their role and the
// text they hold: [{ role, description, text }]. Nodes the browser leaves
// out of the tree are not among them.
export async function describedNodes(page) {
  const client = await page.createCDPSession();
  const { nodes } = await client.send('Accessibility.getFullAXTree');
  await client.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const textOf = (node) => (node.role?.value === 'StaticText' ? node.name?.value ?? ''
    : (node.childIds ?? []).map((id) => byId.get(id)).filter(Boolean).map(textOf).join(''));
  return nodes.filter((n) => !n.ignored && n.description?.value)
    .map((n) => ({ role: n.role?.value, description: n.description.value, text: (n.name?.value || textOf(n)).trim() }));
}
