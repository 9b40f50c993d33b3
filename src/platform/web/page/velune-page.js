// The page around the game: it loads the game with its data, keeps the
// save folder in the browser's IndexedDB, passes the address's query
// parameters to the game as its command line, and shows the cover, whose tap
// starts the game (its first tick), and the closing page after Escape.
//
//   index.html?start=ROOM&chapter=K&frame=F&seed=S&autostart=1
//
// autostart=1 starts the game as soon as it is loaded, without the cover;
// trace=1 writes the game's trace (rooms, sounds, links) to the console.
'use strict';

// Where the data package puts the game's data (tools/build-web), and the
// folder kept in IndexedDB.
const dataFolder = '/data';
const saveFolder = '/save';

const query = new URLSearchParams(location.search);
const autostart = query.get('autostart') === '1';

function commandLine() {
  const options = ['--data', dataFolder, '--save-dir', saveFolder];
  for (const [name, option] of [['start', '--start'], ['chapter', '--chapter'], ['frame', '--frame'],
                                ['seed', '--seed']]) {
    const value = query.get(name);
    if (value !== null) {
      options.push(option, value);
    }
  }
  return options;
}

const cover = document.getElementById('cover');
const playButton = document.getElementById('play');
const coverNote = document.getElementById('cover-note');
const closing = document.getElementById('closing');
const playAgainButton = document.getElementById('play-again');
const failure = document.getElementById('failure');
const failureReason = document.getElementById('failure-reason');
const canvas = document.getElementById('canvas');

// What the game wrote to its error stream, shown when it cannot start.
const errorLines = [];

function show(panel) {
  for (const each of [cover, closing, failure]) {
    each.hidden = each !== panel;
  }
}

function fail(reason) {
  failureReason.textContent = reason;
  show(failure);
}

// Until the first frame is on the screen, whatever goes wrong (the data
// package that cannot be fetched or unpacked, the game's own start) says
// why on the failure panel, rather than leaving the page loading for ever.
let starting = true;
addEventListener('error', (event) => {
  if (starting) {
    fail(event.message || String(event.error));
  }
});
addEventListener('unhandledrejection', (event) => {
  if (starting) {
    fail(String(event.reason));
  }
});

// Only the game's own files come back from IndexedDB into the save folder.
// An entry stored under any other name (one named as a file of the game's
// data would stand in for it), or one that is no file, is left out and named
// once; one that cannot be written is named and the others still restored.
function restoreOnlyTheGamesFiles() {
  const storeLocalEntry = IDBFS.storeLocalEntry;
  let ours = null;
  IDBFS.storeLocalEntry = (path, entry, callback) => {
    ours ??= new Set(UTF8ToString(Module._velune_kept_file_names()).split('\n').filter((name) => name)
                       .map((name) => `${saveFolder}/${name}`));
    if (!ours.has(path) || !entry || !FS.isFile(entry.mode)) {
      const what = ours.has(path) ? 'is no file' : 'is none of the game\'s files';
      console.warn(`velune: the stored entry ${JSON.stringify(path)} ${what}: it is ignored`);
      callback(null);
      return;
    }
    storeLocalEntry(path, entry, (error) => {
      if (error) {
        console.error(`velune: the stored ${path} cannot be restored:`, error);
      }
      callback(null);
    });
  };
}

// Writes of the save folder reach IndexedDB one at a time; a write made
// while one is under way is sent after it.
const persistence = {busy: false, again: false};
function persistSaveFolder() {
  if (persistence.busy) {
    persistence.again = true;
    return;
  }
  persistence.busy = true;
  FS.syncfs(false, (error) => {
    persistence.busy = false;
    if (error) {
      console.error('velune: the save folder could not be stored:', error);
    }
    if (persistence.again) {
      persistence.again = false;
      persistSaveFolder();
    }
  });
}

