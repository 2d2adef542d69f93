// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the game's platform: the folders an installed game expects, the player's
// folder kept in IndexedDB, one tab at a time writing it, and the language and window mode the
// page asks for. Runs before the game (emscripten's --pre-js), inside its module.

/* global Module, FS, IDBFS, ENV, JSEvents, Asyncify, ExitStatus, addRunDependency,
   removeRunDependency, autoResumeAudioContext, exit */

(function () {
  // HOME of the page's file system: settings in .config/tidewolf, saves in .local/share/tidewolf.
  const home = '/home/web_user';
  const lockName = 'tidewolf-player-files';
  // Emscripten numbers errors as WASI does: 2 is EACCES, "Accès au fichier refusé" in the game.
  const kAccessRefused = 2;

  const host = {
    home,
    saves: home + '/.local/share/tidewolf',
    // This tab may write the player's files: it holds the Web Lock that only one tab has.
    owner: false,
    // The game's waits for its next frame so far (web/Pacing.cpp).
    turns: 0,
    // Writes made safe in IndexedDB, for the page and its tests.
    synced: 0,
    // The browser keeps the player's folder (IndexedDB is there and opens).
    kept: typeof indexedDB !== 'undefined' && indexedDB !== null,
    keepAsked: false,
    syncing: false,
    syncAgain: false,
    listeners: [],
  };
  Module.tidewolf = host;

  function inHome(path) {
    return typeof path === 'string' && (path === home || path.startsWith(home + '/'));
  }

  // Each finished write goes to IndexedDB at once; writes that come during a sync are taken by
  // the next one.
  host.sync = function () {
    if (!host.kept) return;
    askToKeep();
    if (host.syncing) {
      host.syncAgain = true;
      return;
    }
    host.syncing = true;
    FS.syncfs(false, (error) => {
      host.syncing = false;
      if (error) notKept(error);
      else host.synced += 1;
      if (!error && Module.onSynced) Module.onSynced();
      if (host.syncAgain) {
        host.syncAgain = false;
        host.sync();
      } else {
        host.listeners.splice(0).forEach((done) => done());
      }
    });
  };
  // A full-screen request the game makes outside an input handler waits, in emscripten, for the
  // next key or click, which the game then reads as well: with a quick click on the page's
  // button, the release is over before the game has read the keys that button sent. The browser
  // grants the request for a while after the player's gesture, so the game's next turn makes it.
  function makeWaitingRequests() {
    if (!JSEvents.deferredCalls.length) return;
    if (!navigator.userActivation || !navigator.userActivation.isActive) return;
    const inHandler = JSEvents.inEventHandler;
    const handler = JSEvents.currentEventHandler;
    JSEvents.inEventHandler = 1;
    JSEvents.currentEventHandler = { allowsDeferredCalls: true };
    try {
      JSEvents.runDeferredCalls();
    } finally {
      JSEvents.inEventHandler = inHandler;
      JSEvents.currentEventHandler = handler;
    }
  }
  // Each time the game hands the browser its turn (web/Pacing.cpp): the first comes once its
  // first frame is shown.
  host.turn = function () {
    host.turns += 1;
    if (host.turns === 1 && Module.onFirstFrame) Module.onFirstFrame();
    makeWaitingRequests();
    fetchSounds();
  };

  // The wait of the game's frame loop (web/Pacing.cpp): until the first display frame that
  // comes at most half a 60 Hz frame before `left` milliseconds from now (the next one when
  // they have passed). A hidden tab shows no frames: a timer then ends the wait at the
  // deadline, at the browser's pace.
  host.displayFrame = function (left) {
    return new Promise((done) => {
      const due = performance.now() + left - 1000 / 120;
      let ended = false;
      const end = () => {
        if (ended) return;
        ended = true;
        done();
      };
      const frame = (now) => {
        if (now >= due) end();
        else if (!ended) requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
      if (document.hidden) setTimeout(end, Math.max(0, left));
    });
  };

  // The sound files are most of the page's data and no part of its first frame: they are
  // fetched once that frame is shown, and put where the game opens them. A sound the game
  // wants before waits for them (web/SoundArrival.cpp); when they cannot be had, the game goes
  // on without them, as without a sound file on disk.
  const sounds = { state: 'not asked', tries: 0 };
  const kSoundTries = 3;
  function placeSounds(list, data) {
    for (const file of list.files) {
      const slash = file.filename.lastIndexOf('/');
      const folder = file.filename.slice(0, slash);
      FS.mkdirTree(folder);
      FS.createDataFile(folder, file.filename.slice(slash + 1),
        new Uint8Array(data, file.start, file.end - file.start), true, true, true);
    }
  }
  function fetchSounds() {
    if (sounds.state !== 'not asked') return;
    sounds.state = 'coming';
    sounds.tries += 1;
    const fetched = (name, read) => fetch(Module.locateFile(name)).then((response) => {
      if (!response.ok) throw new Error(name + ': ' + response.status);
      return read(response);
    });
    Promise.all([fetched('tidewolf-sounds.json', (r) => r.json()),
      fetched('tidewolf-sounds.data', (r) => r.arrayBuffer())])
      .then(([list, data]) => {
        placeSounds(list, data);
        sounds.state = 'in place';
      })
      .catch((error) => {
        if (sounds.tries < kSoundTries) {
          sounds.state = 'resting';
          setTimeout(() => {
            sounds.state = 'not asked';
            fetchSounds();
          }, 1000 * sounds.tries);
          return;
        }
        console.error('Tidewolf: the sounds could not be fetched', error);
        sounds.state = 'failed';
      });
  }
  host.fetchSounds = fetchSounds;
  host.soundsInPlace = () => sounds.state === 'in place' || sounds.state === 'failed';
  // The page is silent until the player's first key or click resumes its audio output.
  host.soundHeard = function () {
    const output = Module.SDL2 && Module.SDL2.audioContext;
    return !!output && output.state === 'running';
  };

  // Calls `done` once every write so far is in IndexedDB.
  host.whenSynced = function (done) {
    if (host.syncing) host.listeners.push(done);
    else done();
  };

  // Takes the player's files from IndexedDB again (a tab that becomes the owner late may hold
  // copies older than what another tab wrote).
  function pull(done) {
    if (!host.kept) {
      done();
      return;
    }
    FS.syncfs(true, (error) => {
      if (error) notKept(error);
      done();
    });
  }

  // Without IndexedDB, or where it fails (storage blocked, a private window's refusal), the
  // game plays from memory and the page says that nothing outlives it.
  function notKept(error) {
    if (error) console.warn('Tidewolf: the saved files cannot be kept', error);
    host.kept = false;
    if (Module.onSavesNotKept) Module.onSavesNotKept();
  }
  // At the first save the page asks the browser to keep its storage, which it may otherwise
  // clear when space runs short; a refusal is told once.
  function askToKeep() {
    if (host.keepAsked || !navigator.storage || !navigator.storage.persist) return;
    host.keepAsked = true;
    navigator.storage.persisted()
      .then((already) => already || navigator.storage.persist())
      .then((granted) => {
        if (!granted && Module.onKeepRefused) Module.onKeepRefused();
      }, () => {
        if (Module.onKeepRefused) Module.onKeepRefused();
      });
  }

  // The game replaces a file by renaming its finished twin over it: that is when the new
  // content is safe to keep, and the one step a tab without the lock is refused (the game says
  // so in its own error box, and leaves the old file whole).
  function guardFileSystem() {
    const rename = FS.rename;
    FS.rename = function (from, to) {
      if (!inHome(to)) return rename(from, to);
      if (!host.owner) {
        if (Module.onRefusedWrite) Module.onRefusedWrite();
        throw new FS.ErrnoError(kAccessRefused);
      }
      rename(from, to);
      host.sync();
    };
  }

  // The player's folder is read once the wasm's memory is there, to hold its files.
  let folderWasRead;
  const folderRead = new Promise((done) => {
    folderWasRead = done;
  });

  function takeTheLock(ready) {
    if (!navigator.locks) {
      // Without Web Locks every tab writes (older browsers); the last write wins.
      host.owner = true;
      ready();
      return;
    }
    navigator.locks.request(lockName, { ifAvailable: true }, (lock) => {
      if (lock) {
        host.owner = true;
        ready();
        return new Promise(() => {});
      }
      // Another tab writes. This one waits for its turn (a reload is released in a moment).
      ready();
      if (Module.onReadOnly) Module.onReadOnly();
      navigator.locks.request(lockName, () => {
        folderRead.then(() => pull(() => {
          host.owner = true;
          if (Module.onOwner) Module.onOwner();
        }));
        return new Promise(() => {});
      });
      return undefined;
    });
  }

  // The browser takes a while to open its audio output (a quarter of a second on a busy
  // machine), the main thread blocked meanwhile: it does it while the wasm compiles, and the
  // game's audio (SDL's) finds the output open. Until the player's first key or click it stays
  // silent, as when SDL opens it.
  function openAudioOutput() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    const SDL2 = Module.SDL2 || (Module.SDL2 = {});
    if (SDL2.audioContext) return;
    SDL2.audioContext = new Context();
    autoResumeAudioContext(SDL2.audioContext);
  }

  // French unless the address asks (?lang=en) or the browser prefers English.
  function languageArguments() {
    const asked = new URLSearchParams(location.search).get('lang');
    if (asked === 'en' || asked === 'fr') return ['--lang', asked];
    return [];
  }
  function browserLocale() {
    const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    return languages[0] && languages[0].toLowerCase().startsWith('en') ? 'en_US.UTF-8' : 'fr_FR.UTF-8';
  }

  // The page is the window: always windowed at start (full screen needs the player's gesture).
  Module.arguments = ['--window'].concat(languageArguments());
  // A run the player opened in the page (web/runs.js) plays in the game's viewer, from a folder
  // of the page's memory, never among the player's own runs. The game waits for the player's
  // gesture, so that the run is heard from its start.
  const opened = Module.openedRun;
  const openedPath = opened && '/tmp/opened-runs/' + opened.name;
  if (opened) Module.arguments.push('--replay', openedPath);
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // When the page's files were all there (the data fetched, the wasm compiled), for the
    // start-up's measure (scripts/measure-web-startup).
    host.filesReadyAt = performance.now();
    performance.mark('tidewolf-files-ready');
    ENV.HOME = home;
    ENV.LANG = browserLocale();
    // The game finds its data as an installed game does, beside /usr/games.
    FS.mkdirTree('/usr/games');
    FS.symlink('/usr/games/tidewolf', '/proc/self/exe');
    FS.mkdirTree(home);
    if (host.kept) FS.mount(IDBFS, {}, home);
    else notKept();
    guardFileSystem();
    if (opened) {
      FS.mkdirTree('/tmp/opened-runs');
      FS.writeFile(openedPath, opened.bytes);
      addRunDependency('tidewolf-watcher');
      opened.watched.then(() => removeRunDependency('tidewolf-watcher'));
    }
    addRunDependency('tidewolf-files');
    pull(() => {
      folderWasRead();
      lockAsked.then(() => removeRunDependency('tidewolf-files'));
    });
  });
  // The tab asks for the right to write the player's folder at once: the answer comes while
  // the wasm compiles.
  const lockAsked = new Promise(takeTheLock);
  // The player's database opens, and the audio output, while the wasm compiles and the data
  // arrives rather than after them: opening the database is the slowest part of reading the
  // player's folder (the folder's syncs find it open), which itself waits for the wasm's memory.
  // The file system is there once this script has run to its end.
  Promise.resolve().then(() => {
    if (host.kept) IDBFS.getDB(home, () => {});
    openAudioOutput();
  });

  // The game's main returns long after the browser first called it: each wait unwound it
  // (Asyncify), and its last return reaches no one. The page ends the program then, as the
  // desktop's would end, so that the page hears of it (Module.onExit) and offers to play again.
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    if (!Asyncify.currData) return;
    Asyncify.whenDone().then((status) => {
      try {
        exit(status);
      } catch (error) {
        if (!(error instanceof ExitStatus)) throw error;
      }
    });
  });

  // The game's own start: what comes after it until the first frame is the game's.
  const runtimeReady = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = () => {
    performance.mark('tidewolf-main');
    if (runtimeReady) runtimeReady();
  };
})();
