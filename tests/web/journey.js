// The browser journey of the web build, in Debian's chromium driven by playwright-core:
//   title, menu, puzzle select, puzzle 000 solved by clicks, Congratulations, back with it cleared;
//   a reload keeps it cleared; puzzle 001 marked and suspended, a reload, resumed with marks and clock;
//   Escape ends the game on its own page and the button starts it again; a scale from data/win_size.dat;
//   the messages of a browser without WebAssembly or without storage.
// The select screen and the marked board are compared pixel for pixel with the desktop's frames of
// the same input (numorika-web-frames on the headless platform). No console error may appear.
//
//   node journey.js SITE_DIR ARTEFACTS_DIR FRAMES_TOOL
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');
const { serve } = require('../../scripts/web_serve.js');

const ROOT = path.resolve(__dirname, '../..');
const [SITE, ARTEFACTS, FRAMES_TOOL] = process.argv.slice(2);
if (!SITE || !ARTEFACTS || !FRAMES_TOOL) {
  console.error('usage: node journey.js SITE_DIR ARTEFACTS_DIR FRAMES_TOOL');
  process.exit(2);
}
fs.mkdirSync(ARTEFACTS, { recursive: true });

const BOARD = { x: 359, y: 199, w: 480, h: 480 };
const FRAME = { x: 0, y: 0, w: 860, h: 700 };
const QUEST = fs.readFileSync(path.join(ROOT, 'game/quest/data000.dat'));
const BITMAP127 = fs.readFileSync(path.join(ROOT, 'assets/bitmaps/bitmap127.png')).toString('base64');

let passed = 0;
const failures = [];
function check(name, ok, detail) {
  if (ok) {
    passed++;
  } else {
    failures.push(name);
    console.log(`FAIL ${name}${detail !== undefined ? ': ' + detail : ''}`);
  }
}

function findChromium() {
  if (process.env.NUMORIKA_CHROMIUM) return process.env.NUMORIKA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':'))
    for (const name of ['chromium', 'chromium-browser'])
      if (fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error('no chromium on PATH (install Debian\'s chromium, or set NUMORIKA_CHROMIUM)');
}

// Cells of puzzle n of set 0 that the picture fills.
function filled(n, r, c) { return QUEST[n * 400 + r * 20 + c] === 0; }
const cellX = (c) => 359 + 24 * c + 11;
const cellY = (r) => 199 + 24 * r + 11;

// The same input for the desktop's headless frames: title, menu, select, puzzle 000 solved, back,
// the pointer on puzzle 000 (its texts shown), then puzzle 001 marked.
const SOLVE = [];
for (let r = 0; r < 20; ++r)
  for (let c = 0; c < 20; ++c) SOLVE.push([filled(0, r, c) ? 'left' : 'right', cellX(c), cellY(r)]);
const MARKS = [['left', cellX(0), cellY(0)], ['left', cellX(1), cellY(0)], ['left', cellX(2), cellY(0)],
               ['right', cellX(5), cellY(7)], ['right', cellX(6), cellY(7)]];

function referenceFrames() {
  const game = fs.mkdtempSync(path.join(os.tmpdir(), 'numorika-web-ref-'));
  for (const dir of ['data', 'tmp', 'quest', 'wave']) fs.mkdirSync(path.join(game, dir));
  for (const dir of ['quest', 'wave'])
    for (const name of fs.readdirSync(path.join(ROOT, 'game', dir)))
      fs.copyFileSync(path.join(ROOT, 'game', dir, name), path.join(game, dir, name));
  const steps = [['left', 430, 350], ['left', 315, 175], ['left', 95, 110], ...SOLVE, ['wait', 4000],
                 ['left', 600, 650], ['move', 95, 110], ['shot', 'desktop-select-cleared'],
                 ['left', 145, 110], ...MARKS, ['move', 145, 110], ['shot', 'desktop-marked']];
  execFileSync(FRAMES_TOOL, [game, ARTEFACTS], { input: steps.map((s) => s.join(' ')).join('\n') + '\n' });
  fs.rmSync(game, { recursive: true, force: true });
  const read = (name) => fs.readFileSync(path.join(ARTEFACTS, name + '.png')).toString('base64');
  return { selectCleared: read('desktop-select-cleared'), marked: read('desktop-marked') };
}