// A phone or tablet plays full screen and sideways where the browser lets it.
function enterFullScreenOnTouchScreens() {
  if (!matchMedia('(pointer: coarse)').matches || !document.fullscreenEnabled) {
    return;
  }
  document.documentElement.requestFullscreen({navigationUI: 'hide'})
    .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
    .catch(() => {});
}

// The browser lets sound play once the player has touched the page; resume
// it inside the tap itself.
function resumeSound() {
  const context = Module.SDL2 && Module.SDL2.audioContext;
  if (context && context.state === 'suspended') {
    context.resume().catch(() => {});
  }
}

function startGame() {
  show(null);
  canvas.focus({preventScroll: true});
  Module._velune_start();
}

var Module = {
  canvas,
  noInitialRun: true,
  preRun: [() => {
    // The save folder lives in IndexedDB; the game starts once it has been
    // read back.
    FS.mkdir(saveFolder);
    FS.mount(IDBFS, {}, saveFolder);
    restoreOnlyTheGamesFiles();
    Module.addRunDependency('save folder');
    FS.syncfs(true, (error) => {
      if (error) {
        console.error('velune: the save folder could not be read:', error);
      }
      Module.removeRunDependency('save folder');
    });
  }],
  onRuntimeInitialized() {
    let status;
    try {
      status = Module.callMain(commandLine());
    } catch (error) {
      errorLines.push(String(error));
      status = 1;
    }
    if (status !== 0 || !Module.veluneReady) {
      fail(errorLines.join('\n') || 'The game stopped while starting.');
      return;
    }
    if (autostart) {
      startGame();
      return;
    }
    playButton.disabled = false;
    playButton.textContent = 'Tap to play';
    playButton.focus({preventScroll: true});
  },
  setStatus(text) {
    const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (progress && playButton.disabled) {
      playButton.textContent = `Loading… ${Math.floor((100 * progress[1]) / progress[2])} %`;
    }
  },
  print(text) {
    console.log(text);
  },
  printErr(text) {
    errorLines.push(text);
    console.error(text);
  },
  onAbort(reason) {
    fail(String(reason));
  },
  // Read and set by the game.
  veluneTrace: query.get('trace') === '1',
  veluneTicks: 0,
  veluneReady: false,
  velunePersist: persistSaveFolder,
  veluneOpenLink(address) {
    window.open(address, '_blank', 'noopener,noreferrer');
  },
  veluneEnded() {
    show(closing);
    playAgainButton.focus({preventScroll: true});
  },
  veluneFailed(reason) {
    fail(reason);
  },
  // Once the first frame is on the screen, the service worker keeps the
  // whole game for visits without a network (velune-sw.js).
  veluneFirstFrameShown() {
    starting = false;
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('velune-sw.js').catch((error) => {
        console.error('velune: the game cannot be kept for visits without a network:', error);
      });
    }
  },
};

playButton.addEventListener('click', () => {
  resumeSound();
  enterFullScreenOnTouchScreens();
  startGame();
});

playAgainButton.addEventListener('click', () => {
  resumeSound();
  show(null);
  canvas.focus({preventScroll: true});
  Module._velune_start();
});

if (matchMedia('(pointer: coarse) and (orientation: portrait)').matches) {
  coverNote.textContent = 'Turn your phone sideways for the largest picture. Sound on.';
}

// Anything still to be stored goes before the page does, or is put away
// (a phone may end a page in the background without telling it).
function persistBeforeLeaving() {
  if (typeof FS !== 'undefined' && Module.calledRun) {
    // Where the story was left, if the game held it back a moment.
    Module._velune_page_hidden();
    persistSaveFolder();
  }
}
addEventListener('pagehide', persistBeforeLeaving);
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') {
    persistBeforeLeaving();
  }
});

// The page itself never scrolls or zooms under a finger, nor opens a menu
// on a long press.
for (const type of ['touchmove', 'gesturestart', 'contextmenu']) {
  document.addEventListener(type, (event) => event.preventDefault(), {passive: false});
}

if (typeof WebAssembly !== 'object') {
  fail('This browser has no WebAssembly.');
}
