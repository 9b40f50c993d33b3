// The browser build played in Debian's headless chromium, as a player would
// on a touch screen: the cover's tap starts the splash, whose timeline ends
// on the title at the same tick as on the desktop; a tap advances one line
// and a choice is answered, each frame compared with the desktop's --shot of
// the same input; the save survives a reload; a link opens a new tab; Escape
// leads to the closing page and "Play again" starts afresh; on phones and
// tablets, upright and sideways, a tap at the edge of a button presses it;
// the second press of a double tap or click presses no button it brought up;
// a change of scene dissolves, unless the system asks for reduced motion;
// the place in a chapter survives a reload.
// A music track is fetched when first wanted and starts when it arrives, and
// once visited the game plays a chapter with the network cut. Self-voicing
// speaks through a stand-in for the browser's speech synthesis, and without
// one the game says so once and plays on in silence. Stored entries beside
// the game's own files are ignored, and a data package that cannot be
// fetched or an address the game cannot follow says why on the failure panel.
//
//   node --test tools/web/browser-tests.mjs
//
// with VELUNE_SITE (the built site) and VELUNE_DESKTOP (the desktop velune,
// which makes the reference pictures) in the environment.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import {serveSite} from './site-server.mjs';

const site = process.env.VELUNE_SITE;
const desktop = process.env.VELUNE_DESKTOP;
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'velune-web-'));

// The room is 800 x 480; a page as tall, and wider by the control bar's
// room on each side (a finger's 48 pixels and a quarter), shows it at scale 1
// between the bars, `roomLeft` pixels in.
const room = {width: 800, height: 480};
const roomLeft = 60;
const roomPage = {width: room.width + 2 * roomLeft, height: room.height};

// Two pictures of the same frame differ only by filtering and blending (in
// a few hundred pixels of the 384 000): the share of pixels that differ by
// more than this, and how many may. Two chapter cards, alike but for their
// number and title, differ in several times more.
const pixelTolerance = 48;
const mostDifferingShare = 0.001;
const leastChangedShare = 0.002;

let server;
let base;
let browser;


before(async () => {
  assert.ok(site && fs.existsSync(path.join(site, 'index.html')), 'VELUNE_SITE names no built site');
  assert.ok(desktop && fs.existsSync(desktop), 'VELUNE_DESKTOP names no desktop velune');
  ({server, base} = await serveSite(site));
  const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required'];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
  }
  browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});
});

after(async () => {
  await browser?.close();
  server?.close();
  fs.rmSync(scratch, {recursive: true, force: true});
});

// A tab at the room's size on a touch screen, holding the game at `query`,
// with the game's trace collected from the console, and the rest of what it
// wrote there. `context` is the browser context to open it in (its own
// IndexedDB); `prepare`, a function and its arguments, runs in the tab
// before any of the page's scripts; `screen` is the page's size in CSS
// pixels and their density; `media`, the media features to emulate.
async function openGame(query, {context = browser, prepare, screen = {...roomPage, deviceScaleFactor: 1}, media} = {}) {
  const page = await context.newPage();
  await page.setViewport({...screen, isMobile: true, hasTouch: true});
  if (media) {
    await page.emulateMediaFeatures(media);
  }
  if (prepare) {
    await page.evaluateOnNewDocument(...prepare);
  }
  const trace = [];
  const errors = [];
  const messages = [];
  page.on('console', (message) => {
    messages.push(message.text());
    try {
      const event = JSON.parse(message.text());
      if (typeof event.tick === 'number') {
        trace.push(event);
      }
    } catch {
      // Not a line of the trace.
    }
  });
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(`${base}/?${query}`);
  return {page, trace, errors, messages};
}

async function ticks(page) {
  return page.evaluate(() => Module.veluneTicks);
}

async function untilTick(page, tick) {
  await page.waitForFunction((wanted) => Module.veluneTicks >= wanted, {timeout: 30000}, tick);
}

// Waits until `count` more ticks have run, time for what a press started
// to come to rest.
async function settle(page, count = 20) {
  await untilTick(page, (await ticks(page)) + count);
}

async function tapAndSettle(page, x, y) {
  await page.touchscreen.tap(x + roomLeft, y);
  await settle(page);
}

async function canvasPicture(page) {
  return page.screenshot({clip: {x: roomLeft, y: 0, ...room}, type: 'png'});
}

// The desktop's picture of the same play: `taps` at their ticks, then the
// frame a few ticks after the last.
function desktopPicture(name, options, taps) {
  const input = path.join(scratch, `${name}.input`);
  const shot = path.join(scratch, `${name}.png`);
  fs.writeFileSync(input, taps.map(([tick, x, y]) => `${tick} tap ${x} ${y}\n`).join(''));
  const last = taps.length > 0 ? taps[taps.length - 1][0] : 0;
  const tick = last + 30;
  execFileSync(desktop, ['--headless', '--ticks', String(tick), '--seed', '1', '--input', input,
                         '--shot', `${tick}:${shot}`, ...options], {stdio: ['ignore', 'ignore', 'inherit']});
  return fs.readFileSync(shot);
}

// How far two pictures of the room differ: the mean difference of a colour
// channel and the share of pixels differing by more than the tolerance.
async function difference(first, second) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async (a, b, tolerance) => {
      const pixels = async (data) => {
        const image = new Image();
        image.src = `data:image/png;base64,${data}`;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height);
      };
      const [p, q] = [await pixels(a), await pixels(b)];
      if (p.width !== q.width || p.height !== q.height) {
        return {mean: 255, share: 1};
      }
      let total = 0;
      let differing = 0;
      for (let i = 0; i < p.data.length; i += 4) {
        let largest = 0;
        for (let c = 0; c < 3; ++c) {
          const d = Math.abs(p.data[i + c] - q.data[i + c]);
          total += d;
          largest = Math.max(largest, d);
        }
        if (largest > tolerance) {
          ++differing;
        }
      }
      const count = p.width * p.height;
      return {mean: total / (3 * count), share: differing / count};
    }, first.toString('base64'), second.toString('base64'), pixelTolerance);
  } finally {
    await page.close();
  }
}