async function main() {
  const isRoot = process.getuid && process.getuid() === 0;
  const userData = fs.mkdtempSync(path.join(os.tmpdir(), 'numorika-web-profile-'));
  const context = await chromium.launchPersistentContext(userData, {
    executablePath: findChromium(),
    headless: true,
    chromiumSandbox: !isRoot,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', ...(isRoot ? ['--no-sandbox'] : [])],
    viewport: { width: 1400, height: 1100 },
    screen: { width: 1920, height: 1440 },
  });
  const consoleErrors = [];
  const watch = (page) => {
    page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
    page.on('pageerror', (e) => consoleErrors.push(e.message));
  };
  const server = await new Promise((resolve) => { const s = serve(SITE, 0, () => resolve(s)); });
  const url = `http://localhost:${server.address().port}/`;

  const page = context.pages()[0] || await context.newPage();
  watch(page);
  // Counts the sounds Web Audio starts and stops.
  await page.addInitScript(() => {
    window.soundLog = [];
    const start = AudioBufferSourceNode.prototype.start, stop = AudioBufferSourceNode.prototype.stop;
    AudioBufferSourceNode.prototype.start = function () { soundLog.push('start ' + this.buffer.length); return start.apply(this, arguments); };
    AudioBufferSourceNode.prototype.stop = function () { soundLog.push('stop ' + this.buffer.length); return stop.apply(this, arguments); };
  });
  let box = null;
  const settle = (ms = 120) => page.waitForTimeout(ms);
  const open = async () => {
    await page.goto(url);
    await page.waitForFunction(() => window.NumorikaPage && NumorikaPage.frames > 0, null, { timeout: 20000 });
    box = await page.locator('#canvas').boundingBox();
    await settle();
  };
  const at = (x, y) => [box.x + x, box.y + y];
  const move = async (x, y) => { await page.mouse.move(...at(x, y)); await settle(); };
  const click = async (x, y, button = 'left') => {
    await page.mouse.click(...at(x, y), { button });
    await settle();
  };
  // The canvas's own pixels as a PNG (base64), saved to the artefacts.
  const shot = async (name) => {
    const png = await page.evaluate(() => document.getElementById('canvas').toDataURL('image/png').split(',')[1]);
    fs.writeFileSync(path.join(ARTEFACTS, `web-${name}.png`), Buffer.from(png, 'base64'));
    return png;
  };
  // Pixels of region r of the canvas that differ from the PNG's at (sx, sy).
  const differing = (png, r, sx = r.x, sy = r.y) => page.evaluate(async ([png, r, sx, sy]) => {
    const blob = await (await fetch('data:image/png;base64,' + png)).blob();
    const image = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const c = new OffscreenCanvas(image.width, image.height).getContext('2d');
    c.drawImage(image, 0, 0);
    const want = c.getImageData(sx, sy, r.w, r.h).data;
    const got = document.getElementById('canvas').getContext('2d').getImageData(r.x, r.y, r.w, r.h).data;
    let n = 0;
    for (let i = 0; i < got.length; i += 4)
      if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2]) ++n;
    return n;
  }, [png, r, sx, sy]);
  const pixel = (x, y) => page.evaluate(([x, y]) =>
    Array.from(document.getElementById('canvas').getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3)), [x, y]);
  const file = (p) => page.evaluate((p) => FS.analyzePath(p).exists ? Array.from(FS.readFile(p)) : null, p);
  // The play clock as seconds, each digit matched against the clock digits of bitmap 127.
  const clock = async () => {
    const digits = [];
    for (const place of [25, 54, 97, 126]) {
      let found = -1;
      for (let d = 0; d < 10 && found < 0; ++d)
        if (await differing(BITMAP127, { x: place, y: 613, w: 30, h: 34 }, 30 * d, 80) === 0) found = d;
      digits.push(found);
    }
    return digits.includes(-1) ? -1 : (digits[0] * 10 + digits[1]) * 60 + digits[2] * 10 + digits[3];
  };
  const thumbnailShowsPicture = async () => {
    for (const [r, c] of [[0, 0], [5, 5], [3, 10], [10, 3]]) {
      const p = await pixel(75 + 2 * c, 90 + 2 * r);
      const want = filled(0, r, c) ? [0, 0, 0] : [255, 255, 255];
      if (p.join() !== want.join()) return false;
    }
    return true;
  };

  const reference = referenceFrames();

  // ---- Title, menu, select, puzzle 000 solved by clicks ----
  await open();
  check('the page is titled ヌモリカ', (await page.title()) === 'ヌモリカ', await page.title());
  check('the favicon is the icon', (await page.evaluate(() => document.querySelector('link[rel=icon]').href)).endsWith('favicon.png'));
  check('the canvas is 860 x 700', box.width === 860 && box.height === 700, JSON.stringify(box));
  const title = await shot('01-title');
  await click(430, 350);
  const menu = await shot('02-menu');
  check('a click on the title opens the menu', await differing(title, FRAME) > 10000);
  check('the first click starts the sound', await page.evaluate(() =>
    NumorikaSound.context && NumorikaSound.context.state === 'running' && soundLog.some((e) => e.startsWith('start'))),
    await page.evaluate(() => soundLog.join()));
  // The two overlap behaviours, on WAV images of 8000, 9000 and 10000 samples (one second and more).
  const overlap = await page.evaluate(() => {
    const wav = (frames) => {
      const b = new Uint8Array(44 + 2 * frames), v = new DataView(b.buffer);
      [...'RIFF'].forEach((c, i) => { b[i] = c.charCodeAt(0); });
      v.setUint32(4, 36 + 2 * frames, true);
      [...'WAVEfmt '].forEach((c, i) => { b[8 + i] = c.charCodeAt(0); });
      v.setUint32(16, 16, true); v.setUint16(20, 1, true); v.setUint16(22, 1, true);
      v.setUint32(24, 8000, true); v.setUint32(28, 16000, true); v.setUint16(32, 2, true); v.setUint16(34, 16, true);
      [...'data'].forEach((c, i) => { b[36 + i] = c.charCodeAt(0); });
      v.setUint32(40, 2 * frames, true);
      return b;
    };
    NumorikaSound.play(wav(8000), 'a', false);
    soundLog = [];
    NumorikaSound.play(wav(9000), 'b', true);
    const dropped = soundLog.join();
    NumorikaSound.play(wav(10000), 'c', false);
    return [dropped, soundLog.join()];
  });
  check('a sound that may not interrupt is dropped; one that may cuts the playing one off',
        overlap[0] === '' && overlap[1] === 'stop 8000,start 10000', overlap.join(' / '));
  await click(315, 175);
  await shot('03-select');
  check('the menu opens the puzzle select', await differing(menu, FRAME) > 10000);
  await click(95, 110);
  const fresh = await clock();
  await shot('04-play');
  check('a fresh puzzle\'s clock starts at 00:00', fresh === 0 || fresh === 1, fresh);
  for (const [button, x, y] of SOLVE) await page.mouse.click(...at(x, y), { button: button === 'left' ? 'left' : 'right' });
  await settle(500);
  await shot('05-solved');
  await settle(3500);
  await shot('06-congratulations');
  const red = await page.evaluate(() => {
    const d = document.getElementById('canvas').getContext('2d').getImageData(217, 350, 574, 80).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] > 153 && d[i + 1] < 90 && d[i + 2] < 90) ++n;
    return n / (d.length / 4);
  });
  check('Congratulations stands over the board', red > 0.05, red);
  await click(600, 650);
  await move(95, 110);
  await shot('07-select-cleared');
  check('the select screen shows puzzle 000 cleared', await thumbnailShowsPicture());
  const save = await file('/game/data/save.dat');
  check('data/save.dat holds the clear', save && save.length === 2611 && save[0] === 1, save && save.length);
  const selectDiff = await differing(reference.selectCleared, FRAME);
  check('the select screen with its texts equals the desktop frame', selectDiff === 0, `${selectDiff} pixels differ`);

  // ---- Reloaded: still cleared ----
  await open();
  await click(430, 350);
  await click(315, 175);
  await move(600, 650);
  await shot('08-select-reloaded');
  check('after a reload puzzle 000 is still cleared', await thumbnailShowsPicture());

  // ---- Puzzle 001 marked, suspended, reloaded, resumed ----
  await click(145, 110);
  for (const [button, x, y] of MARKS) await click(x, y, button);
  await settle(3000);
  await move(145, 110);
  const marked = await shot('09-marked');
  const markedClock = await clock();
  check('the clock runs', markedClock >= 3, markedClock);
  const boardDiff = await differing(reference.marked, BOARD);
  check('the marked board equals the desktop frame', boardDiff === 0, `${boardDiff} pixels differ`);
  await click(90, 281);
  await move(600, 650);
  await shot('10-select-suspended');
  const suspended = await file('/game/tmp/data001.tmp');
  check('tmp/data001.tmp is written', suspended && suspended.length === 2423, suspended && suspended.length);
  const stored = suspended ? suspended[800] * 60 + suspended[801] : -1;
  await open();
  const kept = await file('/game/tmp/data001.tmp');
  check('the suspend file outlives the reload', kept && kept.length === 2423);
  await click(430, 350);
  await click(315, 175);
  await click(145, 110);
  await move(145, 110);
  await shot('11-resumed');
  const resumedDiff = await differing(marked, BOARD);
  check('the resumed board equals the suspended one', resumedDiff === 0, `${resumedDiff} pixels differ`);
  const resumedClock = await clock();
  check('the clock goes on from where it was suspended', resumedClock >= stored && resumedClock <= stored + 5,
        `${resumedClock} from ${stored}`);

  // ---- Escape: the window files saved, the game ended, started again ----
  await page.keyboard.press('Escape');
  await page.waitForSelector('#ended:not([hidden])', { timeout: 5000 });
  check('Escape shows ゲームを終了しました', (await page.textContent('#ended')).includes('ゲームを終了しました'));
  check('the ended page no longer shows the game', !(await page.isVisible('#canvas')));
  await page.screenshot({ path: path.join(ARTEFACTS, 'web-12-ended.png') });
  await page.click('#restart');
  await page.waitForFunction(() => window.NumorikaPage && NumorikaPage.frames > 0, null, { timeout: 20000 });
  check('the window position file was kept', (await file('/game/data/win_xy.dat')) !== null);

  // ---- Scale 1 from a hand-written data/win_size.dat: 1290 x 1050, the same mouse mapping ----
  await page.evaluate(() => new Promise((resolve) => {
    FS.writeFile('/game/data/win_size.dat', new Uint8Array([1, 0, 0, 0]));
    FS.syncfs(false, resolve);
  }));
  await open();
  check('scale 1 gives a 1290 x 1050 canvas', box.width === 1290 && box.height === 1050, JSON.stringify(box));
  const bigTitle = await shot('13-scale1-title');
  await click(645, 525);
  check('a click at the scaled title opens the menu', await differing(bigTitle, { x: 0, y: 0, w: 1290, h: 1050 }) > 10000);

  // ---- Scale 2: 1720 x 1400, the title enlarged without smoothing, the same mouse mapping ----
  await page.evaluate(() => new Promise((resolve) => {
    FS.writeFile('/game/data/win_size.dat', new Uint8Array([2, 0, 0, 0]));
    FS.syncfs(false, resolve);
  }));
  await page.setViewportSize({ width: 1800, height: 1480 });
  await open();
  check('scale 2 gives a 1720 x 1400 canvas', box.width === 1720 && box.height === 1400, JSON.stringify(box));
  const bigTitle2 = await shot('14-scale2-title');
  const unsharp = await page.evaluate(async (png) => {
    const image = await createImageBitmap(await (await fetch('data:image/png;base64,' + png)).blob(),
                                          { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const c = new OffscreenCanvas(860, 700).getContext('2d');
    c.drawImage(image, 0, 0);
    const small = c.getImageData(0, 0, 860, 700).data;
    const big = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 1720, 1400).data;
    let n = 0;
    for (let y = 0; y < 1400; ++y)
      for (let x = 0; x < 1720; ++x) {
        const i = (y * 1720 + x) * 4, j = ((y >> 1) * 860 + (x >> 1)) * 4;
        if (big[i] !== small[j] || big[i + 1] !== small[j + 1] || big[i + 2] !== small[j + 2]) ++n;
      }
    return n;
  }, title);
  check('the scale 2 title is the scale 0 title with every pixel doubled', unsharp === 0, `${unsharp} pixels differ`);
  await click(860, 700);
  check('a click at the scale 2 title opens the menu', await differing(bigTitle2, { x: 0, y: 0, w: 1720, h: 1400 }) > 10000);
  await page.evaluate(() => new Promise((resolve) => { FS.unlink('/game/data/win_size.dat'); FS.syncfs(false, resolve); }));
  await page.setViewportSize({ width: 1400, height: 1100 });

  // ---- A browser without WebAssembly, and one without storage ----
  const bare = await context.newPage();
  watch(bare);
  await bare.addInitScript(() => { delete window.WebAssembly; });
  await bare.goto(url);
  await bare.waitForSelector('#fatal:not([hidden])', { timeout: 5000 });
  check('without WebAssembly the page says so', (await bare.textContent('#fatal')).includes('WebAssembly'));
  await bare.close();
  const noStorage = await context.newPage();
  watch(noStorage);
  await noStorage.addInitScript(() => { Object.defineProperty(window, 'indexedDB', { value: undefined }); });
  await noStorage.goto(url);
  await noStorage.waitForFunction(() => window.NumorikaPage && NumorikaPage.frames > 0, null, { timeout: 20000 });
  check('without storage the game runs and says once that progress is not kept',
        (await noStorage.isVisible('#notice')) && (await noStorage.textContent('#notice')).includes('保存できません'));
  await noStorage.close();

  // ---- Storage that fails mid-game: the game goes on and says so once ----
  const failing = await context.newPage();
  watch(failing);
  await failing.goto(url);
  await failing.waitForFunction(() => window.NumorikaPage && NumorikaPage.frames > 0, null, { timeout: 20000 });
  const fbox = await failing.locator('#canvas').boundingBox();
  const fclick = async (x, y) => { await failing.mouse.click(fbox.x + x, fbox.y + y); await failing.waitForTimeout(150); };
  check('storage that works shows no notice', !(await failing.isVisible('#notice')));
  await failing.evaluate(() => { IDBFS.reconcile = (src, dst, callback) => callback(new Error('QuotaExceededError')); });
  await fclick(430, 350);
  await fclick(315, 175);
  await fclick(145, 110);
  await failing.waitForTimeout(1000);
  await fclick(cellX(3), cellY(3));
  await failing.waitForTimeout(1000);
  await fclick(90, 281);
  await failing.waitForTimeout(300);
  const before = await failing.evaluate(() => NumorikaPage.frames);
  await fclick(145, 110);
  check('storage failing mid-game shows the notice once and the game goes on',
        (await failing.isVisible('#notice')) && (await failing.evaluate(() => NumorikaPage.frames)) > before &&
        (await failing.locator('#notice').count()) === 1);

  // The pointer leaving the canvas ends a drag, as the window's non-client move does on the desktop.
  await fclick(145, 110);
  await failing.waitForTimeout(1000);
  const fpixel = (c, r) => failing.evaluate(([x, y]) =>
    Array.from(document.getElementById('canvas').getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3)).join(),
    [cellX(c) + 4, cellY(r) + 4]);
  const emptyCell = await fpixel(15, 15);
  await failing.mouse.move(fbox.x + cellX(10), fbox.y + cellY(10));
  await failing.mouse.down();
  await failing.mouse.move(fbox.x + cellX(11), fbox.y + cellY(10), { steps: 4 });
  // Straight out of the canvas and back, with no position over the canvas outside the board between.
  await failing.mouse.move(fbox.x + cellX(11), fbox.y - 30);
  await failing.mouse.move(fbox.x + cellX(12), fbox.y + cellY(10));
  await failing.mouse.up();
  await failing.mouse.move(fbox.x + 100, fbox.y + 660);
  await failing.waitForTimeout(200);
  const drag = [await fpixel(10, 10), await fpixel(11, 10), await fpixel(12, 10)];
  check('a drag fills cells and stops once the pointer has left the canvas',
        drag[0] !== emptyCell && drag[1] === drag[0] && drag[2] === emptyCell, `${drag.join(' / ')}; empty ${emptyCell}`);
  check('the right button opens no context menu over the game', await failing.evaluate(() => {
    const e = new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2 });
    document.getElementById('canvas').dispatchEvent(e);
    return e.defaultPrevented;
  }));

  // A hidden tab gets no frames; shown again, the game goes on.
  const setHidden = (hidden) => failing.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  const hiddenFrom = await failing.evaluate(() => NumorikaPage.frames);
  await failing.waitForTimeout(2200);
  const hiddenTo = await failing.evaluate(() => NumorikaPage.frames);
  await setHidden(false);
  await failing.waitForTimeout(1500);
  const shownTo = await failing.evaluate(() => NumorikaPage.frames);
  check('a hidden tab paints nothing and resumes when shown', hiddenTo === hiddenFrom && shownTo > hiddenTo,
        `${hiddenFrom} ${hiddenTo} ${shownTo}`);
  await failing.close();

  // A sound file that cannot be read: the game's message box is the page's modal dialog, then the end.
  const broken = await context.newPage();
  watch(broken);
  await broken.route('**/numorika.js', async (route) => {
    const response = await route.fetch();
    await route.fulfill({ response, body: (await response.text()).replace('/game/wave/ok.wav', '/game/wave/ok.bad') });
  });
  await broken.goto(url);
  await broken.waitForSelector('#message[open]', { timeout: 20000 });
  check('the message box is a modal dialog with the game\'s texts',
        (await broken.textContent('#message-caption')) === 'エラーにより強制終了します' &&
        (await broken.textContent('#message-text')) === 'wavファイルが正しく読み込めませんでした' &&
        await broken.evaluate(() => document.getElementById('message').matches(':modal')));
  await broken.click('#message button');
  await broken.waitForSelector('#ended:not([hidden])', { timeout: 5000 });
  check('closing it ends the game', !(await broken.isVisible('#canvas')));
  await broken.close();

  check('the console shows no errors', consoleErrors.length === 0, consoleErrors.join(' | '));
  await context.close();
  server.close();
  fs.rmSync(userData, { recursive: true, force: true });
}

main().then(() => {
  console.log(`web journey: ${passed} passed, ${failures.length} failed`);
  process.exit(failures.length ? 1 : 0);
}, (e) => {
  console.log(`FAIL the journey stopped: ${e.stack || e}`);
  console.log(`web journey: ${passed} passed, ${failures.length + 1} failed`);
  process.exit(1);
});
