// The browser build played in Debian's headless chromium (software WebGL) on a phone held
// sideways: the page loads and draws, touches go through the consent question, PLAY and
// LEVEL 1, one thumb on the stick walks the runner while a second finger jumps, a stored
// value outlives a reload, the page's HTTP client answers, the page starts offline after
// one visit, and WebGL says nothing went wrong. Screenshots at 844 x 390,
// 1280 x 720 and 1024 x 768 go to the output folder for a look.
//   node tests/web/page_test.mjs [BUILD_DIR] [OUT_DIR]     (make web-browser-test)
import fs from 'node:fs';
import path from 'node:path';
import { Game, launch, palette, phone, readPng, serve, shareNear, sleep, until } from './harness.mjs';

const build = path.resolve(process.argv[2] ?? 'build-web');
const out = path.resolve(process.argv[3] ?? path.join(build, 'page-test'));
const started = Date.now();
const passed = [];
const log = (text) => console.log(`[${((Date.now() - started) / 1000).toFixed(1)} s] ${text}`);
function check(ok, what, detail = '') {
  if (!ok) throw new Error(`${what}${detail ? ': ' + detail : ''}`);
  passed.push(what);
  log(`ok: ${what}${detail ? ' (' + detail + ')' : ''}`);
}

const consoleLines = [];
let server, chromium;
async function cleanUp() {
  if (fs.existsSync(out)) fs.writeFileSync(path.join(out, 'console.txt'), consoleLines.join('\n') + '\n');
  await chromium?.close();
  await server?.close();
  chromium = server = null;
}

async function main() {
  if (!fs.existsSync(path.join(build, 'lompat.html'))) throw new Error(`no ${build}/lompat.html (make web builds it)`);
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  try {
    server = await serve(build);
    chromium = await launch();
    await run(server.url, chromium.browser);
  } finally {
    await cleanUp();
  }
}