// Where the pictures of a failed comparison are kept, to be looked at.
const failures = process.env.VELUNE_FAILED_PICTURES;

async function assertSamePicture(browserPicture, desktopReference, what) {
  const found = await difference(browserPicture, desktopReference);
  if (found.share > mostDifferingShare && failures) {
    fs.mkdirSync(failures, {recursive: true});
    const name = what.replace(/[^a-z0-9]+/gi, '-');
    fs.writeFileSync(path.join(failures, `${name}-browser.png`), browserPicture);
    fs.writeFileSync(path.join(failures, `${name}-desktop.png`), desktopReference);
  }
  assert.ok(found.share <= mostDifferingShare,
            `${what}: ${(100 * found.share).toFixed(2)} % of the pixels differ from the desktop's (mean ${found.mean.toFixed(2)})`);
}

async function assertOtherPicture(browserPicture, desktopReference, what) {
  const found = await difference(browserPicture, desktopReference);
  assert.ok(found.share > leastChangedShare, `${what}: the picture has not changed`);
}

test('the cover waits for a tap, and the splash then reaches the title at tick 521', async () => {
  const {page, trace, errors} = await openGame('seed=1&trace=1');
  await page.waitForSelector('#play:not([disabled])');
  assert.equal(await page.$eval('#play', (button) => button.textContent), 'Tap to play');
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.equal(await ticks(page), 0, 'the game ran before the tap');
  await page.tap('#play');
  await page.waitForFunction(() => document.getElementById('cover').hidden);
  await untilTick(page, 560);
  const rooms = trace.filter((event) => event.event === 'room').map((event) => [event.tick, event.room]);
  assert.deepEqual(rooms, [[0, 'myroom_splash'], [521, 'myroom_title']]);
  const sounds = trace.filter((event) => event.event === 'play').map((event) => [event.tick, event.sound]);
  assert.deepEqual(sounds.slice(0, 3), [[15, 'bgm_tolvary'], [210, 'sfx_tolvary'], [521, 'bgm_romance']]);
  assert.deepEqual(errors, []);
  await page.close();
});

// The title's backdrop has "Tap to begin" drawn into it, for the title
// screen; under the cover's own "Tap to play" a cropped second call would show.
test('the cover stands on a backdrop with no words of its own', async () => {
  const titleBackdrop = fs.readFileSync(path.resolve(site, '..', '..', 'assets/art/backgrounds/backdrop_title.svg'));
  for (const screen of [{width: 390, height: 844, deviceScaleFactor: 3}, {width: 844, height: 390, deviceScaleFactor: 3}]) {
    const {page, errors} = await openGame('seed=1', {screen});
    await page.waitForSelector('#play:not([disabled])');
    const address = await page.$eval('#cover', (cover) => /url\("?([^")]+)"?\)/.exec(getComputedStyle(cover).backgroundImage)[1]);
    const picture = Buffer.from(await page.evaluate(async (url) => {
      const response = await fetch(url);
      return [...new Uint8Array(await response.arrayBuffer())];
    }, address));
    assert.ok(picture.length > 1000, `no backdrop under the cover at ${address}`);
    assert.ok(!picture.equals(titleBackdrop), 'the cover stands on the title\'s backdrop, words and all');
    assert.deepEqual(errors, []);
    await page.close();
  }
});

test('a tap advances one chapter line, drawn as on the desktop', async () => {
  const {page, errors} = await openGame('autostart=1&start=rm_chapter&chapter=1&seed=1');
  await untilTick(page, 30);
  const card = await canvasPicture(page);
  await assertSamePicture(card, desktopPicture('card', ['--start', 'rm_chapter', '--chapter', '1'], []),
                          'the chapter card');
  await tapAndSettle(page, 400, 240);
  const line = await canvasPicture(page);
  await assertOtherPicture(line, card, 'after the tap');
  await assertSamePicture(line, desktopPicture('line', ['--start', 'rm_chapter', '--chapter', '1'],
                                               [[30, 400, 240]]), 'the first line');
  assert.deepEqual(errors, []);
  await page.close();
});

