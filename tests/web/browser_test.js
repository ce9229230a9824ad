// The page in Debian's chromium (headless, software WebGL), played by touch as a phone
// would: it loads and draws, the consent question, PLAY and LEVEL 1 answer taps, a held
// stick walks the runner, a second finger on JUMP lifts it, a stored value survives a
// reload, it starts again offline, and the console shows no WebGL error. Screenshots go to OUT (default
// build-web/browser-test). Usage: node browser_test.js URL [OUT]
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const url = process.argv[2] || 'http://127.0.0.1:8000/lompat.html';
const out = process.argv[3] || path.join(__dirname, '../../build-web/browser-test');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let passed = 0, failed = 0;
function check(name, ok, detail) {
  if (ok) passed++; else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ' (' + detail + ')' : ''}`);
}

// The number of distinct colours in a PNG screenshot (8-bit RGB or RGBA, as chromium writes it):
// a blank canvas has one or two.
function colours(png) {
  let pos = 8, idat = [], width = 0, height = 0, n = 4;
  while (pos < png.length) {
    const len = png.readUInt32BE(pos), kind = png.toString('ascii', pos + 4, pos + 8);
    if (kind === 'IHDR') {
      width = png.readUInt32BE(pos + 8);
      height = png.readUInt32BE(pos + 12);
      n = png[pos + 17] === 2 ? 3 : 4;
    }
    if (kind === 'IDAT') idat.push(png.subarray(pos + 8, pos + 8 + len));
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat)), stride = width * n, seen = new Set();
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const kind = raw[y * (stride + 1)], line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= n ? line[i - n] : 0, b = prev[i], c = i >= n ? prev[i - n] : 0;
      if (kind === 1) line[i] += a;
      else if (kind === 2) line[i] += b;
      else if (kind === 3) line[i] += (a + b) >> 1;
      else if (kind === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        line[i] += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
    }
    for (let x = 0; x < width; x += 3) seen.add(line.readUIntBE(x * n, 3));
    prev = line;
  }
  return seen.size;
}

(async () => {
  fs.mkdirSync(out, { recursive: true });
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
  // chromium's sandbox refuses to start as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const profile = fs.mkdtempSync(path.join(require('os').tmpdir(), 'lompat-chromium-'));
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args, userDataDir: profile });
  const glErrors = [];
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 844, height: 390, hasTouch: true, isMobile: true });
    page.on('console', (m) => { if (/webgl|gl_invalid|GL ERROR/i.test(m.text())) glErrors.push(m.text()); });
    page.on('pageerror', (e) => glErrors.push('page error: ' + e.message));
    const cdp = await page.target().createCDPSession();
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    const tap = async (x, y) => {
      await touch('touchStart', [{ x, y, id: 1 }]);
      await sleep(100);
      await touch('touchEnd', []);
      await sleep(700);
    };
    const probe = () => page.evaluate(() => Module.lompatProbe());
    const shot = async (name) => {
      const file = path.join(out, name + '.png');
      await page.screenshot({ path: file });
      return colours(fs.readFileSync(file));
    };
    const start = async () => {
      const t0 = Date.now();
      await page.goto(url);
      await page.waitForFunction(() => window.Module && Module.lompatPlaying, { timeout: 30000 });
      return Date.now() - t0;
    };

    const ms = await start();
    check('the page starts playing', true, `${ms} ms to the first frame`);
    await sleep(1500);
    check('the main menu is drawn, not a blank canvas', (await shot('mainmenu')) > 50);
    check('it opens in the main menu', (await probe()).scene === 'mainmenu');
    await tap(302, 254);  // YES to personalised ads
    check('a tap answers the consent question', (await probe()).stored.includes('npaValue'));
    await tap(630, 51);   // the dialog's X
    await tap(713, 29);   // the daily rewards' X
    await tap(200, 178);  // PLAY
    await sleep(1500);
    check('PLAY opens the level select', (await probe()).scene === 'levelselect');
    await tap(630, 51);   // the dialog's X
    await tap(421, 184);  // LEVEL 1
    await sleep(2500);
    await tap(630, 51);   // the dialog's X
    const before = await probe();
    check('LEVEL 1 starts level1', before.scene === 'level1' && Array.isArray(before.player), JSON.stringify(before.player));
    check('level1 is drawn', (await shot('level1')) > 50);
    // One thumb holds the stick forward; then a second finger presses JUMP.
    const stick = { x: 108, y: 281, id: 1 };
    await touch('touchStart', [stick]);
    await touch('touchMove', [{ ...stick, y: 231 }]);
    await sleep(1500);
    const walked = await probe();
    const distance = Math.hypot(walked.player[0] - before.player[0], walked.player[2] - before.player[2]);
    check('a held stick walks the runner', distance > 0.5, `moved ${distance.toFixed(2)}`);
    await touch('touchStart', [{ ...stick, y: 231 }, { x: 762, y: 308, id: 2 }]);
    await sleep(150);
    // JUMP acts when its finger lifts; DevTools lifts every finger at once.
    await touch('touchEnd', []);
    let highest = walked.player[1];
    for (let i = 0; i < 20; i++) {
      await sleep(50);
      highest = Math.max(highest, (await probe()).player[1]);
    }
    check('a second finger on JUMP lifts it', highest > walked.player[1] + 0.3, `from ${walked.player[1].toFixed(2)} to ${highest.toFixed(2)}`);
    // The consent answer is in the browser's storage: a reload keeps it.
    await sleep(1000);
    await start();
    await sleep(1000);
    check('a stored value survives a reload', (await probe()).stored.includes('npaValue'));
    // The page's HTTP client: a bundled page, a page of this server, and a missing one.
    const request = async (address, maxBody = 4194304) => {
      await page.evaluate((a, m) => Module.lompatRequest(a, m), address, maxBody);
      await page.waitForFunction(() => Module.lompatAnswer().done, { timeout: 10000 });
      return page.evaluate(() => Module.lompatAnswer());
    };
    const bundled = await request('file://pages/dialog.html');
    check('a bundled page is read from the preloaded content', bundled.status === 200 && bundled.bytes > 0 && !bundled.error, JSON.stringify(bundled));
    const served = await request(new URL('manifest.webmanifest', url).href);
    check('a web page comes through fetch', served.status === 200 && served.bytes > 100 && !served.error, JSON.stringify(served));
    const missing = await request(new URL('no-such-page.html', url).href);
    check('a missing page fails with its status', missing.status === 404 && missing.error === 'HTTP status 404', JSON.stringify(missing));
    const capped = await request(new URL('lompat.wasm', url).href, 100000);
    check('a body past the cap fails the request', capped.error === 'body larger than 100000 bytes' && capped.bytes === 0, JSON.stringify(capped));

    // The service worker kept the build: with the network gone the game starts again.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    const offline = await start().then(() => true, () => false);
    await page.setOfflineMode(false);
    check('after one visit it starts without a network', offline);
    check('the console shows no WebGL error', glErrors.length === 0, glErrors.slice(0, 3).join('; '));
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})().catch((e) => { console.log('FAIL ' + e.message); console.log(`${passed} passed, ${failed + 1} failed`); process.exit(1); });