async function run(url, browser) {
  const page = await browser.newPage();
  page.on('console', (m) => consoleLines.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => consoleLines.push(`pageerror: ${e.message}`));
  await page.setViewport(phone(844, 390));
  const game = await Game.open(page);
  const fingers = game.fingers;

  const shot = async (name) => {
    const file = path.join(out, `${name}.png`);
    await sleep(300);  // a few frames of the current state
    await page.screenshot({ path: file });
    return readPng(fs.readFileSync(file));
  };
  // Loads and draws.
  await page.goto(url + 'lompat.html', { waitUntil: 'load', timeout: 60000 });
  await game.untilFrames();
  check(true, 'the page loads and runs frames', `${await game.frames()} frames`);
  const context = await page.evaluate(() => {
    const gl = Module.canvas.getContext('webgl2');
    return gl ? gl.getParameter(gl.VERSION) : 'none';
  });
  check(context.startsWith('WebGL 2'), 'the canvas draws with WebGL 2', context);

  // A first start asks the consent question: a tap answers it.
  await until('the consent question', 15, () => game.centre('tag:ConsentQuestion/Backdrop/Window/Yes'));
  await shot('consent_844x390');
  await game.toMenu();
  check(await game.number('count tag:ConsentQuestion') === 0, 'a tap answers the consent question',
        `npaValue ${await game.query('pref npaValue')}`);

  const menu = await shot('mainmenu_844x390');
  judge(menu, 'the main menu at 844 x 390', menuColours);

  // PLAY, then LEVEL 1.
  await game.tap('Canvas/Play');
  await game.untilScene('levelselect', 10);
  check(true, 'a tap on PLAY opens the level select');
  await game.closeWhatCovers();
  await shot('levelselect_844x390');
  await game.tap('Canvas/Pages/Page1/Level1');
  await game.untilScene('level1');
  check(true, 'a tap on LEVEL 1 starts level1');
  await sleep(500);
  await game.closeWhatCovers();
  const level = await shot('level1_844x390');
  judge(level, 'level1 at 844 x 390', levelColours);

  // One thumb holds the stick pushed forward; the runner walks.
  const stick = await until('the stick', 5, () => game.centre('Canvas/ControlPanel/Joystick'));
  const before = await position(game);
  await fingers.press(1, stick);
  for (let dy = 10; dy <= 50; dy += 10) {
    await fingers.move(1, { x: stick.x, y: stick.y - dy });
    await sleep(30);
  }
  await sleep(1000);
  const walked = await position(game);
  const distance = Math.hypot(walked[0] - before[0], walked[2] - before[2]);
  check(distance > 0.5, 'a held touch on the stick walks the runner',
        `moved ${distance.toFixed(2)} m, z ${before[2].toFixed(2)} -> ${walked[2].toFixed(2)}`);
  check(walked[2] > before[2] + 0.3, 'pushed up, the stick walks it forward (+z)');

  // A second finger taps JUMP (a button acts on its release), the first still on the
  // stick: the runner goes up.
  const jump = await until('the JUMP button', 5, () => game.centre('Canvas/ControlPanel/JumpButton'));
  const ground = (await position(game))[1];
  await fingers.press(2, jump);
  await sleep(100);
  await fingers.lift(2);
  let top = ground;
  const jumpEnd = Date.now() + 700;
  while (Date.now() < jumpEnd) {
    top = Math.max(top, (await position(game))[1]);
    await sleep(20);
  }
  check(top > ground + 0.3, 'a second finger on JUMP lifts the runner while the stick is held',
        `y ${ground.toFixed(2)} -> ${top.toFixed(2)}`);
  const stillWalking = await position(game);
  await sleep(300);
  const afterJump = await position(game);
  check(Math.hypot(afterJump[0] - stillWalking[0], afterJump[2] - stillWalking[2]) > 0.1,
        'the stick finger still walks after the jump finger lifts');
  await fingers.lift(1);
  await sleep(300);
  const letGo = await position(game);
  await sleep(300);
  const rested = await position(game);
  check(Math.hypot(rested[0] - letGo[0], rested[2] - letGo[2]) < 0.05, 'letting go of the stick stops the runner');

  // A stored value outlives a reload: the page writes the store to IndexedDB by itself.
  const level1Chosen = await game.query('pref selectlevel');
  const consent = await game.query('pref npaValue');
  check(level1Chosen === '1', 'choosing LEVEL 1 stores selectlevel', level1Chosen);
  await until('the store written to IndexedDB', 10, () => page.evaluate(storedText).then((t) => t && t.includes('selectlevel')));
  await page.reload({ waitUntil: 'load', timeout: 60000 });
  await game.untilFrames();
  await sleep(500);
  check(await game.query('pref selectlevel') === level1Chosen && await game.query('pref npaValue') === consent,
        'stored values survive a reload', `selectlevel ${level1Chosen}, npaValue ${consent}`);
  check(await game.number('count tag:ConsentQuestion') === 0, 'after a reload the consent question is not asked again');

  // A visit whose saves cannot be read (the browser refuses the first opening of the saves'
  // database) plays on a fresh store, and never writes it over the saves it could not read.
  const refuseOnce = await page.evaluateOnNewDocument(() => {
    const open = IDBFactory.prototype.open;
    let refused = false;
    IDBFactory.prototype.open = function (name, ...rest) {
      if (refused || name !== '/save') return open.call(this, name, ...rest);
      refused = true;
      throw new DOMException('refused for the test', 'UnknownError');
    };
  });
  await page.reload({ waitUntil: 'load', timeout: 60000 });
  await game.untilFrames();
  check(await page.evaluate(() => Module.lompatSavesUnread === true), 'a visit whose saves cannot be read still plays');
  await page.evaluate(() => Module._lompat_page_shown(0));  // hidden: the app saves and the page writes back
  await sleep(1500);
  await page.evaluate(() => Module._lompat_page_shown(1));
  const kept = await page.evaluate(storedText);
  check(kept && kept.includes('selectlevel') && kept.includes('npaValue'), 'it leaves the saves it could not read as they were');
  await page.removeScriptToEvaluateOnNewDocument(refuseOnce.identifier);
  await page.reload({ waitUntil: 'load', timeout: 60000 });
  await game.untilFrames();
  await sleep(500);
  check(await game.query('pref selectlevel') === level1Chosen && await game.number('count tag:ConsentQuestion') === 0,
        'the next visit reads them back');

  // The page's own HTTP client: a bundled page from the preloaded content, a page of this
  // server over the browser's fetch, a missing page, and a body past the cap.
  const request = async (address, maxBody = 4194304) => {
    await page.evaluate((a, m) => Module.lompatRequest(a, m), address, maxBody);
    await until(`an answer for ${address}`, 10, () => page.evaluate(() => Module.lompatAnswer().done));
    return page.evaluate(() => Module.lompatAnswer());
  };
  const bundled = await request('file://pages/dialog.html');
  check(bundled.status === 200 && bundled.bytes > 0 && !bundled.error, 'a bundled page is read from the preloaded content', JSON.stringify(bundled));
  const served = await request(url + 'manifest.webmanifest');
  check(served.status === 200 && served.bytes > 100 && !served.error, 'a page of the serving host comes through fetch', JSON.stringify(served));
  const missing = await request(url + 'no-such-page.html');
  check(missing.status === 404 && missing.error === 'HTTP status 404', 'a missing page fails with its status', JSON.stringify(missing));
  const capped = await request(url + 'lompat.wasm', 100000);
  check(capped.error === 'body larger than 100000 bytes' && capped.bytes === 0, 'a body past the cap fails the request', JSON.stringify(capped));

  // After one visit the service worker's copy starts the game with no network at all.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  let offline = true;
  try {
    await page.reload({ waitUntil: 'load', timeout: 60000 });
    await game.untilFrames();
  } catch {
    offline = false;
  }
  await page.setOfflineMode(false);
  check(offline, 'after one visit the page starts without a network');
  await sleep(500);
  await game.closeWhatCovers();

  // Other screens: a desktop's 16:9, a tablet's 4:3, and held upright.
  for (const [w, h] of [[1280, 720], [1024, 768]]) {
    await page.setViewport(phone(w, h));
    await sleep(300);
    judge(await shot(`mainmenu_${w}x${h}`), `the main menu at ${w} x ${h}`, menuColours);
  }
  await page.setViewport(phone(1280, 720));
  await sleep(300);
  await game.toLevel1();
  judge(await shot('level1_1280x720'), 'level1 at 1280 x 720', levelColours);
  await page.setViewport(phone(1024, 768));
  await sleep(300);
  judge(await shot('level1_1024x768'), 'level1 at 1024 x 768', levelColours);
  const corner = await game.centre('Canvas/ControlPanel/Joystick');
  check(corner.x < 1024 / 2 && corner.y > 768 / 2, 'at 4:3 the stick stays in the bottom-left quarter',
        `${corner.x.toFixed(0)}, ${corner.y.toFixed(0)}`);
  // Held upright: the notice covers the game (its dark backdrop nearly everywhere, the
  // light text in the middle), and the course is not drawn.
  await page.setViewport(phone(390, 844));
  await sleep(300);
  const upright = await shot('level1_upright_390x844');
  const backdrop = shareNear(upright, [26, 36, 61], 12), sky = shareNear(upright, levelColours.colours[0][0]);
  check(backdrop > 0.9 && sky < 0.01, 'held upright, a notice asks to turn the phone',
        `${(backdrop * 100).toFixed(0)}% backdrop, ${(sky * 100).toFixed(1)}% sky`);

  // WebGL said nothing went wrong.
  const glErrors = consoleLines.filter((l) => /GL_INVALID|GL ERROR|WebGL: |WebGL.*(error|fail|lost)/i.test(l));
  check(glErrors.length === 0, 'the console shows no WebGL error', glErrors.slice(0, 5).join(' | '));
  const pageErrors = consoleLines.filter((l) => l.startsWith('pageerror'));
  check(pageErrors.length === 0, 'the page raises no script error', pageErrors.slice(0, 3).join(' | '));
}

