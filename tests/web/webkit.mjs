// The page in WebKitGTK, the engine family of the iPad's browsers: opened in
// MiniBrowser through WebKitWebDriver on a virtual screen (xvfb-run), and a
// match to 50 played by keyboard to its winner. Skipped, saying why, where
// that cannot run.
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import net from 'node:net';
import {
  check, FixedTime, note, pageProbes, pause, run, serve, Windows, WindowNames,
} from './harness.mjs';

const miniBrowser = ['/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.0/MiniBrowser']
  .find(existsSync);
const missing = [
  ['WebKitWebDriver', spawnSync('sh', ['-c', 'command -v WebKitWebDriver']).status === 0],
  ['xvfb-run', spawnSync('sh', ['-c', 'command -v xvfb-run']).status === 0],
  ['MiniBrowser', !!miniBrowser],
].filter(([, found]) => !found).map(([name]) => name);
if (missing.length) {
  console.log(`SKIPPED: ${missing.join(', ')} not found (Debian packages webkit2gtk-driver and xvfb)`);
  process.exit(77);
}

const freePort = () => new Promise((resolve) => {
  const s = net.createServer().listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
});

// A WebDriver client of the few commands used here.
function webDriver(port) {
  const base = `http://127.0.0.1:${port}`;
  let session = '';
  const call = async (method, path, body) => {
    const res = await fetch(`${base}${path.replace('$s', `/session/${session}`)}`, {
      method, headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body), signal: AbortSignal.timeout(30_000),
    });
    const json = await res.json();
    if (!res.ok) throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(json.value)}`);
    return json.value;
  };
  const wd = {
    call,
    async start() {
      const value = await call('POST', '/session', {
        capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] } } },
      });
      session = value.sessionId;
      return value.capabilities;
    },
    stop: () => call('DELETE', '$s'),
    go: (url) => call('POST', '$s/url', { url }),
    js: (script, ...args) => call('POST', '$s/execute/sync', { script, args }),
    // Keys to the element that has the keyboard (WebDriver's key codes:
    // Enter \uE007, Tab \uE004, End \uE010, Backspace \uE003, Alt \uE00A).
    async keys(text) {
      const active = await call('GET', '$s/element/active');
      await call('POST', `$s/element/${Object.values(active)[0]}/value`, { text });
      await pause(100);
    },
    async until(what, script, arg, timeout = 5_000) {
      const end = Date.now() + timeout;
      for (;;) {
        if (await wd.js(script, arg)) return check(true, what);
        if (Date.now() > end) {
          const focus = await wd.js('return window.__t.focused()');
          throw new Error(`FAILED: ${what} (waited ${timeout} ms; focus on "${focus}")`);
        }
        await pause(100);
      }
    },
  };
  return wd;
}

await run('a match to its winner in WebKitGTK', 260, async () => {
  // The page's clock held still, as in the Chromium tests: every round
  // draws the same angle.
  const server = await serve({ prelude: `Date.now = () => ${FixedTime};` });
  const port = await freePort();
  const driver = spawn('xvfb-run', ['-a', '-s', '-screen 0 1024x768x24', 'WebKitWebDriver', `--port=${port}`],
    { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
  let driverLog = '';
  driver.stderr.on('data', (d) => { driverLog += d; });
  const stopDriver = () => { try { process.kill(-driver.pid, 'SIGTERM'); } catch {} };
  process.on('exit', stopDriver);
  const wd = webDriver(port);
  try {
    let ready = false;
    for (let i = 0; i < 100 && !ready; i++) {
      ready = await wd.call('GET', '/status').then((v) => v.ready, () => false);
      if (!ready) await pause(100);
    }
    if (!ready) {
      console.log(`SKIPPED: WebKitWebDriver did not start under xvfb-run: ${driverLog.trim()}`);
      process.exit(77);
    }
    const caps = await wd.start().catch((e) => {
      console.log(`SKIPPED: WebKitWebDriver could not open MiniBrowser: ${e.message} ${driverLog.trim()}`);
      process.exit(77);
    });
    note(`${caps.browserName} ${caps.browserVersion} (WebKitGTK) on a virtual screen`);
    const opened = Date.now();
    // Dutch whatever the virtual screen's language: the windows are found by
    // their Dutch captions.
    await wd.go(`${server.base}?doel=50&taal=nl`);
    await wd.until('the page is ready', 'return window.tarvekReady === true', undefined, 20_000);
    note(`name entry ${Date.now() - opened} ms after opening`);
    await wd.js(`(${pageProbes})(arguments[0], arguments[1])`, Windows, WindowNames);
    const inFront = (key) => wd.until(`"${Windows[key].trim()}" is in front with the keyboard`, 'return window.__t.inFront(arguments[0])', key);

    await inFront('names');
    await wd.keys('Anna\uE007');
    await wd.keys('Bram\uE007');
    await inFront('start');
    for (let i = 0; i < 12 && (await wd.js('return window.__t.focused()')) !== 'Beginnen'; i++) await wd.keys('\uE004');
    await wd.keys('\uE007');
    await inFront('board');

    const playRound = async (estimates) => {
      const before = await wd.js('return window.__t.said.length');
      await wd.keys('\uE007'); // the round button has the keyboard
      for (let turn = 0; turn < 2; turn++) {
        await wd.until(`an estimate box has the keyboard (turn ${turn + 1})`,
          'return /^Schatting van /.test(window.__t.focused())');
        const player = (await wd.js('return window.__t.focused()')).replace('Schatting van ', '');
        await wd.keys(`\uE010\uE003\uE003\uE003${estimates[player]}\uE007`);
      }
      await wd.until('the round is measured, counted up and said',
        'return window.__t.said.slice(arguments[0]).some((s) => /Anna \\d+ punt/.test(s) && /Bram \\d+ punt/.test(s))',
        before, 40_000);
      const summary = await wd.js('return window.__t.said.slice(arguments[0]).find((s) => /Bram \\d+ punt/.test(s))', before);
      const total = (p) => Number(new RegExp(`${p} \\d+ punt\\w*, totaal (\\d+)`).exec(summary)[1]);
      const outcome = { Anna: total('Anna'), Bram: total('Bram') };
      if (await wd.js('return window.__t.shown("winner")')) return outcome;
      // The angle from the outcome in full, as Alt+H says it again.
      const asked = await wd.js('return window.__t.said.length');
      await wd.keys('\uE00Ah\uE000');
      await wd.until('Alt+H says the round again in full',
        'return window.__t.said.slice(arguments[0]).some((s) => s.startsWith("De hoek was"))', asked);
      const detail = await wd.js('return window.__t.said.slice(arguments[0]).find((s) => s.startsWith("De hoek was"))', asked);
      return { ...outcome, angle: Number(/De hoek was (\d+)/.exec(detail)[1]) };
    };
    let round = await playRound({ Anna: 90, Bram: 90 });
    const { angle } = round;
    check(angle > 0, `round 1: the angle is ${angle}°`);
    for (let n = 2; n <= 12 && !(await wd.js('return window.__t.shown("winner")')); n++) {
      round = await playRound({ Anna: angle, Bram: angle <= 90 ? 180 : 1 });
      check(round.angle === undefined || round.angle === angle, `round ${n}: Anna exact, totals ${round.Anna} and ${round.Bram}`);
    }
    await inFront('winner');
    await wd.until('the winner window names Anna', 'return /Anna/.test(window.__t.text("winner"))');
    if (process.env.TARVEK_SHOTS) {
      const file = path.join(process.env.TARVEK_SHOTS, 'webkit-1024x768-winner.png');
      writeFileSync(file, Buffer.from(await wd.call('GET', '$s/screenshot'), 'base64'));
      note(`screenshot: ${file}`);
    }
    await wd.keys('\uE007');
    await inFront('start');
    const errors = await wd.js('return window.__t.errors');
    check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.join('; ') : ''}`);
    await wd.stop();
  } finally {
    stopDriver();
    await server.close();
  }
});
