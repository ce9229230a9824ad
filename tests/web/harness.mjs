// What the browser test and the web figures share: a static server for the build on
// 127.0.0.1, Debian's chromium through puppeteer-core, the page's test hooks, touches, and
// a PNG reader for the screenshots.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// Serves the files of `root` (and nothing outside it) on 127.0.0.1 at a free port.
// `onRequest(path, bytes)` hears of every file sent.
export async function serve(root, onRequest = () => {}) {
  const base = path.resolve(root);
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.resolve(base, '.' + name);
    if (!file.startsWith(base + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found');
      return;
    }
    const body = fs.readFileSync(file);
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
                         'Content-Length': body.length, 'Cache-Control': 'no-cache' });
    res.end(body);
    onRequest(name, body.length);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return { url, close: () => new Promise((r) => { server.closeAllConnections?.(); server.close(r); }) };
}

// Debian's chromium: $CHROMIUM, else the first of its names on PATH.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch { /* not here */ }
    }
  }
  throw new Error('no chromium on PATH (./scripts/deps.sh webtest installs Debian\'s) and CHROMIUM is not set');
}

// Headless chromium with software WebGL, nothing fetched of its own, a fresh profile.
export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lompat-chromium-'));
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--no-first-run', '--disable-quic', '--no-default-browser-check', '--mute-audio',
                `--user-data-dir=${profile}`];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
                                       userDataDir: profile, protocolTimeout: 60000 });
  } catch (e) {
    fs.rmSync(profile, { recursive: true, force: true });
    throw e;
  }
  const close = async () => {
    try {
      await browser.close();
    } catch { browser.process()?.kill('SIGKILL'); }
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// A phone held sideways (or any size): touch, mobile.
export function phone(width, height) {
  return { width, height, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: width > height };
}

// Waits for `check()` to give a true value, polling; throws `what` after `seconds`.
export async function until(what, seconds, check, pollMs = 50) {
  const end = Date.now() + seconds * 1000;
  let last;
  for (;;) {
    try {
      last = await check();
    } catch (e) {
      last = e;
    }
    if (last && !(last instanceof Error)) return last;
    if (Date.now() > end) {
      const why = last instanceof Error ? ` (${last.message})` : '';
      throw new Error(`timed out after ${seconds} s waiting for ${what}${why}`);
    }
    await new Promise((r) => setTimeout(r, pollMs));
  }
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The modal screens a first start or a scene load may put up, closed by their own buttons
// (the consent question is left to the caller).
const closers = ['AdManager/DialogCanvas/Panel_Dialog_Gambar/Window/Close', 'DailyCalendar/Board/Close',
                 'tag:RatingQuestion/Backdrop/Window/Later'];

// The page's test hooks (web/test_hooks.cpp), and fingers that tap its elements by name.
export class Game {
  constructor(page, session) {
    this.page = page;
    this.fingers = new Fingers(session);
  }
  static async open(page) {
    return new Game(page, await page.target().createCDPSession());
  }
  // A scenario expression's value as `print` shows it; throws on "error: ...".
  async query(expr) {
    const text = await this.page.evaluate((e) => Module.ccall('lompat_query', 'string', ['string'], [e]), expr);
    if (text.startsWith('error: ')) throw new Error(`${expr}: ${text.slice(7)}`);
    return text;
  }
  async number(expr) {
    return Number(await this.query(expr));
  }
  async frames() {
    return this.page.evaluate(() => (window.Module && Module._lompat_frames ? Module._lompat_frames() : 0));
  }
  // Where a named UI element's centre is on the page (CSS pixels), or null when it is not shown.
  async centre(name) {
    return this.page.evaluate((n) => {
      const text = Module.ccall('lompat_ui_centre', 'string', ['string'], [n]);
      if (text.startsWith('error: ')) return null;
      const [x, y] = text.split(' ').map(Number);
      const canvas = Module.canvas, box = canvas.getBoundingClientRect();
      return { x: box.left + x * box.width / canvas.width, y: box.top + y * box.height / canvas.height };
    }, name);
  }
  async scene() {
    return JSON.parse(await this.query('scene'));
  }
  async untilScene(name, seconds = 15) {
    await until(`the scene ${name}`, seconds, async () => (await this.scene()) === name);
  }
  async untilFrames(seconds = 60) {
    await until('the first frames', seconds, async () => (await this.frames()) > 2);
  }
  // A tap on a named element once it is on screen; returns where.
  async tap(name, seconds = 10) {
    const at = await until(`${name} on screen`, seconds, () => this.centre(name));
    await this.fingers.tap(at);
    return at;
  }
  // Closes what covers the scene: the picture dialog, the day's calendar, the rating question.
  async closeWhatCovers() {
    for (let round = 0; round < 2; round++) {
      await sleep(300);
      for (const name of closers) if (await this.centre(name)) await this.tap(name);
    }
  }
  // From the first start to the main menu: the consent question answered, dialogs closed.
  async toMenu() {
    await this.tap('tag:ConsentQuestion/Backdrop/Window/Yes', 15);
    await until('the consent answer stored', 5, async () => (await this.query('pref npaValue')) !== 'none');
    await this.closeWhatCovers();
  }
  // From the main menu by PLAY and LEVEL 1.
  async toLevel1() {
    await this.tap('Canvas/Play');
    await this.untilScene('levelselect', 10);
    await this.closeWhatCovers();
    await this.tap('Canvas/Pages/Page1/Level1');
    await this.untilScene('level1');
    await sleep(500);
    await this.closeWhatCovers();
  }
}

// Fingers on the screen through DevTools touch events, each by its own id: a press or a
// move lists every finger down, a lift only the finger that lifts (the others stay down).
export class Fingers {
  constructor(session) {
    this.session = session;
    this.down = new Map();
  }
  points() {
    return [...this.down].map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1 }));
  }
  async press(id, p) {
    this.down.set(id, p);
    await this.session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.points() });
  }
  async move(id, p) {
    this.down.set(id, p);
    await this.session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: this.points() });
  }
  async lift(id) {
    const p = this.down.get(id);
    this.down.delete(id);
    await this.session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [{ id, x: p.x, y: p.y }] });
  }
  async tap(p, id = 9) {
    await this.press(id, p);
    await sleep(60);
    await this.lift(id);
  }
}