test('a choice is answered, as on the desktop', async () => {
  const options = ['--start', 'rm_chapter', '--chapter', '2'];
  // Chapter 2 asks its first question at frame 8, which the ninth tap runs.
  const taps = Array.from({length: 9}, (_, i) => [30 * (i + 1), 400, 240]);
  const question = desktopPicture('question', options, taps);
  // The answers' places, from the desktop's drawing of the question.
  const drawing = path.join(scratch, 'question.draw');
  const tick = taps[taps.length - 1][0] + 30;
  execFileSync(desktop, ['--headless', '--ticks', String(tick), '--seed', '1',
                         '--input', path.join(scratch, 'question.input'), '--draw-trace', `${tick}:${drawing}`,
                         ...options]);
  const answers = fs.readFileSync(drawing, 'utf8').split('\n').filter(Boolean).map((line) => JSON.parse(line))
    .filter((command) => command.op === 'sprite' && command.sprite === 'spr_button_choice');
  assert.ok(answers.length >= 2, 'the desktop drew no answer buttons');
  const second = answers[1];

  const {page, errors} = await openGame('autostart=1&start=rm_chapter&chapter=2&seed=1');
  await untilTick(page, 30);
  for (let i = 0; i < taps.length; ++i) {
    await tapAndSettle(page, 400, 240);
  }
  await assertSamePicture(await canvasPicture(page), question, 'the question');
  await tapAndSettle(page, second.x, second.y);
  const answered = desktopPicture('answered', options, [...taps, [tick + 10, second.x, second.y]]);
  await assertSamePicture(await canvasPicture(page), answered, 'after the answer');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the save survives a reload, and Continue opens the saved chapter', async () => {
  const {page, errors} = await openGame('autostart=1&start=myroom_mainmenu&seed=1');
  await untilTick(page, 30);
  // X steps the chapter to play next up by one and saves it.
  await page.keyboard.press('KeyX');
  await settle(page);
  const saved = await page.evaluate(() => new TextDecoder().decode(FS.readFile('/save/savegame.ini')));
  assert.match(saved, /current_chapter\s*=\s*"?2/);
  // Stored in IndexedDB before the page goes.
  await page.waitForFunction(() => !persistence.busy);
  await page.reload();
  await untilTick(page, 30);
  const reloaded = await page.evaluate(() => new TextDecoder().decode(FS.readFile('/save/savegame.ini')));
  assert.equal(reloaded, saved);
  await tapAndSettle(page, 400, 276);

  const saveFolder = fs.mkdtempSync(path.join(scratch, 'save-'));
  fs.writeFileSync(path.join(saveFolder, 'savegame.ini'), saved);
  // Where an earlier test left the chapter, which the card offers to resume.
  const resume = await page.evaluate(() => {
    try {
      return new TextDecoder().decode(FS.readFile('/save/resume.ini'));
    } catch {
      return null;
    }
  });
  if (resume !== null) {
    fs.writeFileSync(path.join(saveFolder, 'resume.ini'), resume);
  }
  const continued = desktopPicture('continued', ['--start', 'myroom_mainmenu', '--save-dir', saveFolder],
                                   [[30, 400, 276]]);
  await assertSamePicture(await canvasPicture(page), continued, 'the chapter Continue opened');
  await assertOtherPicture(await canvasPicture(page),
                           desktopPicture('first', ['--start', 'rm_chapter', '--chapter', '1'], []),
                           'Continue opened chapter 1');
  assert.deepEqual(errors, []);
  await page.close();
});

// ---- What is stored, and what the address asks ----------------------------------

// Entries a stored save folder may hold beside the game's own files: one
// keyed as a file of the game's data (restored, it stood in for the packaged
// file and the page never finished loading), one of a name the game keeps no
// file under, and one of the game's own names that is a folder, not a file.
const strayEntries = [
  {path: '/data/content/chapters/chapter_01.txt', mode: 0o100644, text: 'not a chapter\n'},
  {path: '/save/notes.txt', mode: 0o100644, text: 'a note\n'},
  {path: '/save/read_lines.txt', mode: 0o40755, text: null},
];

// The files of a folder of the page's file system, by name, with their text.
const filesOf = (page, folder) => page.evaluate((folder) => Object.fromEntries(
  FS.readdir(folder).filter((name) => !FS.isDir(FS.stat(`${folder}/${name}`).mode))
    .map((name) => [name, new TextDecoder().decode(FS.readFile(`${folder}/${name}`))])), folder);

// Waits until the game has run `tick` ticks or the page shows its failure
// panel, and says which.
async function untilTickOrFailure(page, tick) {
  await page.waitForFunction((wanted) => Module.veluneTicks >= wanted || !document.getElementById('failure').hidden,
                             {timeout: 30000}, tick);
  return page.evaluate(() => document.getElementById('failure').hidden ? null
                             : document.getElementById('failure-reason').textContent);
}

test('stored entries beside the game\'s own files are ignored and named, and the save comes back', () =>
  withOwnContext(async (context) => {
    const first = await openGame('autostart=1&start=myroom_mainmenu&seed=1', {context});
    await untilTick(first.page, 30);
    await first.page.keyboard.press('KeyX');
    await settle(first.page);
    await first.page.waitForFunction(() => !persistence.busy);
    const saved = await filesOf(first.page, '/save');
    assert.ok('savegame.ini' in saved);
    const chapters = await filesOf(first.page, '/data/content/chapters');
    // The game's page stores its folder as it goes, which would drop the
    // stray entries: they are stored from another page of the site.
    await first.page.close();
    const other = await context.newPage();
    await other.goto(`${base}/manifest.webmanifest`);
    await other.evaluate((entries) => new Promise((resolve, reject) => {
      const opening = indexedDB.open('/save');
      opening.onerror = () => reject(opening.error);
      opening.onsuccess = () => {
        // Where emscripten's IDBFS keeps the folder's entries, by path.
        const transaction = opening.result.transaction(['FILE_DATA'], 'readwrite');
        const store = transaction.objectStore('FILE_DATA');
        for (const {path, mode, text} of entries) {
          const contents = text === null ? undefined : new TextEncoder().encode(text);
          store.put({timestamp: new Date(), mode, contents}, path);
        }
        transaction.oncomplete = () => {
          opening.result.close();
          resolve();
        };
        transaction.onerror = () => reject(transaction.error);
      };
    }), strayEntries);
    await other.close();

    const {page, messages, errors} = await openGame('autostart=1&start=myroom_mainmenu&seed=1', {context});
    assert.equal(await untilTickOrFailure(page, 30), null, 'the game failed to start');
    assert.deepEqual(await filesOf(page, '/save'), saved);
    assert.deepEqual(await filesOf(page, '/data/content/chapters'), chapters);
    for (const {path} of strayEntries) {
      assert.equal(messages.filter((message) => message.includes(JSON.stringify(path))).length, 1,
                   `${path} is named once`);
    }
    // Continue opens the saved chapter, as it does without the stray entries.
    await tapAndSettle(page, 400, 276);
    const saveFolder = fs.mkdtempSync(path.join(scratch, 'save-'));
    fs.writeFileSync(path.join(saveFolder, 'savegame.ini'), saved['savegame.ini']);
    await assertSamePicture(await canvasPicture(page),
                            desktopPicture('continued-past-stray-entries',
                                           ['--start', 'myroom_mainmenu', '--save-dir', saveFolder],
                                           [[30, 400, 276]]),
                            'the chapter Continue opened');
    assert.deepEqual(errors, []);
  }));

test('a data package that cannot be fetched says so on the failure panel', () => withOwnContext(async (context) => {
  const page = await context.newPage();
  await page.setRequestInterception(true);
  page.on('request', (request) => request.url().includes('velune.data')
    ? request.respond({status: 404, body: 'Not Found'}) : request.continue());
  await page.goto(`${base}/?autostart=1`);
  await page.waitForSelector('#failure:not([hidden])', {timeout: 30000});
  assert.match(await page.$eval('#failure-reason', (element) => element.textContent), /velune\.data/);
}));

// Addresses that name what the game cannot show: each page says why on its
// failure panel, whether it starts at once or on the cover's tap.
const badAddresses = [
  {query: 'start=rm_chapter&chapter=1&frame=99999', reason: /--frame 99999: chapter 1 shows frames 0 to \d+/},
  {query: 'start=rm_chapter&chapter=0&frame=0', reason: /--frame 0: no chapter is playing/},
  {query: 'start=nowhere', reason: /no room is named nowhere/},
  {query: 'frame=3', reason: /--frame goes with --chapter/},
  {query: 'chapter=1&frame=-1', reason: /--frame takes a story frame/},
  {query: 'chapter=one', reason: /--chapter takes a number/},
  {query: 'seed=-1', reason: /--seed takes a whole number/},
];

test('an address the game cannot follow says why on the failure panel', async (t) => {
  for (const {query, reason} of badAddresses) {
    for (const autostart of [true, false]) {
      await t.test(`${query}${autostart ? ', started at once' : ', started by a tap'}`, async () => {
        const {page, errors} = await openGame(`${autostart ? 'autostart=1&' : ''}${query}`);
        await page.waitForFunction(() => !document.getElementById('play').disabled ||
                                         !document.getElementById('failure').hidden, {timeout: 30000});
        if (!autostart && await page.evaluate(() => document.getElementById('failure').hidden)) {
          await page.tap('#play');
        }
        await page.waitForSelector('#failure:not([hidden])', {timeout: 30000});
        assert.match(await page.$eval('#failure-reason', (element) => element.textContent), reason);
        assert.deepEqual(errors, []);
        await page.close();
      });
    }
  }
});

// On the room's page the bar is a column of six icons right of the room, a
// finger (48 pixels) each and 14.4 apart, starting 16.8 from the top.
const barIconCentre = (icon) => ({x: roomLeft + room.width + roomLeft / 2, y: 16.8 + icon * 62.4 + 24});

test('a finger on a bar icon acts as it lifts, and one held there names it and switches nothing', async () => {
  const {page, trace, errors} = await openGame('autostart=1&start=rm_chapter&chapter=2&seed=1&trace=1');
  await untilTick(page, 30);
  await tapAndSettle(page, 400, 300);  // past the card
  const auto = barIconCentre(1);
  const switched = () => trace.filter((event) => event.event === 'auto').length;
  const touch = await page.touchscreen.touchStart(auto.x, auto.y);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await touch.end();
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.equal(switched(), 0, 'a hold that named the icon switched auto-forward');
  await page.touchscreen.tap(auto.x, auto.y);
  await settle(page);
  assert.equal(switched(), 1, 'a tap on the icon switched nothing');
  assert.deepEqual(errors, []);
  await page.close();
});

test('a link of the credits opens in a new tab', async () => {
  const {page, trace, errors} = await openGame('autostart=1&start=myroom_credits&seed=1&trace=1');
  await untilTick(page, 30);
  const opened = browser.waitForTarget((target) => target.url().startsWith('https://'), {timeout: 10000});
  await page.touchscreen.tap(316 + roomLeft, 416);
  const tab = await opened;
  const traced = trace.filter((event) => event.event === 'open_url');
  assert.equal(traced.length, 1, 'one tap opened one link');
  assert.equal(tab.url(), traced[0].url);
  assert.equal(tab.type(), 'page');
  await (await tab.page())?.close();
  assert.deepEqual(errors, []);
  await page.close();
});

test('Escape shows the closing page, and Play again starts afresh', async () => {
  const {page, trace, errors} = await openGame('autostart=1&start=myroom_title&seed=1&trace=1');
  await untilTick(page, 30);
  await page.keyboard.press('Escape');
  await page.waitForSelector('#closing:not([hidden])');
  await page.tap('#play-again');
  await page.waitForFunction(() => document.getElementById('closing').hidden);
  await untilTick(page, 30);
  const rooms = trace.filter((event) => event.event === 'room').map((event) => event.room);
  assert.deepEqual(rooms, ['myroom_title', 'myroom_title']);
  assert.deepEqual(errors, []);
  await page.close();
});

// ---- Taps on phones and tablets ------------------------------------------------

// Where a player sees a point of the room on a page of this size: the room
// as large as it can be with a finger-sized control bar (9 mm, and 48 pixels
// at a density of 1, with a margin of a quarter) on each side of it, left
// and right or above and below, whichever leaves it larger.
function roomOnThePage({width, height, deviceScaleFactor: density}) {
  const outputWidth = Math.round(width * density);
  const outputHeight = Math.round(height * density);
  const bar = Math.ceil(48 * density * 1.25);
  const across = outputWidth / room.width;
  const down = outputHeight / room.height;
  const beside = Math.min((outputWidth - 2 * bar) / room.width, down);
  const aboveAndBelow = Math.min(across, (outputHeight - 2 * bar) / room.height);
  const scale = Math.max(beside, aboveAndBelow);
  const left = Math.floor((outputWidth - Math.min(outputWidth, Math.round(room.width * scale))) / 2);
  const top = Math.floor((outputHeight - Math.min(outputHeight, Math.round(room.height * scale))) / 2);
  return (x, y) => ({x: (left + x * scale) / density, y: (top + y * scale) / density});
}

// The points just inside each edge of a button (its centre and size in
// room pixels), halfway along it, and just outside.
function edgesOf({x, y, width, height}, inset) {
  const halfWidth = width / 2 - inset;
  const halfHeight = height / 2 - inset;
  return [
    ['left', x - halfWidth, y], ['right', x + halfWidth, y],
    ['top', x, y - halfHeight], ['bottom', x, y + halfHeight],
  ];
}

const screens = [
  {name: 'an upright phone', width: 390, height: 844, deviceScaleFactor: 3},
  {name: 'a sideways phone', width: 844, height: 390, deviceScaleFactor: 3},
  {name: 'an upright tablet', width: 820, height: 1180, deviceScaleFactor: 2},
  {name: 'a sideways tablet', width: 1180, height: 820, deviceScaleFactor: 2},
];

// The menu's buttons (their sprites' size about their centres) and what
// the trace says a press on each did.
const menuButtons = [
  {name: 'New game', x: 400, y: 212, width: 220, height: 56, did: (event) => event.event === 'ad_remove_banner'},
  {name: 'Continue', x: 400, y: 276, width: 220, height: 56,
   did: (event, events) => event.event === 'room' && event.room === 'rm_chapter' &&
     !events.some((other) => other.event === 'ad_remove_banner')},
  {name: 'Credits', x: 400, y: 340, width: 220, height: 56,
   did: (event) => event.event === 'room' && event.room === 'myroom_credits'},
  {name: 'Quit', x: 400, y: 404, width: 220, height: 56, did: (event) => event.event === 'end'},
];
const soundButton = {x: 750, y: 430, width: 56, height: 56};
const creditsLinks = [316, 400, 484].map((x) => ({x, y: 416, width: 64, height: 64}));
const creditsBack = {x: 104, y: 440, width: 160, height: 48};

// Two room pixels in from an edge is a press on the button, two out is none.
const inset = 2;
// A little more than the time (in ms) and the distance (in CSS pixels)
// within which a tap is the second of a double tap.
const doubleTapTime = 550;
const doubleTapRadius = 40;

for (const screen of screens) {
  test(`on ${screen.name}, a tap just inside each edge of every button presses it, and just outside none`,
       async () => {
    const {page, trace, errors} = await openGame('autostart=1&start=myroom_mainmenu&seed=1&trace=1', {
      screen,
      // A link stays in this tab, as a call of the page's own.
      prepare: [() => { window.open = () => null; }],
    });
    const onPage = roomOnThePage(screen);
    // A tap near the last waits a double tap's time, so that none is the
    // second of a double on a button the last one brought up.
    let lastTap = {time: 0, x: -1000, y: -1000};
    const tap = async (x, y) => {
      const point = onPage(x, y);
      if (Math.abs(point.x - lastTap.x) <= doubleTapRadius && Math.abs(point.y - lastTap.y) <= doubleTapRadius) {
        await new Promise((resolve) => setTimeout(resolve, Math.max(0, lastTap.time + doubleTapTime - Date.now())));
      }
      await page.touchscreen.tap(point.x, point.y);
      lastTap = {time: Date.now(), ...point};
    };
    // The trace's events from `from` on, once one of them is `wanted`.
    const until = async (from, wanted, what) => {
      const deadline = Date.now() + 10000;
      while (!trace.slice(from).some((event) => wanted(event, trace.slice(from)))) {
        assert.ok(Date.now() < deadline, `${what}: ${JSON.stringify(trace.slice(from - 3))}`);
        await new Promise((resolve) => setTimeout(resolve, 20));
      }
    };
    const backToTheMenu = async () => {
      const from = trace.length;
      await page.keyboard.press('Backspace');
      await until(from, (event) => event.event === 'room' && event.room === 'myroom_mainmenu', 'no menu again');
    };
    await until(0, (event) => event.event === 'room' && event.room === 'myroom_mainmenu', 'no menu');
    for (const button of menuButtons) {
      for (const [edge, x, y] of edgesOf(button, inset)) {
        const from = trace.length;
        await tap(x, y);
        await until(from, button.did, `${button.name}'s ${edge} edge pressed nothing`);
        if (button.name === 'Quit') {
          await page.waitForSelector('#closing:not([hidden])');
          await page.tap('#play-again');
          await until(from, (event) => event.event === 'room' && event.room === 'myroom_mainmenu',
                      'no menu after Play again');
        } else {
          await backToTheMenu();
        }
      }
    }
    // Just outside: beside the buttons, and in the gaps between them.
    const outside = [];
    for (const button of [...menuButtons, soundButton]) {
      outside.push(...edgesOf(button, -inset).filter(([edge, x, y]) => !menuButtons.some(
        (other) => Math.abs(x - other.x) < other.width / 2 && Math.abs(y - other.y) < other.height / 2)));
    }
    // What the last return to the menu traced has all arrived.
    await settle(page);
    let from = trace.length;
    for (const [, x, y] of outside) {
      await tap(x, y);
    }
    await settle(page);
    assert.deepEqual(trace.slice(from).filter((event) => event.event !== 'play' && event.event !== 'stop_all'),
                     [], 'a tap beside a button pressed it');
    for (const [edge, x, y] of edgesOf(soundButton, inset)) {
      from = trace.length;
      await tap(x, y);
      await until(from, (event) => event.event === 'gain', `the sound button's ${edge} edge pressed nothing`);
    }
    // The credits' links and Back: every press there leads back to the menu,
    // a press on a link too, once the link is open.
    for (const [name, button, did] of [
      ...creditsLinks.map((link) => [`the link at ${link.x}`, link, (event) => event.event === 'open_url']),
      ['Back', creditsBack, (event) => event.event === 'play' && event.sound === 'sfx_girl_laugh'],
    ]) {
      for (const [edge, x, y] of edgesOf(button, inset)) {
        from = trace.length;
        await tap(400, 340);
        await until(from, menuButtons[2].did, 'no credits');
        from = trace.length;
        await tap(x, y);
        await until(from, did, `${name}'s ${edge} edge pressed nothing`);
        await until(from, (event) => event.event === 'room' && event.room === 'myroom_mainmenu', 'no menu');
      }
    }
    assert.deepEqual(errors, []);
    await page.close();
  });
}
// ---- Music fetched when wanted, and play without a network -------------------

// Presses Space and then 1 (the next line, or the first answer) every few
// ticks until the page's trace has an event that `done` accepts.
async function pressOnUntil(page, trace, done) {
  for (let press = 0; press < 400 && !trace.some(done); ++press) {
    await page.keyboard.press('Space');
    await settle(page, 6);
    await page.keyboard.press('Digit1');
    await settle(page, 6);
  }
  return trace.find(done);
}

test('a track not yet downloaded starts as soon as it arrives, and the trace says so', () =>
  withOwnContext(async (context) => {
    const {page, trace, errors} = await openGame('autostart=1&start=myroom_title&seed=1&trace=1', {context});
    await page.waitForFunction(() => FS.analyzePath('/data/assets/music/bgm_romance.ogg').exists,
                               {timeout: 30000});
    await settle(page);
    const played = trace.findIndex((event) => event.event === 'play' && event.sound === 'bgm_romance');
    const arrived = trace.findIndex((event) => event.event === 'late_start' && event.sound === 'bgm_romance');
    assert.ok(played >= 0, 'the title plays its track');
    assert.ok(arrived > played, 'its late start is traced after the play');
    // The rest of the trace is the desktop's, which has every track at once.
    const desktop = desktopTrace('title', ['--start', 'myroom_title'], [], 30);
    const early = (events) => events.filter((event) => event.tick <= 30 && event.event !== 'late_start');
    assert.deepEqual(early(trace), early(desktop));
    assert.deepEqual(errors, []);
    await page.close();
  }));

test('once visited, the game plays a chapter and keeps its save with the network cut', () =>
  withOwnContext(async (context) => {
    const {server: ownServer, base: ownBase} = await serveSite(site);
    const page = await context.newPage();
    await page.setViewport({...roomPage, deviceScaleFactor: 1, isMobile: true, hasTouch: true});
    const trace = [];
    page.on('console', (message) => {
      try {
        const event = JSON.parse(message.text());
        if (typeof event.tick === 'number') {
          trace.push(event);
        }
      } catch {
        // Not a line of the trace.
      }
    });
    const query = `${ownBase}/?autostart=1&start=rm_chapter&chapter=1&seed=1&trace=1`;
    await page.goto(query);
    // The service worker takes the page once it has kept every file.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 120000});
    await new Promise((resolve) => ownServer.close(resolve));
    await page.setOfflineMode(true);
    trace.length = 0;
    await page.reload();
    await untilTick(page, 30);
    const saved = await pressOnUntil(page, trace, (event) => event.event === 'save');
    assert.equal(saved?.current_chapter, 2, 'chapter 1 was played to its end');
    assert.ok(trace.some((event) => event.event === 'play' && event.sound === 'bgm_calm'));
    await page.waitForFunction(() => FS.analyzePath('/data/assets/music/bgm_calm.ogg').exists, {timeout: 30000});
    const kept = await page.evaluate(() => new TextDecoder().decode(FS.readFile('/save/savegame.ini')));
    assert.match(kept, /current_chapter\s*=\s*"?2/);
    await page.close();
  }));

// A double tap, or a double click, on the title: the first shows the menu,
// the second lands on New game and starts nothing, and the trace names the
// button it missed; a tap of its own then starts the game.
//
// How soon a second press must follow the first to be a double's is SDL's
// setting, which it reads from the environment that emscripten's runtime
// keeps in its global ENV. A loaded machine may take longer than the usual
// half second to deliver two presses a frame apart, so this page allows
// several seconds, and the second press waits on the frame that shows the
// menu, not on a clock.
const longDoubleClickTime = 5000;
const withLongDoubleClicks = [(time) => {
  let environment;
  Object.defineProperty(window, 'ENV', {
    configurable: true,
    get: () => environment,
    set: (value) => { environment = Object.assign(value, {SDL_MOUSE_DOUBLE_CLICK_TIME: String(time)}); },
  });
}, longDoubleClickTime];

test('the second of a double tap or click on the title presses no button of the menu', async () => {
  for (const [how, press] of [
    ['tap', (page, point) => page.touchscreen.tap(point.x + roomLeft, point.y)],
    ['click', (page, point) => page.mouse.click(point.x + roomLeft, point.y)],
  ]) {
    const {page, trace, errors} = await openGame('autostart=1&start=myroom_title&seed=1&trace=1',
                                                 {prepare: withLongDoubleClicks});
    await untilTick(page, 30);
    assert.equal(await page.evaluate(() => ENV.SDL_MOUSE_DOUBLE_CLICK_TIME), String(longDoubleClickTime),
                 'the game keeps its environment elsewhere');
    const newGame = {x: 400, y: 212};
    await press(page, newGame);
    // The first press is in; once a tick has run after it, the menu is up.
    await untilTick(page, (await ticks(page)) + 1);
    await press(page, newGame);
    await settle(page, 30);
    const rooms = trace.filter((event) => event.event === 'room').map((event) => event.room);
    assert.deepEqual(rooms, ['myroom_title', 'myroom_mainmenu'], how);
    assert.deepEqual(trace.filter((event) => event.event === 'press_dropped').map((event) => event.object),
                     ['button_newgame'], how);
    // Further along New game than a double's reach (32 pixels), a tap of its
    // own, however soon.
    await page.touchscreen.tap(newGame.x + 80 + roomLeft, newGame.y);
    const deadline = Date.now() + 30000;
    while (!trace.some((event) => event.event === 'ad_remove_banner')) {
      assert.ok(Date.now() < deadline, `${how}: a tap of its own started no game`);
      await settle(page, 1);
    }
    assert.deepEqual(errors, []);
    await page.close();
  }
});

test('a new build replaces the kept game whole, and one that cannot be fetched whole leaves the old', () =>
  withOwnContext(async (context) => {
    const copy = fs.mkdtempSync(path.join(scratch, 'site-'));
    fs.cpSync(site, copy, {recursive: true});
    const {server: ownServer, base: ownBase} = await serveSite(copy);
    const keptCaches = (page) => page.evaluate(async () => (await caches.keys()).filter((name) =>
      name.startsWith('velune-')));
    let page = await context.newPage();
    await page.goto(`${ownBase}/?autostart=1&seed=1`);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 120000});
    const [old] = await keptCaches(page);
    assert.ok(old, 'the first visit keeps the game');
    // A new build, one of whose files the server has lost: nothing of it is kept.
    const worker = path.join(copy, 'velune-sw.js');
    const build = fs.readFileSync(worker, 'utf8');
    const rebuilt = (name) => build.replace(/const build = '[^']*'/, `const build = '${name}'`);
    fs.writeFileSync(worker, rebuilt('broken'));
    fs.renameSync(path.join(copy, 'velune.css'), path.join(copy, 'velune.css.away'));
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((kept) => kept.update())
      .catch(() => {}));
    await page.waitForFunction(async () => {
      const kept = await navigator.serviceWorker.getRegistration();
      return !kept.installing;
    }, {timeout: 60000});
    assert.deepEqual(await keptCaches(page), [old]);
    // The same build whole: it is kept beside the old, takes over once no
    // page of the old is open, and the old cache goes.
    fs.renameSync(path.join(copy, 'velune.css.away'), path.join(copy, 'velune.css'));
    fs.writeFileSync(worker, rebuilt('next'));
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((kept) => kept.update()));
    await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null,
                               {timeout: 120000});
    assert.deepEqual((await keptCaches(page)).sort(), [old, 'velune-next'].sort());
    await page.close();
    page = await context.newPage();
    await page.goto(`${ownBase}/?autostart=1&seed=1`);
    await page.waitForFunction(async (gone) => (await caches.keys()).every((name) => name !== gone),
                               {timeout: 60000}, old);
    assert.deepEqual(await keptCaches(page), ['velune-next']);
    await page.close();
    await new Promise((resolve) => ownServer.close(resolve));
  }));

