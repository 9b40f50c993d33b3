// The browser build's figures, measured in Debian's headless chromium on
// this machine: what a player has downloaded when the first frame is shown
// (each file compressed as a server sends it with gzip), the time from the
// page's navigation to the game's first frame on the canvas (as served here,
// on chromium's emulated "Fast 4G", and on a second visit that the service
// worker serves), and the CPU that the browser's processes use while a
// chapter line stands still.
//
//   node bench/web_figures.mjs SITE RESULT.md [RUNS]
//
// It is run by bench/run-web, from a folder where puppeteer-core is installed.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

import {serveSite} from './site-server.mjs';

const [site, resultFile, runsText] = process.argv.slice(2);
const runs = Number(runsText || 10);

const {server, base} = await serveSite(site, {noStore: true, gzip: true});

const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) {
  args.push('--no-sandbox');
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Every file of the site, as stored and compressed with gzip.
function siteFiles() {
  const files = new Map();
  const walk = (folder) => {
    for (const entry of fs.readdirSync(folder, {withFileTypes: true})) {
      const file = path.join(folder, entry.name);
      if (entry.isDirectory()) {
        walk(file);
      } else {
        const bytes = fs.readFileSync(file);
        files.set(path.relative(site, file), {raw: bytes.length, gzip: zlib.gzipSync(bytes, {level: 9}).length});
      }
    }
  };
  walk(site);
  return files;
}

async function withBrowser(work) {
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});
  try {
    return await work(browser);
  } finally {
    await browser.close();
  }
}

// Chromium's own "Fast 4G" (its DevTools' preset): 9 Mbit/s down, 1.5 up,
// 165 ms of latency.
const fast4G = {offline: false, downloadThroughput: (9e6 / 8) * 0.9, uploadThroughput: (1.5e6 / 8) * 0.9,
                latency: 60 * 2.75};

// Navigation start to the first frame presented, in a fresh browser with
// nothing kept, on the network given (none: as fast as this machine serves),
// with the files the page had fetched by then; then, with `cached`, the same
// for a second visit once the service worker has kept the game.
async function visit({network, cached = false} = {}) {
  return withBrowser(async (browser) => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width: 800, height: 480, deviceScaleFactor: 1});
    if (network) {
      const session = await page.createCDPSession();
      await session.send('Network.enable');
      await session.send('Network.emulateNetworkConditions', network);
    }
    const fetched = [];
    page.on('requestfinished', (request) => {
      fetched.push({name: decodeURIComponent(new URL(request.url()).pathname).replace(/^\//, '') || 'index.html',
                    at: performance.now()});
    });
    const load = async () => {
      const started = performance.now();
      await page.goto(`${base}/?autostart=1&seed=1`);
      await page.waitForFunction(() => Module.veluneFirstFrame !== undefined, {timeout: 120000});
      const shown = await page.evaluate(() => Module.veluneFirstFrame);
      return {shown, before: fetched.filter((file) => file.at - started <= shown).map((file) => file.name)};
    };
    const first = await load();
    if (!cached) {
      return first;
    }
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 300000});
    return load();
  });
}

// The CPU time of every process of the browser, from /proc, in seconds.
function browserCpuSeconds(browserPid) {
  const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK']).toString());
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) {
      continue;
    }
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      children.set(Number(entry), {parent: Number(fields[1]), cpu: Number(fields[11]) + Number(fields[12])});
    } catch {
      // The process has gone.
    }
  }
  let total = 0;
  const stack = [browserPid];
  while (stack.length > 0) {
    const pid = stack.pop();
    total += children.get(pid)?.cpu || 0;
    for (const [child, info] of children) {
      if (info.parent === pid) {
        stack.push(child);
      }
    }
  }
  return total / ticksPerSecond;
}

