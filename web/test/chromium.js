// Headless chromium driven over its DevTools pipe (--remote-debugging-pipe), with the web build served
// on 127.0.0.1: what the browser test and the mouse player share. Nothing beyond node and chromium
// is needed. The browser is $CHROMIUM, else chromium-headless-shell or chromium on the PATH.
//
// WebGL is software either way: chromium's SwiftShader ('swiftshader'), or Mesa's llvmpipe through
// EGL ('llvmpipe'), which is what the desktop build draws with on a machine without a GPU.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

// With --disable-gpu chromium runs WebGL on SwiftShader in the page's own process; the system's
// driver is reached only through the GPU process, so llvmpipe needs it on.
const kGlFlags = {
  swiftshader: ['--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  llvmpipe: ['--use-angle=gl-egl'],
};

// The kernel's clock ticks per second in /proc's CPU times.
const kClockTicks = Number(childProcess.execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

const kContentTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png' };

// What draws the page's WebGL: chromium's own software rasteriser or the system's OpenGL driver.
const kRendererName = `(() => {
  const gl = document.createElement('canvas').getContext('webgl2');
  if (!gl)
    return 'no WebGL 2';
  const names = gl.getExtension('WEBGL_debug_renderer_info');
  return gl.getParameter(names ? names.UNMASKED_RENDERER_WEBGL : gl.RENDERER);
})()`;

// Page-side code: a PNG (given as base64) decoded by the page into its size and RGBA bytes.
const kDecodePng = `async (png) => {
  const image = new Image();
  image.src = 'data:image/png;base64,' + png;
  await image.decode();
  const canvas = document.createElement('canvas');
  canvas.width = image.width;
  canvas.height = image.height;
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  return { width: canvas.width, height: canvas.height, pixels: context.getImageData(0, 0, canvas.width, canvas.height).data };
}`;

// Counts the distinct colours of a PNG inside the page.
const kColourCount = `async (png) => {
  const { pixels } = await (${kDecodePng})(png);
  const colours = new Set();
  for (let i = 0; i < pixels.length; i += 4)
    colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
  return colours.size;
}`;

// The command line's --name value pairs over settings (numbers stay numbers); names maps each
// option to its setting, and --gl must name a WebGL of kGlFlags.
function parseOptions(argv, settings, names, script) {
  for (let i = 0; i < argv.length; i += 2) {
    const name = names[argv[i]];
    if (!name || i + 1 >= argv.length)
      throw new Error(`usage: ${script} [${Object.keys(names).join(' V] [')} V] (bad '${argv[i]}')`);
    settings[name] = typeof settings[name] === 'number' ? Number(argv[i + 1]) : argv[i + 1];
  }
  if (!kGlFlags[settings.gl])
    throw new Error(`--gl takes ${Object.keys(kGlFlags).join(' or ')}, not '${settings.gl}'`);
  return settings;
}

function chromiumCommand() {
  if (process.env.CHROMIUM)
    return process.env.CHROMIUM;
  const folders = (process.env.PATH || '').split(path.delimiter);
  for (const name of ['chromium-headless-shell', 'chromium'])
    if (folders.some((folder) => fs.existsSync(path.join(folder, name))))
      return name;
  throw new Error('no chromium: install chromium-headless-shell (scripts/web --install) or set CHROMIUM');
}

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

// CPU seconds (user and system) spent so far by a process and all its descendants: for chromium, its
// renderer and its GPU process, where the page's WebGL calls are drawn.
function treeCpuSeconds(rootPid) {
  const parents = new Map();
  const seconds = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry))
      continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch (error) {
      continue;
    }
    // The fields after the command's closing parenthesis: state is the first, ppid the second,
    // utime, stime, cutime and cstime the twelfth to fifteenth.
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    parents.set(Number(entry), Number(fields[1]));
    seconds.set(Number(entry), fields.slice(11, 15).reduce((sum, ticks) => sum + Number(ticks), 0) / kClockTicks);
  }
  const inTree = (pid) => {
    for (let at = pid; at > 1; at = parents.get(at))
      if (at === rootPid)
        return true;
    return false;
  };
  let total = 0;
  for (const [pid, spent] of seconds)
    if (inTree(pid))
      total += spent;
  return total;
}