// From the chapter card to the first scene the canvas shows the two mixed
// for about a quarter of a second; where the player's system asks for
// reduced motion, the scene comes at once.
test('a change of scene dissolves, and cuts with reduced motion', async () => {
  for (const reduced of [false, true]) {
    const media = reduced ? [{name: 'prefers-reduced-motion', value: 'reduce'}] : undefined;
    const {page, errors} = await openGame('autostart=1&start=rm_chapter&chapter=2&seed=1', {media});
    await untilTick(page, 30);
    // The whole page, as the screencast's frames show it.
    const card = await page.screenshot({type: 'png'});
    // Every frame the page shows, as chromium composites it.
    const screencast = await page.createCDPSession();
    const seen = [];
    screencast.on('Page.screencastFrame', ({data, sessionId}) => {
      seen.push(Buffer.from(data, 'base64'));
      screencast.send('Page.screencastFrameAck', {sessionId}).catch(() => {});
    });
    await screencast.send('Page.startScreencast', {format: 'png', everyNthFrame: 1});
    await page.touchscreen.tap(400 + roomLeft, 300);
    await new Promise((resolve) => setTimeout(resolve, 800));
    await screencast.send('Page.stopScreencast');
    await settle(page);
    const scene = await page.screenshot({type: 'png'});
    const apart = (await difference(card, scene)).mean;
    assert.ok(apart > 10, `the card and the scene look alike: ${apart}`);
    let between = 0;
    for (const picture of seen) {
      if ((await difference(picture, card)).mean > apart / 10 &&
          (await difference(picture, scene)).mean > apart / 10) {
        ++between;
      }
    }
    if (reduced) {
      assert.equal(between, 0, 'a dissolve with reduced motion');
    } else {
      assert.ok(between >= 1, `no mixed frame among ${seen.length}`);
    }
    assert.deepEqual(errors, []);
    await page.close();
  }
});

