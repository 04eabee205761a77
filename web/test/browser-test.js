#!/usr/bin/env node
// Opens the web build in headless chromium (software WebGL) with the bot playing, waits for the bot's
// JSON line of the level from the browser console, takes a screenshot and checks it is not blank by
// counting its colours. Prints one JSON line with what it measured: the page's first playable frame
// (milliseconds since the page began to load) and the time its frames took on the page's thread. Chromium is driven over its DevTools pipe (--remote-debugging-pipe), so nothing beyond
// node and chromium is needed.
//
//   node web/test/browser-test.js [--dir build/web] [--level 1] [--seed 1] [--screenshot FILE]
//                                 [--timeout SECONDS] [--min-colours N] [--gl swiftshader|llvmpipe]
//
// WebGL is software either way: chromium's SwiftShader (the default), or Mesa's llvmpipe through EGL,
// which is what the desktop build draws with on a machine without a GPU.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

function parseArguments(argv) {
  const settings = { dir: 'build/web', level: 1, seed: 1, screenshot: '', timeout: 600, minColours: 64, gl: 'swiftshader' };
  const names = { '--dir': 'dir', '--level': 'level', '--seed': 'seed', '--screenshot': 'screenshot',
    '--timeout': 'timeout', '--min-colours': 'minColours', '--gl': 'gl' };
  for (let i = 0; i < argv.length; i += 2) {
    const name = names[argv[i]];
    if (!name || i + 1 >= argv.length)
      throw new Error(`usage: browser-test.js [${Object.keys(names).join(' V] [')} V] (bad '${argv[i]}')`);
    settings[name] = typeof settings[name] === 'number' ? Number(argv[i + 1]) : argv[i + 1];
  }
  if (!kGlFlags[settings.gl])
    throw new Error(`--gl takes ${Object.keys(kGlFlags).join(' or ')}, not '${settings.gl}'`);
  return settings;
}

const kGlFlags = {
  swiftshader: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  llvmpipe: ['--use-angle=gl-egl'],
};

const kContentTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png' };

// Serves the build folder on 127.0.0.1 at a free port; only files inside it.
function serveFolder(folder) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(root, wanted === '/' ? 'index.html' : wanted);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kContentTypes[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The DevTools protocol over chromium's pipe: messages are JSON, each ended by a NUL byte.
class DevTools {
  constructor(child) {
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.input = child.stdio[3];
    let buffered = '';
    child.stdio[4].on('data', (chunk) => {
      buffered += chunk.toString('utf8');
      let end;
      while ((end = buffered.indexOf('\0')) >= 0) {
        this.dispatch(JSON.parse(buffered.slice(0, end)));
        buffered = buffered.slice(end + 1);
      }
    });
  }

  dispatch(message) {
    if (message.id && this.pending.has(message.id)) {
      const { resolve, reject } = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error)
        reject(new Error(`${message.error.message} (${message.error.code})`));
      else
        resolve(message.result);
      return;
    }
    for (const listener of this.listeners)
      listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    this.input.write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }

  on(listener) { this.listeners.push(listener); }
}

// Wraps the page's animation-frame callbacks to time each one (the game's whole frame: update,
// physics, drawing calls).
const kFrameTimer = `
  window.popshotFrameMs = [];
  const popshotRequestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => popshotRequestFrame((time) => {
    const started = performance.now();
    callback(time);
    window.popshotFrameMs.push(performance.now() - started);
  });`;

// Counts the distinct colours of a PNG (given as base64) inside the page, which decodes it.
const kColourCount = `async (png) => {
  const image = new Image();
  image.src = 'data:image/png;base64,' + png;
  await image.decode();
  const canvas = document.createElement('canvas');
  canvas.width = image.width;
  canvas.height = image.height;
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
  const colours = new Set();
  for (let i = 0; i < pixels.length; i += 4)
    colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
  return colours.size;
}`;

function percentile(sorted, share) {
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))] : 0;
}

function jsonIn(text) {
  const start = text.indexOf('{');
  if (start < 0)
    return null;
  try {
    return JSON.parse(text.slice(start));
  } catch (error) {
    return null;
  }
}

