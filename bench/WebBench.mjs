// The web page's figures, printed beside the desktop's by `make bench`:
// its size, the time from opening it to the name entry in headless
// Chromium, the processor time while it waits for input, and a match's.
//
//   node bench/WebBench.mjs PAGE [RUNS]
//
// Processor time is told twice: the page's main thread (the DevTools
// protocol's TaskDuration and ScriptDuration), and all of Chromium's
// processes together (from /proc), which is what the desktop's figures
// compare with.
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import {
  enterNames, fileUrl, launch, open, output, pageFile, pause, playRound, press, serve, startMatch,
} from '../tests/web/harness.mjs';

output.quiet = true;

const runs = Number(process.argv[3] ?? 9);
const limitBytes = 1.5 * 1024 * 1024;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (s) => `${(s * 1000).toFixed(0)} ms`;

// Processor seconds of a process and its descendants, from /proc.
function treeCpuSeconds(root) {
  const children = new Map();
  for (const pid of readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const ppid = Number(fields[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push({ pid: Number(pid), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch {}
  }
  const self = (() => {
    const stat = readFileSync(`/proc/${root}/stat`, 'utf8');
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return Number(fields[11]) + Number(fields[12]);
  })();
  let ticks = self;
  const walk = (pid) => (children.get(pid) ?? []).forEach((c) => { ticks += c.ticks; walk(c.pid); });
  walk(root);
  return ticks / 100; // USER_HZ
}

async function metrics(client) {
  const { metrics: list } = await client.send('Performance.getMetrics');
  const get = (name) => list.find((m) => m.name === name)?.value ?? 0;
  return { task: get('TaskDuration'), script: get('ScriptDuration') };
}

// Processor time over `body`: the page's main thread and all of Chromium.
async function measure(browser, client, body) {
  const pid = browser.process().pid;
  const m0 = await metrics(client);
  const c0 = treeCpuSeconds(pid);
  const t0 = performance.now();
  const result = await body();
  const wall = (performance.now() - t0) / 1000;
  const m1 = await metrics(client);
  const all = treeCpuSeconds(pid) - c0;
  return { wall, task: m1.task - m0.task, script: m1.script - m0.script, all, result };
}

const bytes = statSync(pageFile).size;
console.log(`== the web page, ${pageFile}`);
console.log(`  size ${bytes} bytes (${(bytes / 1024 / 1024).toFixed(2)} MB, limit 1.5 MB: ${bytes <= limitBytes ? 'within' : 'OVER'}), ` +
  `gzipped ${gzipSync(readFileSync(pageFile)).length} bytes`);

const server = await serve();
const browser = await launch();
try {
  // The moment the name entry is shown, on the page's own clock from the
  // start of its navigation.
  for (const [where, url] of [['from 127.0.0.1', server.base], ['from file://', fileUrl()]]) {
    const times = [];
    for (let i = 0; i < runs; i++) {
      const page = await browser.newPage();
      await page.evaluateOnNewDocument(() => {
        let ready = false;
        Object.defineProperty(window, 'tarvekReady', {
          get: () => ready,
          set: (v) => { if (v && !ready) window.__readyAt = performance.now(); ready = v; },
        });
      });
      await open(page, url, { fixedTime: null });
      times.push(await page.evaluate(() => window.tarvekReadyTime ?? window.__readyAt));
      await page.close();
    }
    console.log(`== opening to the name entry in headless Chromium, ${where}, ${runs} runs: median ${median(times).toFixed(0)} ms ` +
      `(${Math.min(...times).toFixed(0)} to ${Math.max(...times).toFixed(0)} ms)`);
  }

  const page = await browser.newPage();
  const client = await page.createCDPSession();
  await client.send('Performance.enable');
  await open(page, `${server.base}?doel=50`);
  await pause(1000);
  const idle = await measure(browser, client, () => pause(5000));
  console.log(`== waiting for input at the name entry, ${idle.wall.toFixed(1)} s: main thread busy ${ms(idle.task)} ` +
    `(script ${ms(idle.script)}), all of Chromium ${ms(idle.all)} of processor time`);

  await enterNames(page, 'Anna', 'Bram');
  await startMatch(page);
  const match = await measure(browser, client, async () => {
    let round = await playRound(page, { Anna: 90, Bram: 90 });
    const angle = round.Anna.angle;
    let rounds = 1;
    while (!(await page.evaluate(() => window.__t.shown('winner'))) && rounds < 12) {
      round = await playRound(page, { Anna: angle, Bram: angle <= 90 ? 180 : 1 });
      rounds++;
    }
    return { rounds, angle };
  });
  const pct = (s, wall) => `${((100 * s) / wall).toFixed(1)} %`;
  console.log(`== a match to 50 by keyboard (the test's keys and checks included), ${match.result.rounds} rounds in ` +
    `${match.wall.toFixed(1)} s: main thread ${match.task.toFixed(2)} s (${pct(match.task, match.wall)}; script ` +
    `${match.script.toFixed(2)} s), all of Chromium ${match.all.toFixed(2)} s (${pct(match.all, match.wall)})`);

  // One round's sweep and count-up alone, left to run without a look at
  // the page: from the second estimate's Enter for a fixed time.
  await press(page, 'Enter'); // the winner window's OK
  await startMatch(page);
  await press(page, 'Enter'); // Start
  for (const player of ['Anna', 'Bram']) {
    await page.waitForFunction((p) => window.__t.focused() === `Schatting van ${p}`, { timeout: 5_000 }, player);
    await press(page, 'End');
    await press(page, 'Backspace', 3);
    await page.keyboard.type(String(match.result.angle));
    if (player === 'Anna') await press(page, 'Enter');
  }
  const said = await page.evaluate(() => window.__t.said.length);
  const roundSeconds = 20;
  const sweep = await measure(browser, client, async () => {
    await press(page, 'Enter');
    await pause(roundSeconds * 1000);
  });
  const counted = await page.evaluate((n) => window.__t.said.slice(n).some((s) => / totaal /.test(s)), said);
  console.log(`== one round's sweep over ${match.result.angle} degrees and count-up, ${roundSeconds} s from the last Enter` +
    `${counted ? '' : ' (NOT finished in that time)'}: main thread ${ms(sweep.task)} (${pct(sweep.task, sweep.wall)}), ` +
    `all of Chromium ${ms(sweep.all)} (${pct(sweep.all, sweep.wall)}); the desktop's are the sweep's and the count-up's above`);
} finally {
  await browser.close();
  await server.close();
}