// Where the player was in a chapter survives the page going out of sight and
// a reload: Continue offers to resume on the chapter's card, and a tap on
// the offer plays on to the same line.
test('the place in a chapter survives a reload, and the card resumes there', () =>
  withOwnContext(async (context) => {
    const query = 'autostart=1&start=myroom_mainmenu&seed=1&trace=1';
    let {page, trace, errors} = await openGame(query, {context});
    await untilTick(page, 30);
    await page.keyboard.press('KeyX');  // chapter 2 to play next, saved
    await tapAndSettle(page, 400, 276);  // Continue: its card
    for (let line = 0; line < 4; ++line) {
      await tapAndSettle(page, 400, 240);
    }
    const steps = trace.filter((event) => event.event === 'step');
    const left = steps[steps.length - 1];
    // Out of sight, as a phone puts a page away; then gone.
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.waitForFunction(() => !persistence.busy);
    const kept = await page.evaluate(() => new TextDecoder().decode(FS.readFile('/save/resume.ini')));
    assert.match(kept, /chapter=2/);
    assert.match(kept, new RegExp(`frame=${left.frame - 1}`));
    assert.deepEqual(errors, []);
    await page.close();

    ({page, trace, errors} = await openGame(query, {context}));
    await untilTick(page, 30);
    await tapAndSettle(page, 400, 276);  // Continue
    await tapAndSettle(page, 710, 412);  // the offer beside the card's window
    assert.ok(trace.some((event) => event.event === 'resume'), 'no resume');
    const resumed = trace.filter((event) => event.event === 'step');
    assert.equal(resumed[resumed.length - 1].dial, left.dial);
    assert.deepEqual(errors, []);
    await page.close();
  }));

