#!/usr/bin/env node
// Opens the web build in headless chromium (software WebGL) with the bot playing, waits for the bot's
// JSON line of the level from the browser console, takes a screenshot and checks it is not blank by
// counting its colours. Prints one JSON line with what it measured: the page's first playable frame
// (milliseconds since the page began to load), which WebGL drew, and the time the frames took on the
// page's thread.
//
//   node web/test/browser-test.js [--dir build/web] [--level 1] [--seed 1] [--screenshot FILE]
//                                 [--timeout SECONDS] [--min-colours N] [--gl swiftshader|llvmpipe]
//                                 [--draw last|every]
//
// --draw every has the bot draw each of its frames, one per animation frame (?every-frame), to time
// them; by default only the last frame of each animation frame is drawn, so the bot is not slowed.
'use strict';

const fs = require('fs');
const path = require('path');
const { withBrowser, parseOptions, watchPage, screenshotWithColours, rendererName } = require('./chromium');

function parseArguments(argv) {
  const settings = parseOptions(argv,
    { dir: 'build/web', level: 1, seed: 1, screenshot: '', timeout: 600, minColours: 64, gl: 'swiftshader', draw: 'last' },
    { '--dir': 'dir', '--level': 'level', '--seed': 'seed', '--screenshot': 'screenshot', '--timeout': 'timeout',
      '--min-colours': 'minColours', '--gl': 'gl', '--draw': 'draw' }, 'browser-test.js');
  if (!['last', 'every'].includes(settings.draw))
    throw new Error(`--draw takes last or every, not '${settings.draw}'`);
  return settings;
}

// Wraps the page's animation-frame callbacks to time each one (the game's whole frame: update,
// physics, drawing calls) and the time from one to the next (how often the browser could show one).
const kFrameTimer = `
  window.popshotFrameMs = [];
  window.popshotFrameGapMs = [];
  let popshotLastFrame = null;
  const popshotRequestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => popshotRequestFrame((time) => {
    const started = performance.now();
    if (popshotLastFrame !== null)
      window.popshotFrameGapMs.push(started - popshotLastFrame);
    popshotLastFrame = started;
    callback(time);
    window.popshotFrameMs.push(performance.now() - started);
  });`;

function percentile(sorted, share) {
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))] : 0;
}

async function sortedList(page, name) {
  const list = await page('Runtime.evaluate', { expression: `window.${name}`, returnByValue: true });
  return (list.result.value || []).slice().sort((a, b) => a - b);
}

async function playInPage(settings, { page, onEvent, cpuSeconds }, origin) {
  let levelLine = null;
  let pageFrames = null;
  let firstPlayable = null;
  let failure = null;
  let settle;
  const settled = new Promise((resolve) => { settle = resolve; });
  watchPage(onEvent, (text, json) => {
    if (json && json.event === 'first_playable_frame')
      firstPlayable = json;
    if (json && json.level === settings.level && json.result)
      levelLine = json;
    // The page's frame times come once the bot is done, after its last level line.
    if (json && json.event === 'page_frames') {
      pageFrames = json;
      settle();
    }
  }, (why) => {
    failure = why;
    settle();
  });
  await page('Runtime.enable');
  await page('Page.enable');
  await page('Page.addScriptToEvaluateOnNewDocument', { source: kFrameTimer });
  const everyFrame = settings.draw === 'every' ? '&every-frame' : '';
  const cpuBefore = cpuSeconds();
  await page('Page.navigate', { url: `${origin}/?autoplay&level=${settings.level}&seed=${settings.seed}${everyFrame}` });
  const timer = setTimeout(() => { failure = `no result for level ${settings.level} within ${settings.timeout} s`; settle(); },
    settings.timeout * 1000);
  await settled;
  const browserCpuSeconds = cpuSeconds() - cpuBefore;
  clearTimeout(timer);
  const frameMs = await sortedList(page, 'popshotFrameMs');
  const gapMs = await sortedList(page, 'popshotFrameGapMs');
  if (!failure && !levelLine)
    failure = `the bot finished without a line for level ${settings.level}`;
  if (failure)
    throw new Error(`${failure} (${frameMs.length} animation frames, half of them within ${percentile(frameMs, 0.5).toFixed(1)} ms)`);
  const renderer = await rendererName(page);
  return {
    event: 'browser_test',
    level: levelLine,
    colours: await screenshotWithColours(page, settings.screenshot),
    webgl_renderer: renderer,
    first_playable_ms: firstPlayable ? Math.round(firstPlayable.wall_ms) : null,
    // Each drawn game frame (one simulated frame with its drawing) on the page's thread.
    drawn_frames: pageFrames.drawn,
    drawn_ms_p50: +pageFrames.drawn_ms_p50.toFixed(2),
    drawn_ms_p99: +pageFrames.drawn_ms_p99.toFixed(2),
    drawn_ms_max: +pageFrames.drawn_ms_max.toFixed(2),
    // Whole animation frames (the bot's undrawn frames, if any, then the drawn one), and the time
    // from the start of one to the start of the next.
    animation_frames: frameMs.length,
    animation_frame_ms_p50: +percentile(frameMs, 0.5).toFixed(2),
    animation_gap_ms_p50: +percentile(gapMs, 0.5).toFixed(2),
    animation_gap_ms_p99: +percentile(gapMs, 0.99).toFixed(2),
    // Every process of the browser, from the page's load to the bot's last frame.
    browser_cpu_s: +browserCpuSeconds.toFixed(2),
    wasm_bytes: fs.statSync(path.join(settings.dir, 'popshot.wasm')).size,
  };
}

async function main() {
  const settings = parseArguments(process.argv.slice(2));
  const summary = await withBrowser(settings.dir, settings.gl, (tab, origin) => playInPage(settings, tab, origin));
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