// A PNG as width, height and RGBA rows top first (8-bit, not interlaced: what chromium writes).
export function readPng(bytes) {
  if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let at = 8, width = 0, height = 0, depth = 0, colour = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at), type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      colour = body[9];
      if (body[12] !== 0) throw new Error('interlaced PNG');
    } else if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const channels = { 2: 3, 6: 4 }[colour];
  if (depth !== 8 || !channels) throw new Error(`PNG of depth ${depth}, colour type ${colour}`);
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels, out = Buffer.alloc(width * height * 4), prev = Buffer.alloc(stride);
  let row = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? row[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
      let v = src[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[i] = v & 255;
    }
    for (let x = 0; x < width; x++) {
      for (let k = 0; k < 3; k++) out[(y * width + x) * 4 + k] = row[x * channels + k];
      out[(y * width + x) * 4 + 3] = channels === 4 ? row[x * channels + 3] : 255;
    }
    row.copy(prev);
    row = Buffer.alloc(stride);
  }
  return { width, height, rgba: out };
}

// The colours of a picture, each channel cut to 4 bits: how many distinct ones there are,
// and the commonest with their share of the pixels.
export function palette(png, top = 6) {
  const counts = new Map();
  for (let i = 0; i < png.rgba.length; i += 4) {
    const key = ((png.rgba[i] >> 4) << 8) | ((png.rgba[i + 1] >> 4) << 4) | (png.rgba[i + 2] >> 4);
    counts.set(key, (counts.get(key) ?? 0) + 1);
  }
  const pixels = png.width * png.height;
  const common = [...counts].sort((a, b) => b[1] - a[1]).slice(0, top).map(([key, n]) => ({
    rgb: [((key >> 8) & 15) * 17, ((key >> 4) & 15) * 17, (key & 15) * 17], share: n / pixels,
  }));
  return { distinct: counts.size, common };
}

// The share of the pixels within `tolerance` (per channel, 0-255) of a colour.
export function shareNear(png, rgb, tolerance = 24) {
  let n = 0;
  for (let i = 0; i < png.rgba.length; i += 4) {
    if (Math.abs(png.rgba[i] - rgb[0]) <= tolerance && Math.abs(png.rgba[i + 1] - rgb[1]) <= tolerance &&
        Math.abs(png.rgba[i + 2] - rgb[2]) <= tolerance) n++;
  }
  return n / (png.width * png.height);
}