// ---- Self-voicing ------------------------------------------------------------

// The desktop's trace of a headless play of `input` (lines of the input
// file), with a save folder of its own.
function desktopTrace(name, options, input, tickCount) {
  const inputFile = path.join(scratch, `${name}.input`);
  const traceFile = path.join(scratch, `${name}.trace`);
  fs.writeFileSync(inputFile, input.map((line) => `${line}\n`).join(''));
  execFileSync(desktop, ['--headless', '--ticks', String(tickCount), '--seed', '1', '--input', inputFile,
                         '--trace', traceFile, '--save-dir', fs.mkdtempSync(path.join(scratch, 'save-')),
                         ...options], {stdio: ['ignore', 'ignore', 'inherit']});
  return fs.readFileSync(traceFile, 'utf8').split('\n').filter(Boolean).map((line) => JSON.parse(line));
}

const spokenTexts = (events) => events.filter((event) => event.event === 'speak').map((event) => event.text);

// Runs in the tab before the page: a speech synthesis of the browser's
// shape. Like a browser's, it says one utterance at a time and queues the
// others; an utterance ends only when cut off or when the test calls
// endSpeech(), but an empty one says nothing and is over at once. What
// happened to the others is kept in speechLog. With `voices` false it lists
// no voice and fails every utterance, as a browser without voices does.
function standInSpeech(voices) {
  class Utterance extends EventTarget {
    constructor(text) {
      super();
      Object.assign(this, {text, lang: '', voice: null});
    }
  }
  const listed = voices ? [
    {name: 'Sam', lang: 'en-US', localService: true, default: true},
    {name: 'Ada online', lang: 'en-GB', localService: false, default: false},
    {name: 'Ada', lang: 'en_GB', localService: true, default: false},
  ] : [];
  const log = [];
  const queue = [];
  const tell = (utterance, type, error) => {
    log.push({event: error || type, text: utterance.text});
    setTimeout(() => utterance.dispatchEvent(Object.assign(new Event(type), {error})), 0);
  };
  const begin = () => {
    const utterance = queue[0];
    if (utterance.text === '') {
      queue.shift();
      setTimeout(() => utterance.dispatchEvent(new Event('end')), 0);
      if (queue.length > 0) {
        begin();
      }
      return;
    }
    if (!voices) {
      queue.shift();
      tell(utterance, 'error', 'synthesis-failed');
      return;
    }
    log.push({event: 'start', text: utterance.text, lang: utterance.lang, voice: utterance.voice?.name});
  };
  const synthesis = Object.assign(new EventTarget(), {
    getVoices: () => listed,
    speak(utterance) {
      queue.push(utterance);
      if (queue.length === 1) {
        begin();
      }
    },
    cancel() {
      const [saying, ...waiting] = queue.splice(0);
      if (saying) {
        tell(saying, 'error', 'interrupted');
      }
      waiting.forEach((utterance) => tell(utterance, 'error', 'canceled'));
    },
  });
  Object.defineProperty(window, 'speechSynthesis', {value: synthesis, configurable: true});
  Object.defineProperty(window, 'SpeechSynthesisUtterance', {value: Utterance, configurable: true});
  window.speechLog = log;
  window.endSpeech = () => {
    tell(queue.shift(), 'end');
    if (queue.length > 0) {
      begin();
    }
  };
}

