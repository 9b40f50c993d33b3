// The browser build's figures, measured in Debian's headless chromium on
// this machine: what a player downloads (each file compressed as a server
// sends it with gzip), the time from the page's navigation to the game's
// first frame on the canvas, and the CPU that the browser's processes use
// while a chapter line stands still.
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

const {server, base} = await serveSite(site, {noStore: true});

const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) {
  args.push('--no-sandbox');
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// What the page downloads before the first frame: every file of the site
// but the icons and the manifest, which a browser fetches only to install.
function downloads() {
  const files = [];
  const walk = (folder) => {
    for (const entry of fs.readdirSync(folder, {withFileTypes: true})) {
      const file = path.join(folder, entry.name);
      if (entry.isDirectory()) {
        walk(file);
      } else {
        const bytes = fs.readFileSync(file);
        files.push({name: path.relative(site, file), raw: bytes.length,
                    gzip: zlib.gzipSync(bytes, {level: 9}).length});
      }
    }
  };
  walk(site);
  const loaded = files.filter((file) => !file.name.startsWith('icons/') && !file.name.endsWith('.webmanifest'));
  return {files, raw: loaded.reduce((sum, file) => sum + file.raw, 0),
          gzip: loaded.reduce((sum, file) => sum + file.gzip, 0)};
}

async function withBrowser(work) {
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});
  try {
    return await work(browser);
  } finally {
    await browser.close();
  }
}

// Navigation start to the first frame presented, in a fresh browser each
// run, with nothing cached.
async function firstFrame() {
  return withBrowser(async (browser) => {
    const page = await browser.newPage();
    await page.setViewport({width: 800, height: 480, deviceScaleFactor: 1});
    await page.setCacheEnabled(false);
    await page.goto(`${base}/?autostart=1&seed=1`);
    await page.waitForFunction(() => Module.veluneFirstFrame !== undefined, {timeout: 60000});
    return page.evaluate(() => Module.veluneFirstFrame);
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

const size = downloads();
const frames = [];
const cpu = [];
for (let run = 0; run < runs; ++run) {
  frames.push(await firstFrame());
  cpu.push(await cpuOnAStandingLine());
}
server.close();

const kilobytes = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
const row = (figure, values, unit, digits) => {
  const format = (value) => `${value.toFixed(digits)}${unit}`;
  return `| ${figure} | ${format(median(values))} | ${format(Math.min(...values))} | ` +
         `${format(Math.max(...values))} | ${values.length} |`;
};
const lines = [
  '# The browser build\'s figures',
  '',
  `Measured by \`bench/run-web\` on ${new Date().toISOString().slice(0, 10)}, in Debian's headless chromium`,
  '(SwiftShader drawing on the CPU), the site served from this machine.',
  '',
  `What a player downloads before the first frame: ${kilobytes(size.gzip)} compressed with gzip`,
  `(${kilobytes(size.raw)} as stored).`,
  '',
  '| File | As stored | With gzip |',
  '|---|---|---|',
  ...size.files.map((file) => `| \`${file.name}\` | ${kilobytes(file.raw)} | ${kilobytes(file.gzip)} |`),
  '',
  '| Figure | Median | Min | Max | Runs |',
  '|---|---|---|---|---|',
  row('Page load to the first frame on the canvas', frames, ' ms', 0),
  row('CPU of the whole browser over ten seconds on a standing chapter line', cpu, ' %', 1),
  '',
];
fs.writeFileSync(resultFile, lines.join('\n'));
console.log(lines.join('\n'));
