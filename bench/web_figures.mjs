// Figures of the browser build in Debian's headless chromium (software WebGL):
//   download: every file the page loads, as sent and gzip-compressed as a server would;
//   start:    navigation to the first frame the game presents, from a cold browser profile;
//   frames:   the frame rate at 844 x 390 on the main menu, level1, the stall and the arena.
//   node bench/web_figures.mjs [BUILD_DIR] [SECONDS]     (make web-bench)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { Game, launch, phone, serve, sleep } from '../tests/web/harness.mjs';

const build = path.resolve(process.argv[2] ?? 'build-web');
const seconds = Number(process.argv[3] ?? 5);
const starts = 5;

// The first frame: the game has started and counted a frame. Polled on every animation
// frame from the very start of the document (the module's functions answer only once it runs).
function markFirstFrame() {
  const poll = () => {
    if (window.Module && Module.lompatPlaying && Module._lompat_frames() >= 1) {
      window.lompatFirstFrame = performance.now();
      return;
    }
    requestAnimationFrame(poll);
  };
  requestAnimationFrame(poll);
}

// Animation frames over `ms`: how many a second, and the longest gaps between them.
function countFrames(ms) {
  return new Promise((resolve) => {
    const gaps = [];
    const engineStart = Module._lompat_frames();
    let last = null, first = null;
    const tick = (t) => {
      if (last !== null) gaps.push(t - last);
      else first = t;
      last = t;
      if (t - first < ms) requestAnimationFrame(tick);
      else {
        const sorted = [...gaps].sort((a, b) => a - b);
        resolve({ fps: gaps.length / ((t - first) / 1000), engineFrames: Module._lompat_frames() - engineStart,
                  seconds: (t - first) / 1000, p50: sorted[Math.floor(sorted.length * 0.5)],
                  p95: sorted[Math.floor(sorted.length * 0.95)], longest: sorted[sorted.length - 1] });
      }
    };
    requestAnimationFrame(tick);
  });
}

async function download(url, browser, sent) {
  const page = await browser.newPage();
  await page.setViewport(phone(844, 390));
  const game = await Game.open(page);
  await page.goto(url + 'lompat.html', { waitUntil: 'load', timeout: 60000 });
  await game.untilFrames();
  await sleep(2000);  // what the first screens fetch, and the offline copy the service worker keeps
  await page.close();
  const rows = [...sent].map(([name, bytes]) => {
    const body = fs.readFileSync(path.join(build, name));
    return { name, bytes, gzip: zlib.gzipSync(body, { level: 6 }).length };
  }).sort((a, b) => b.bytes - a.bytes);
  return rows;
}

async function startTimes(url, browser) {
  const times = [];
  for (let i = 0; i < starts; i++) {
    // A new context each time: no HTTP cache, no service worker, no saves.
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(phone(844, 390));
    await page.evaluateOnNewDocument(markFirstFrame);
    await page.goto(url + 'lompat.html', { waitUntil: 'load', timeout: 60000 });
    const at = await page.waitForFunction(() => window.lompatFirstFrame, { timeout: 60000, polling: 50 }).catch(async (e) => {
      const state = await page.evaluate(() => JSON.stringify({ playing: window.Module?.lompatPlaying,
                                                               frames: window.Module?._lompat_frames?.(), shown: document.visibilityState }));
      throw new Error(`no first frame in 60 s (${state}): ${e.message}`);
    });
    times.push(await at.jsonValue());
    await context.close();
  }
  return times;
}

async function frameRates(url, browser) {
  const page = await browser.newPage();
  await page.setViewport(phone(844, 390));
  const game = await Game.open(page);
  await page.goto(url + 'lompat.html', { waitUntil: 'load', timeout: 60000 });
  await game.untilFrames();
  await game.toMenu();
  const rates = {};
  const measure = async (scene) => {
    await sleep(1000);  // past the loading frames
    const before = await page.metrics();
    rates[scene] = await page.evaluate(countFrames, seconds * 1000);
    const after = await page.metrics();
    // The page's main thread: the share of the time in script (the game's frames in wasm)
    // and in any task at all; the rest is waiting for the next frame (or for the GPU process).
    rates[scene].script = (after.ScriptDuration - before.ScriptDuration) / rates[scene].seconds;
    rates[scene].busy = (after.TaskDuration - before.TaskDuration) / rates[scene].seconds;
    rates[scene].drawn = await page.evaluate(() => Module.ccall('lompat_render_stats', 'string', [], []));
  };
  await measure('mainmenu');
  await game.toLevel1();
  await measure('level1');
  for (const [scene, button] of [['stall', 'Canvas/Stall'], ['arena', 'Canvas/Arena']]) {
    await page.reload({ waitUntil: 'load', timeout: 60000 });
    await game.untilFrames();
    await game.closeWhatCovers();
    await game.tap(button);
    await game.untilScene(scene);
    await game.closeWhatCovers();
    await measure(scene);
    // The same scene on a quarter of the pixels: a rate that rises is the software
    // rasteriser's pixel work, not the game's frame.
    await page.setViewport(phone(422, 195));
    await measure(`${scene} at 422 x 195`);
    await page.setViewport(phone(844, 390));
  }
  await page.close();
  return rates;
}

async function main() {
  const sent = new Map();
  const server = await serve(build, (name, bytes) => sent.set(name, bytes));
  const chromium = await launch().catch(async (e) => {
    await server.close();
    throw e;
  });
  try {
    const files = await download(server.url, chromium.browser, sent);
    const total = files.reduce((s, f) => s + f.bytes, 0), gzip = files.reduce((s, f) => s + f.gzip, 0);
    const mb = (n) => (n / 1e6).toFixed(2);
    console.log('download (the page with everything it loads; gzip level 6 per file):');
    for (const f of files) console.log(`  ${f.name.padEnd(24)} ${mb(f.bytes).padStart(6)} MB  gzip ${mb(f.gzip).padStart(6)} MB`);
    console.log(`  total ${mb(total)} MB, gzip ${mb(gzip)} MB (goal <= 6 MB)`);

    const times = await startTimes(server.url, chromium.browser);
    const sorted = [...times].sort((a, b) => a - b);
    console.log(`navigation to the first frame, ${starts} cold starts: median ${(sorted[starts >> 1] / 1000).toFixed(2)} s, ` +
                `fastest ${(sorted[0] / 1000).toFixed(2)} s, slowest ${(sorted[starts - 1] / 1000).toFixed(2)} s (goal <= 3 s)`);

    const rates = await frameRates(server.url, chromium.browser);
    console.log(`frames at 844 x 390 over ${seconds} s (goal 60 fps):`);
    for (const [scene, r] of Object.entries(rates)) {
      console.log(`  ${scene.padEnd(19)} ${r.fps.toFixed(1)} fps (game frames ${r.engineFrames}), frame time median ` +
                  `${r.p50.toFixed(1)} ms, 95% ${r.p95.toFixed(1)} ms, longest ${r.longest.toFixed(1)} ms; ` +
                  `main thread ${(r.busy * 100).toFixed(0)}% busy, ${(r.script * 100).toFixed(0)}% in script; ${r.drawn}`);
    }
    const load = os.loadavg().map((l) => l.toFixed(1)).join(' ');
    console.log(`machine: ${os.cpus().length} cores, load average ${load} (other work slows the software GL)`);
  } finally {
    await chromium.close();
    await server.close();
  }
}

main().catch((e) => {
  console.error(`web figures FAILED: ${e.message}`);
  process.exitCode = 1;
});
