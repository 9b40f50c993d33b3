// The README's pictures of the browser build: a line of chapter 2 on a phone
// held sideways (844 x 390 points at 3 pixels a point) and on a tablet
// (1180 x 820 at 2), taken in Debian's headless chromium.
//
//   node tools/web/screenshots.mjs SITE FOLDER
//
// run from a folder where puppeteer-core is installed (tools/web/install-packages).
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import {serveSite} from './site-server.mjs';

const [site, folder] = process.argv.slice(2);
const {server, base} = await serveSite(site);
const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) {
  args.push('--no-sandbox');
}
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});

const screens = [
  {name: 'screenshot-web-phone.png', width: 844, height: 390, deviceScaleFactor: 3},
  {name: 'screenshot-web-tablet.png', width: 1180, height: 820, deviceScaleFactor: 2},
];
for (const screen of screens) {
  const page = await browser.newPage();
  await page.setViewport({width: screen.width, height: screen.height, deviceScaleFactor: screen.deviceScaleFactor,
                          isMobile: true, hasTouch: true});
  await page.goto(`${base}/?autostart=1&start=rm_chapter&chapter=2&seed=1`);
  const untilTick = (tick) => page.waitForFunction((wanted) => Module.veluneTicks >= wanted, {timeout: 60000}, tick);
  await untilTick(30);
  // Four taps: Chris's second line, with his portrait.
  for (let tap = 0; tap < 4; ++tap) {
    await page.touchscreen.tap(screen.width / 2, screen.height / 2);
    await untilTick((await page.evaluate(() => Module.veluneTicks)) + 30);
  }
  await page.screenshot({path: path.join(folder, screen.name)});
  await page.close();
}
await browser.close();
server.close();