async function position(game) {
  return (await game.query('position tag:PLAYER')).split(' ').map(Number);
}

// The page's store as IndexedDB holds it (emscripten's IDBFS for the /save folder).
function storedText() {
  return new Promise((resolve) => {
    const open = indexedDB.open('/save');
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(null);
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/save/prefs.json');
      get.onerror = () => resolve(null);
      get.onsuccess = () => resolve(get.result ? new TextDecoder().decode(get.result.contents) : null);
    };
  });
}

// The scenes' own colours, each with the least share of the picture it covers at any of the
// sizes: the menu's sky backdrop, its green PLAY and yellow WARUNG BAKSO buttons; level1's
// sky, the course's grass and the white of its buttons. A blank or black canvas has none.
const menuColours = { distinct: 40, maxShare: 0.85,
                      colours: [[[125, 185, 250], 0.2, 40], [[128, 217, 107], 0.02], [[255, 204, 76], 0.02]] };
const levelColours = { distinct: 40, maxShare: 0.85,
                       colours: [[[165, 205, 255], 0.2], [[118, 183, 92], 0.04], [[250, 250, 250], 0.01, 10]] };

// Not blank: many colours, none covering nearly all of the picture.
function judge(png, what, expected) {
  const p = palette(png);
  const text = `${p.distinct} colours; commonest ${p.common.slice(0, 3)
    .map((c) => `rgb(${c.rgb}) ${(c.share * 100).toFixed(0)}%`).join(', ')}`;
  check(p.distinct >= expected.distinct && p.common[0].share <= expected.maxShare, `${what} is drawn`, text);
  for (const [rgb, least, tolerance] of expected.colours ?? []) {
    const share = shareNear(png, rgb, tolerance);
    check(share >= least, `${what} has its rgb(${rgb})`, `${(share * 100).toFixed(1)}% of the pixels`);
  }
}

// The whole run has a bound too: a hung browser is closed and the run fails.
const timer = setTimeout(async () => {
  console.error('browser test FAILED: gave up after 240 s');
  await cleanUp().catch(() => {});
  process.exit(1);
}, 240000);
main().then(() => {
  clearTimeout(timer);
  console.log(`browser test: ${passed.length} checks passed in ${((Date.now() - started) / 1000).toFixed(1)} s; screenshots in ${out}`);
}, (e) => {
  clearTimeout(timer);
  console.error(`browser test FAILED: ${e.message}`);
  console.error(`(screenshots and console so far in ${out})`);
  process.exitCode = 1;
});