// The share of a core the whole browser uses over ten seconds while the
// first line of chapter 1 stands still.
async function cpuOnAStandingLine() {
  return withBrowser(async (browser) => {
    const page = await browser.newPage();
    await page.setViewport({width: 800, height: 480, deviceScaleFactor: 1, hasTouch: true, isMobile: true});
    await page.goto(`${base}/?autostart=1&start=rm_chapter&chapter=1&seed=1`);
    await page.waitForFunction(() => Module.veluneTicks >= 30, {timeout: 60000});
    await page.touchscreen.tap(400, 240);
    await new Promise((resolve) => setTimeout(resolve, 3000));
    const pid = browser.process().pid;
    const before = browserCpuSeconds(pid);
    const started = process.hrtime.bigint();
    await new Promise((resolve) => setTimeout(resolve, 10000));
    const seconds = Number(process.hrtime.bigint() - started) / 1e9;
    return (100 * (browserCpuSeconds(pid) - before)) / seconds;
  });
}

const files = siteFiles();
const frames = [];
const fast = [];
const cachedVisits = [];
const cpu = [];
let before = [];
for (let run = 0; run < runs; ++run) {
  const here = await visit();
  frames.push(here.shown);
  before = here.before;
  fast.push((await visit({network: fast4G})).shown);
  cachedVisits.push((await visit({network: fast4G, cached: true})).shown);
  cpu.push(await cpuOnAStandingLine());
}
server.close();

// What the page had downloaded when its first frame was shown.
const loaded = [...new Set(before)].filter((name) => files.has(name));
const size = {gzip: loaded.reduce((sum, name) => sum + files.get(name).gzip, 0),
              raw: loaded.reduce((sum, name) => sum + files.get(name).raw, 0)};
const siteSize = [...files.values()].reduce((sum, file) => sum + file.gzip, 0);
const kilobytes = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
const row = (figure, values, unit, digits, target = '—', limit = undefined) => {
  const format = (value) => `${value.toFixed(digits)}${unit}`;
  const judged = limit === undefined ? '—' : (median(values) <= limit ? 'meets' : 'misses');
  return `| ${figure} | ${target} | ${format(median(values))} | ${format(Math.min(...values))} | ` +
         `${format(Math.max(...values))} | ${values.length} | ${judged} |`;
};
const verdict = (value, limit) => (value <= limit ? 'meets' : 'misses');
const lines = [
  '# The browser build\'s figures',
  '',
  `Measured by \`bench/run-web\` on ${new Date().toISOString().slice(0, 10)}, in Debian's headless chromium`,
  '(SwiftShader drawing on the CPU), the site served from this machine compressed with gzip as a web',
  'server sends it, each visit in a fresh browser. "Fast 4G" is chromium\'s own network emulation of',
  'that name (9 Mbit/s down, 1.5 up, 165 ms of latency); the cached visit is the second, once the',
  'service worker has kept the game, on the same network. Each verdict judges the median.',
  '',
  `What the page had downloaded when its first frame was shown: ${kilobytes(size.gzip)} with gzip`,
  `(${kilobytes(size.raw)} as stored), of ${kilobytes(siteSize)} for the whole site; the rest (the music,`,
  'the icons) comes after it.',
  '',
  '| File | As stored | With gzip | Before the first frame |',
  '|---|---|---|---|',
  ...[...files].map(([name, file]) => `| \`${name}\` | ${kilobytes(file.raw)} | ${kilobytes(file.gzip)} | ` +
                                         `${loaded.includes(name) ? 'yes' : 'no'} |`),
  '',
  '| Figure | Target | Median | Min | Max | Runs | Verdict |',
  '|---|---|---|---|---|---|---|',
  `| Downloaded before the first frame, with gzip | ≤ 2 MB (2048 KB) | ${kilobytes(size.gzip)} | | | 1 | ` +
    `${verdict(size.gzip, 2048 * 1024)} |`,
  row('Page load to the first frame, fast 4G', fast, ' ms', 0, '≤ 3 s', 3000),
  row('Page load to the first frame, a cached visit on fast 4G', cachedVisits, ' ms', 0, '≤ 0.3 s', 300),
  row('Page load to the first frame, served from this machine', frames, ' ms', 0),
  row('CPU of the whole browser over ten seconds on a standing chapter line', cpu, ' %', 1),
  '',
];
fs.writeFileSync(resultFile, lines.join('\n'));
console.log(lines.join('\n'));
