#!/usr/bin/env node
// Plays a level of the web build with the mouse, as a person would: opens the page with fresh saved
// data in headless chromium, clicks to start, then looks at the screen (a screenshot every few tenths
// of a second), finds the nearest enemy by its red shirt, and clicks on the head above it, until the
// page logs the level won or lost. Nothing of the game is read but the picture and the log lines.
// Prints one JSON line (result, clicks, seconds) and keeps the last screenshot.
//
//   node web/test/mouse-play.js [--dir build/web] [--screenshot FILE] [--timeout SECONDS]
//                               [--gl swiftshader|llvmpipe]
'use strict';

const fs = require('fs');
const { withBrowser, parseOptions, watchPage, kDecodePng } = require('./chromium');

function parseArguments(argv) {
  return parseOptions(argv, { dir: 'build/web', screenshot: '', timeout: 180, gl: 'swiftshader' },
    { '--dir': 'dir', '--screenshot': 'screenshot', '--timeout': 'timeout', '--gl': 'gl' }, 'mouse-play.js');
}

// Run in the page on a screenshot (base64 PNG): the largest patch of shirt red with a face above it
// (skin-coloured pixels), between the top bar and the player's own hands, and the middle of the face;
// null when no enemy is in view.
const kFindHead = `async (png) => {
  const { width, height, pixels } = await (${kDecodePng})(png);
  const at = (x, y) => (y * width + x) * 4;
  const isShirt = (i) => pixels[i] > 170 && pixels[i + 1] < 110 && pixels[i + 2] < 120 && pixels[i] - pixels[i + 1] > 90;
  const isSkin = (i) => pixels[i] > 200 && pixels[i + 1] > 150 && pixels[i + 2] > 110 &&
    pixels[i] > pixels[i + 1] && pixels[i + 1] > pixels[i + 2];
  // Cells of 4 × 4 pixels with some shirt in them, joined into patches.
  const cell = 4, columns = Math.floor(width / cell), rows = Math.floor(height / cell);
  const topBar = Math.floor(height * 0.16 / cell), hands = Math.floor(height * 0.75 / cell);
  const marked = new Uint8Array(columns * rows);
  for (let row = topBar; row < hands; ++row)
    for (let column = 0; column < columns; ++column) {
      let count = 0;
      for (let y = row * cell; y < row * cell + cell; ++y)
        for (let x = column * cell; x < column * cell + cell; ++x)
          count += isShirt(at(x, y)) ? 1 : 0;
      marked[row * columns + column] = count >= 4 ? 1 : 0;
    }
  const patches = [];
  for (let start = 0; start < marked.length; ++start) {
    if (marked[start] !== 1)
      continue;
    const patch = { cells: 0, left: columns, right: 0, top: rows, bottom: 0 };
    const stack = [start];
    marked[start] = 2;
    while (stack.length) {
      const index = stack.pop();
      const column = index % columns, row = Math.floor(index / columns);
      patch.cells += 1;
      patch.left = Math.min(patch.left, column);
      patch.right = Math.max(patch.right, column);
      patch.top = Math.min(patch.top, row);
      patch.bottom = Math.max(patch.bottom, row);
      for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
        const x = column + dx, y = row + dy;
        if (x >= 0 && x < columns && y >= 0 && y < rows && marked[y * columns + x] === 1) {
          marked[y * columns + x] = 2;
          stack.push(y * columns + x);
        }
      }
    }
    patches.push(patch);
  }
  const faceOf = (patch) => {
    const left = patch.left * cell, right = patch.right * cell + cell, top = patch.top * cell, bottom = patch.bottom * cell + cell;
    let sumX = 0, sumY = 0, skin = 0;
    for (let y = Math.max(0, top - (bottom - top)); y < top; ++y)
      for (let x = left; x < right; ++x)
        if (isSkin(at(x, y))) {
          sumX += x;
          sumY += y;
          skin += 1;
        }
    return skin >= 6 ? { x: sumX / skin, y: sumY / skin } : null;
  };
  patches.sort((a, b) => b.cells - a.cells);
  for (const patch of patches) {
    const face = faceOf(patch);
    if (face)
      return face;
  }
  return null;
}`;

const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

async function click(page, x, y) {
  await page('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
  await page('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button: 'left', clickCount: 1 });
  await sleep(50);
  await page('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button: 'left', clickCount: 1 });
}

async function playLevel(settings, { page, onEvent }, origin) {
  let playable, ended;
  const isPlayable = new Promise((resolve) => { playable = resolve; });
  const hasEnded = new Promise((resolve) => { ended = resolve; });
  let result = null;
  watchPage(onEvent, (text, json) => {
    if (json && json.event === 'first_playable_frame')
      playable();
    if (/level (won|lost)$/.test(text)) {
      result = text.endsWith('won') ? 'won' : 'lost';
      ended(null);
    }
  }, ended);
  await page('Runtime.enable');
  await page('Page.enable');
  const started = Date.now();
  await page('Page.navigate', { url: `${origin}/` });
  // A page that never becomes playable is caught by the loop's time-out below.
  await Promise.race([isPlayable, new Promise((resolve) => setTimeout(resolve, settings.timeout * 1000).unref())]);
  const { cssLayoutViewport: view } = await page('Page.getLayoutMetrics');
  // The first tap, low in the middle of the picture, starts the ride.
  await click(page, view.clientWidth / 2, view.clientHeight * 0.62);
  const clicks = [];
  let failure = null;
  let over = false;
  hasEnded.then((problem) => { failure = problem; over = true; });
  while (!over && Date.now() - started < settings.timeout * 1000) {
    const { data } = await page('Page.captureScreenshot', { format: 'png' });
    const found = await page('Runtime.evaluate', { expression: `(${kFindHead})(${JSON.stringify(data)})`, awaitPromise: true,
      returnByValue: true });
    const head = found.result.value;
    if (head && !over) {
      await click(page, head.x, head.y);
      clicks.push({ at_s: +((Date.now() - started) / 1000).toFixed(1), x: Math.round(head.x), y: Math.round(head.y) });
    }
    await sleep(300);
  }
  // The win or lose screen comes after a delay.
  if (over)
    await sleep(3000);
  const { data } = await page('Page.captureScreenshot', { format: 'png' });
  if (settings.screenshot)
    fs.writeFileSync(settings.screenshot, Buffer.from(data, 'base64'));
  if (!over)
    failure = `the level did not end within ${settings.timeout} s`;
  if (failure)
    throw new Error(`${failure} (${clicks.length} clicks, the last at ${JSON.stringify(clicks[clicks.length - 1])})`);
  return { event: 'mouse_play', result, clicks: clicks.length, seconds: +((Date.now() - started) / 1000).toFixed(1), click_points: clicks };
}

async function main() {
  const settings = parseArguments(process.argv.slice(2));
  const summary = await withBrowser(settings.dir, settings.gl, (tab, origin) => playLevel(settings, tab, origin));
  console.log(JSON.stringify(summary));
  if (summary.result !== 'won') {
    console.error(`mouse play: the level was ${summary.result} after ${summary.clicks} clicks`);
    process.exit(1);
  }
}

main().catch((error) => {
  console.error(`mouse play: ${error.message}`);
  process.exit(1);
});