// One tab: page(method, params) sends to it, onEvent(listener) hears its events.
async function openTab(devtools) {
  const { targetId } = await devtools.send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await devtools.send('Target.attachToTarget', { targetId, flatten: true });
  return {
    page: (method, params) => devtools.send(method, params, sessionId),
    onEvent: (listener) => devtools.on((message) => {
      if (message.sessionId === sessionId)
        listener(message);
    }),
  };
}

// Asks chromium to close; one that has not gone within a few seconds is killed (a headless shell
// drawing through the GPU process can outlive a plain terminate signal).
async function closeBrowser(chromium, devtools, exited) {
  const waited = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000).unref());
  devtools.send('Browser.close').catch(() => {});
  if (await Promise.race([exited.then(() => true), waited(5).then(() => false)]))
    return;
  chromium.kill('SIGKILL');
  await exited;
}

// Serves folder, starts chromium with gl's WebGL, and calls use(tab, origin) with a fresh tab (and
// tab.cpuSeconds(), the browser's CPU time so far); the browser, its profile and the server are gone
// when it returns.
async function withBrowser(folder, gl, use) {
  if (!kGlFlags[gl])
    throw new Error(`WebGL is ${Object.keys(kGlFlags).join(' or ')}, not '${gl}'`);
  const server = await serveFolder(folder);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'popshot-chromium-'));
  // Chromium refuses to start as root inside its sandbox; other users keep it.
  const sandbox = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
  const chromium = childProcess.spawn(chromiumCommand(), [
    '--headless', '--disable-quic', '--remote-debugging-pipe', ...sandbox, '--no-first-run', '--mute-audio',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ...kGlFlags[gl], '--ignore-gpu-blocklist',
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows', '--autoplay-policy=no-user-gesture-required',
    '--window-size=' + (process.env.POPSHOT_WINDOW || '540,960'), `--user-data-dir=${profile}`, 'about:blank',
  ], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  let chromiumErrors = '';
  chromium.stderr.on('data', (chunk) => { chromiumErrors = (chromiumErrors + chunk).slice(-4000); });
  const exited = new Promise((resolve) => chromium.once('exit', resolve));
  const devtools = new DevTools(chromium);
  try {
    const tab = await openTab(devtools);
    tab.cpuSeconds = () => treeCpuSeconds(chromium.pid);
    return await use(tab, `http://127.0.0.1:${server.address().port}`);
  } catch (error) {
    error.message += chromiumErrors ? `\nchromium said:\n${chromiumErrors}` : '';
    throw error;
  } finally {
    await closeBrowser(chromium, devtools, exited);
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// The text of a console call, and the JSON object in it if there is one.
function consoleText(message) {
  return message.params.args.map((arg) => arg.value ?? arg.description ?? '').join(' ');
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

// Hears the tab: every console line is echoed to standard error and handed to line(text, json) (json
// null unless the line holds an object); an exception thrown in the page, or the game's own failure line
// ("popshot: ..."), goes to failed(why).
function watchPage(onEvent, line, failed) {
  onEvent((message) => {
    if (message.method === 'Runtime.exceptionThrown') {
      const details = message.params.exceptionDetails;
      failed(`the page threw: ${details.exception?.description || details.text}`);
    }
    if (message.method !== 'Runtime.consoleAPICalled')
      return;
    const text = consoleText(message);
    process.stderr.write(`console: ${text}\n`);
    if (text.startsWith('popshot: ')) {
      failed(text);
      return;
    }
    line(text, jsonIn(text));
  });
}

async function screenshotWithColours(page, file) {
  const { data } = await page('Page.captureScreenshot', { format: 'png' });
  if (file)
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
  const colours = await page('Runtime.evaluate', { expression: `(${kColourCount})(${JSON.stringify(data)})`, awaitPromise: true });
  return colours.result.value;
}

async function rendererName(page) {
  return (await page('Runtime.evaluate', { expression: kRendererName, returnByValue: true })).result.value;
}

module.exports = { withBrowser, parseOptions, watchPage, screenshotWithColours, rendererName, kDecodePng };
