// Figures of the web build in headless chromium on localhost (a benchmark, not a test):
//   the folder's size and its .wasm's, raw and compressed; time from navigation to the first frame;
//   the cost of a frame (the tick's callback: timer, paint, present) idle on the title and while the
//   pointer sweeps the board; the main thread's busy share while idle on the title.
//
//   node tests/web/bench.js SITE_DIR   (made by scripts/web.sh build SITE_DIR; tests/web has run npm ci)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('playwright-core');
const { serve } = require('../../scripts/web_serve.js');

const SITE = process.argv[2];
if (!SITE || !fs.existsSync(path.join(SITE, 'index.html'))) {
  console.error('usage: node tests/web/bench.js SITE_DIR');
  process.exit(2);
}
const kib = (n) => `${(n / 1024).toFixed(0)} KiB`;
const median = (a) => { const s = [...a].sort((x, y) => x - y); return s[Math.floor(s.length / 2)]; };
const pct = (a, p) => { const s = [...a].sort((x, y) => x - y); return s[Math.min(s.length - 1, Math.floor(s.length * p))]; };

function sizes() {
  let raw = 0, gz = 0, br = 0;
  for (const name of fs.readdirSync(SITE)) {
    const body = fs.readFileSync(path.join(SITE, name));
    raw += body.length;
    gz += zlib.gzipSync(body, { level: 9 }).length;
    br += zlib.brotliCompressSync(body).length;
  }
  const wasm = fs.readFileSync(path.join(SITE, 'numorika.wasm'));
  console.log(`folder: ${kib(raw)} (gzip ${kib(gz)}, brotli ${kib(br)})`);
  console.log(`numorika.wasm: ${kib(wasm.length)} (gzip ${kib(zlib.gzipSync(wasm, { level: 9 }).length)}, ` +
              `brotli ${kib(zlib.brotliCompressSync(wasm).length)})`);
}

async function main() {
  sizes();
  const isRoot = process.getuid && process.getuid() === 0;
  const userData = fs.mkdtempSync(path.join(os.tmpdir(), 'numorika-web-bench-'));
  const context = await chromium.launchPersistentContext(userData, {
    executablePath: process.env.NUMORIKA_CHROMIUM || '/usr/bin/chromium', headless: true, chromiumSandbox: !isRoot,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', ...(isRoot ? ['--no-sandbox'] : [])],
    viewport: { width: 1000, height: 800 },
  });
  // Times every timer callback of the page: the frame ticks are the game's only ones.
  await context.addInitScript(() => {
    window.tickCosts = [];
    const set = window.setTimeout;
    window.setTimeout = function (f, ms, ...rest) {
      return set.call(window, function () {
        const t = performance.now();
        f.apply(this, arguments);
        tickCosts.push(performance.now() - t);
      }, ms, ...rest);
    };
  });
  const server = await new Promise((resolve) => { const s = serve(SITE, 0, () => resolve(s)); });
  const url = `http://localhost:${server.address().port}/`;
  const page = context.pages()[0] || await context.newPage();

  const firsts = [];
  for (let i = 0; i < 6; ++i) {
    await page.goto(url);
    await page.waitForFunction(() => window.NumorikaPage && NumorikaPage.frames > 0, null, { timeout: 20000 });
    firsts.push(await page.evaluate(() => NumorikaPage.firstFrameAt));
  }
  console.log(`navigation to first frame: first load ${firsts[0].toFixed(0)} ms, reloads median ` +
              `${median(firsts.slice(1)).toFixed(0)} ms`);

  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const busy = async () => {
    const m = (await cdp.send('Performance.getMetrics')).metrics;
    return m.find((x) => x.name === 'TaskDuration').value;
  };
  await page.waitForTimeout(1000);
  await page.evaluate(() => { tickCosts = []; });
  const t0 = await busy(), w0 = Date.now();
  await page.waitForTimeout(10000);
  const idleShare = (await busy() - t0) / ((Date.now() - w0) / 1000);
  const idle = await page.evaluate(() => tickCosts);
  console.log(`idle on the title: ${(idle.length / 10).toFixed(1)} ticks/s, tick ${median(idle).toFixed(3)} ms median, ` +
              `main thread busy ${(idleShare * 100).toFixed(2)}%`);

  // The play screen while the pointer sweeps the board: the hover changes every frame.
  const box = await page.locator('#canvas').boundingBox();
  const click = async (x, y) => { await page.mouse.click(box.x + x, box.y + y); await page.waitForTimeout(300); };
  await click(430, 350);
  await click(315, 175);
  await click(95, 110);
  await page.evaluate(() => { tickCosts = []; NumorikaPage.frames = 0; NumorikaPage.rowsPresented = 0; });
  const start = Date.now();
  for (let i = 0; Date.now() - start < 5000; ++i) {
    const c = i % 20, r = Math.floor(i / 20) % 20;
    await page.mouse.move(box.x + 359 + 24 * c + 11, box.y + 199 + 24 * r + 11);
    await page.waitForTimeout(16);
  }
  const active = await page.evaluate(() => [tickCosts, NumorikaPage.frames, NumorikaPage.rowsPresented]);
  const seconds = (Date.now() - start) / 1000;
  console.log(`play screen, pointer sweeping the board: ${(active[0].length / seconds).toFixed(1)} ticks/s, ` +
              `${(active[1] / seconds).toFixed(1)} changed frames/s of ${(active[2] / Math.max(1, active[1])).toFixed(0)} rows, ` +
              `tick ${median(active[0]).toFixed(2)} ms median, ${pct(active[0], 0.95).toFixed(2)} ms p95`);

  // The 30 setting of data/fps.dat: the 1/32 s grid.
  await page.evaluate(() => new Promise((resolve) => {
    FS.writeFile('/game/data/fps.dat', new Uint8Array([30, 0, 0, 0, 0, 0, 0, 0]));
    FS.syncfs(false, resolve);
  }));
  await page.goto(url);
  await page.waitForFunction(() => window.NumorikaPage && NumorikaPage.frames > 0, null, { timeout: 20000 });
  await page.waitForTimeout(500);
  await page.evaluate(() => { tickCosts = []; });
  await page.waitForTimeout(5000);
  console.log(`the 30 setting: ${((await page.evaluate(() => tickCosts.length)) / 5).toFixed(1)} ticks/s`);
  await context.close();
  server.close();
  fs.rmSync(userData, { recursive: true, force: true });
}

main().catch((e) => { console.error(e); process.exit(1); });