function noSpeechSynthesis() {
  delete window.speechSynthesis;
  delete window.SpeechSynthesisUtterance;
}

const speechLog = (page) => page.evaluate(() => window.speechLog);

// Each play of self-voicing has a browser context of its own, so that the
// self-voicing it leaves on in preferences.ini reaches no other test.
async function withOwnContext(play) {
  const context = await browser.createBrowserContext();
  try {
    await play(context);
  } finally {
    await context.close();
  }
}

const chapterOne = ['--start', 'rm_chapter', '--chapter', '1'];
const chapterOneQuery = 'autostart=1&start=rm_chapter&chapter=1&seed=1&trace=1';

// Turns self-voicing on with V and taps on to the chapter's first line; the
// desktop's input file for the same.
async function voiceTheFirstLine(page) {
  await untilTick(page, 30);
  await page.keyboard.press('KeyV');
  await settle(page);
  await tapAndSettle(page, 400, 240);
}
const voicedFirstLine = ['30 key V', '60 tap 400 240'];

test('self-voicing says each line in a British voice, a new line cutting off the old, and V stops it',
     () => withOwnContext(async (context) => {
  const {page, errors} = await openGame(chapterOneQuery, {context, prepare: [standInSpeech, true]});
  await voiceTheFirstLine(page);
  await page.keyboard.press('KeyV');
  await settle(page);
  const [switchedOn, firstLine] = spokenTexts(desktopTrace('voice', chapterOne,
                                                           [...voicedFirstLine, '90 key V'], 120));
  const log = await speechLog(page);
  assert.deepEqual(log.map(({event, text}) => [event, text]),
                   [['start', switchedOn], ['interrupted', switchedOn], ['start', firstLine], ['interrupted', firstLine]]);
  for (const started of log.filter(({event}) => event === 'start')) {
    assert.deepEqual([started.lang, started.voice], ['en-GB', 'Ada'], `the voice of "${started.text}"`);
  }
  assert.deepEqual(errors, []);
  await page.close();
}));