async function run(settings) {
  const server = await serveFolder(settings.dir);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'popshot-chromium-'));
  // Chromium refuses to start as root inside its sandbox; other users keep it.
  const sandbox = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
  const chromium = childProcess.spawn(process.env.CHROMIUM || 'chromium', [
    '--headless', '--remote-debugging-pipe', ...sandbox, '--no-first-run', '--mute-audio',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ...kGlFlags[settings.gl], '--ignore-gpu-blocklist',
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows', '--autoplay-policy=no-user-gesture-required',
    '--window-size=' + (process.env.POPSHOT_WINDOW || '540,960'), `--user-data-dir=${profile}`, 'about:blank',
  ], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  let chromiumErrors = '';
  chromium.stderr.on('data', (chunk) => { chromiumErrors = (chromiumErrors + chunk).slice(-4000); });
  const exited = new Promise((resolve) => chromium.once('exit', resolve));
  const finish = async () => {
    chromium.kill();
    await exited;
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  try {
    return await playInPage(settings, server.address().port, new DevTools(chromium));
  } catch (error) {
    error.message += chromiumErrors ? `\nchromium said:\n${chromiumErrors}` : '';
    throw error;
  } finally {
    await finish();
  }
}

async function playInPage(settings, port, devtools) {
  const { targetId } = await devtools.send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await devtools.send('Target.attachToTarget', { targetId, flatten: true });
  const page = (method, params) => devtools.send(method, params, sessionId);
  let levelLine = null;
  let pageFrames = null;
  let firstPlayable = null;
  let failure = null;
  let settle;
  const settled = new Promise((resolve) => { settle = resolve; });
  devtools.on((message) => {
    if (message.sessionId !== sessionId)
      return;
    if (message.method === 'Runtime.exceptionThrown') {
      failure = `the page threw: ${message.params.exceptionDetails.exception?.description || message.params.exceptionDetails.text}`;
      settle();
    }
    if (message.method !== 'Runtime.consoleAPICalled')
      return;
    const text = message.params.args.map((arg) => arg.value ?? arg.description ?? '').join(' ');
    process.stderr.write(`console: ${text}\n`);
    const json = jsonIn(text);
    if (json && json.event === 'first_playable_frame')
      firstPlayable = json;
    if (json && json.level === settings.level && json.result)
      levelLine = json;
    // The page's frame times come once the bot is done, after its last level line.
    if (json && json.event === 'page_frames') {
      pageFrames = json;
      settle();
    }
    if (text.startsWith('popshot: ')) {
      failure = text;
      settle();
    }
  });
  await page('Runtime.enable');
  await page('Page.enable');
  await page('Page.addScriptToEvaluateOnNewDocument', { source: kFrameTimer });
  await page('Page.navigate', { url: `http://127.0.0.1:${port}/?autoplay&level=${settings.level}&seed=${settings.seed}` });
  const timer = setTimeout(() => { failure = `no result for level ${settings.level} within ${settings.timeout} s`; settle(); },
    settings.timeout * 1000);
  await settled;
  clearTimeout(timer);
  const frames = await page('Runtime.evaluate', { expression: 'window.popshotFrameMs', returnByValue: true });
  const frameMs = (frames.result.value || []).slice().sort((a, b) => a - b);
  if (!failure && !levelLine)
    failure = `the bot finished without a line for level ${settings.level}`;
  if (failure)
    throw new Error(`${failure} (${frameMs.length} animation frames, half of them within ${percentile(frameMs, 0.5).toFixed(1)} ms)`);
  const { data } = await page('Page.captureScreenshot', { format: 'png' });
  if (settings.screenshot)
    fs.writeFileSync(settings.screenshot, Buffer.from(data, 'base64'));
  const colours = await page('Runtime.evaluate', { expression: `(${kColourCount})(${JSON.stringify(data)})`, awaitPromise: true });
  return {
    event: 'browser_test',
    level: levelLine,
    colours: colours.result.value,
    first_playable_ms: firstPlayable ? Math.round(firstPlayable.wall_ms) : null,
    // Each drawn game frame (one simulated frame with its drawing) on the page's thread.
    drawn_frames: pageFrames.drawn,
    drawn_ms_p50: +pageFrames.drawn_ms_p50.toFixed(2),
    drawn_ms_p99: +pageFrames.drawn_ms_p99.toFixed(2),
    drawn_ms_max: +pageFrames.drawn_ms_max.toFixed(2),
    // Whole animation frames: the bot's undrawn frames, then the drawn one.
    animation_frames: frameMs.length,
    animation_frame_ms_p50: +percentile(frameMs, 0.5).toFixed(2),
    wasm_bytes: fs.statSync(path.join(settings.dir, 'popshot.wasm')).size,
  };
}

async function main() {
  const settings = parseArguments(process.argv.slice(2));
  const summary = await run(settings);
  console.log(JSON.stringify(summary));
  const problems = [];
  if (summary.level.result !== 'won')
    problems.push(`the bot did not win level ${settings.level} (${summary.level.result})`);
  if (summary.colours < settings.minColours)
    problems.push(`the screenshot has ${summary.colours} colours (fewer than ${settings.minColours}: blank?)`);
  if (summary.first_playable_ms === null)
    problems.push('the page never logged its first playable frame');
  if (problems.length) {
    console.error(`browser test: ${problems.join('; ')}`);
    process.exit(1);
  }
}

main().catch((error) => {
  console.error(`browser test: ${error.message}`);
  process.exit(1);
});