test('auto-forward waits while the line is still being said', () => withOwnContext(async (context) => {
  const {page, errors} = await openGame(chapterOneQuery, {context, prepare: [standInSpeech, true]});
  await voiceTheFirstLine(page);
  await page.keyboard.press('KeyA');
  const autoOn = await ticks(page);
  // Where the desktop, whose headless speech is never still speaking, moves on.
  const desktop = desktopTrace('auto', chapterOne, [...voicedFirstLine, '90 key A'], 900);
  const spoken = desktop.filter((event) => event.event === 'speak');
  assert.ok(spoken.length >= 3, 'the desktop did not move on to the second line');
  const movedOn = spoken[2];
  await untilTick(page, autoOn + (movedOn.tick - 90) + 60);
  assert.deepEqual((await speechLog(page)).map(({event}) => event), ['start', 'interrupted', 'start'],
                   'auto-forward moved on while the line was being said');
  await page.evaluate(() => window.endSpeech());
  await page.waitForFunction(() => window.speechLog.length === 5, {timeout: 5000});
  assert.deepEqual((await speechLog(page)).slice(3).map(({event, text}) => [event, text]),
                   [['end', spoken[1].text], ['start', movedOn.text]]);
  assert.deepEqual(errors, []);
  await page.close();
}));

test('without speech the game says so once and plays on in silence', async (t) => {
  const cases = [
    {name: 'no speech synthesis', prepare: [noSpeechSynthesis], reason: 'this browser has no speech synthesis'},
    {name: 'no voice', prepare: [standInSpeech, false], reason: 'this browser has no voice'},
  ];
  const input = [...voicedFirstLine, '90 tap 400 240'];
  const said = spokenTexts(desktopTrace('silent', chapterOne, input, 120));
  for (const {name, prepare, reason} of cases) {
    await t.test(name, () => withOwnContext(async (context) => {
      const {page, trace, errors, messages} = await openGame(chapterOneQuery, {context, prepare});
      await voiceTheFirstLine(page);
      await tapAndSettle(page, 400, 240);
      assert.deepEqual(messages.filter((message) => message.startsWith('velune:')),
                       [`velune: no speech service (${reason}); self-voicing stays silent`]);
      assert.deepEqual(spokenTexts(trace), said);
      const log = await page.evaluate(() => window.speechLog || []);
      assert.ok(log.length <= 1, `it went on speaking after it failed: ${JSON.stringify(log)}`);
      assert.deepEqual(errors, []);
      await page.close();
    }));
  }
});
