// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game: the picture fitted to the view, the overlay that shows the loading,
// lets sound play and offers to play again once the game has ended or stopped, the keys kept
// from the browser, the full-screen button, and the saves' export and import.
'use strict';
(function () {
  const saveFiles = ['Partie.txt', 'MeilleurScore.txt'];
  const asked = new URLSearchParams(location.search).get('lang');
  const english = asked ? asked === 'en'
    : (navigator.languages && navigator.languages[0] || navigator.language || '').toLowerCase().startsWith('en');
  const words = {
    readOnly: ['Tidewolf est déjà ouvert dans un autre onglet : celui-ci ne peut rien enregistrer tant que l\'autre reste ouvert.',
      'Tidewolf is already open in another tab: this one cannot save anything while the other stays open.'],
    owner: ['Cet onglet enregistre de nouveau les parties.', 'This tab saves the games again.'],
    imported: ['Parties importées.', 'Saves imported.'],
    badImport: ['Seuls Partie.txt et MeilleurScore.txt peuvent être importés.',
      'Only Partie.txt and MeilleurScore.txt can be imported.'],
    start: ['Cliquer pour commencer', 'Click to start'],
    coming: ['Le jeu arrive…', 'The game is coming…'],
    ended: ['Tidewolf est terminé. Cliquer ou appuyer sur une touche pour rejouer.',
      'Tidewolf has ended. Click or press a key to play again.'],
    failed: ['Tidewolf s\'est arrêté : ', 'Tidewolf stopped: '],
    again: ['Cliquer ou appuyer sur une touche pour recommencer.',
      'Click or press a key to start again.'],
    notKept: ['Ce navigateur ne garde rien pour cette page : les parties enregistrées seront perdues à sa fermeture. « Exporter les parties » les garde dans vos fichiers.',
      'This browser keeps nothing for this page: saved games will be lost when it closes. "Export the saves" keeps them in your files.'],
    keepRefused: ['Le navigateur n\'a pas promis de garder les parties enregistrées : il pourrait les effacer s\'il manque de place. « Exporter les parties » en garde une copie.',
      'The browser did not promise to keep the saved games: it could erase them when short of space. "Export the saves" keeps a copy.'],
    refusedWrite: ['Rien n\'a été enregistré : Tidewolf joue déjà dans un autre onglet. Fermez l\'autre onglet, puis enregistrez de nouveau ici.',
      'Nothing was saved: Tidewolf is already playing in another tab. Close the other tab, then save again here.'],
    received: ['reçus', 'received'],
    files: ['fichiers', 'files'],
    megabytes: ['Mo', 'MB'],
  };
  const say = (key) => words[key][english ? 1 : 0];
  // For the page's other scripts: the language, the fitting, whether the game has the player
  // (runs.js asks before it stops a game), and the game shown before its first frame.
  window.tidewolfPage = { english, fit: () => fit(), playing: () => state === 'playing',
    reveal: () => reveal() };
  document.documentElement.lang = english ? 'en' : 'fr';
  for (const element of document.querySelectorAll('[data-fr]')) {
    element.textContent = english ? element.dataset.en : element.dataset.fr;
  }
  const page = document.getElementById('page');
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('canvas');
  const overlay = document.getElementById('overlay');
  const message = document.getElementById('message');
  const progress = document.getElementById('progress');
  const notice = document.getElementById('notice');
  const side = document.getElementById('side');

  // The picture fills what the view leaves beside or below the buttons, whichever is larger;
  // by whole device pixels when that loses little, else exactly, never blurred upwards.
  let windowMade = false;
  function fit() {
    if (document.fullscreenElement) return;
    const ratio = window.devicePixelRatio || 1;
    // On a touch device the buttons beside the picture lie over the page's edge, the picture
    // centred between the touch controls.
    const over = document.documentElement.classList.contains('touch');
    const room = (beside) => {
      page.classList.toggle('beside', beside);
      const width = window.innerWidth - (beside && !over ? side.offsetWidth + 16 : 0);
      const height = window.innerHeight - (beside ? 0 : side.offsetHeight + 16);
      return Math.max(0.05, Math.min(width / 800, height / 600));
    };
    const below = room(false);
    const across = room(true);
    const beside = across > below * 1.1;
    page.classList.toggle('beside', beside);
    const scale = beside ? across : below;
    const devicePixels = scale * ratio;
    const whole = Math.floor(devicePixels);
    const steps = whole >= 1 && whole / devicePixels >= 0.85 ? whole : devicePixels;
    const width = Math.round(800 * steps) / ratio;
    // On the canvas itself too, once the game's window is made there (made on a canvas of
    // another size, it would take that size): the full screen the game asks for keeps the
    // canvas's own style and puts it back after.
    for (const element of windowMade ? [stage, canvas] : [stage]) {
      element.style.width = width + 'px';
      element.style.height = width * 0.75 + 'px';
    }
    canvas.classList.toggle('smooth', steps < 1);
  }
  // The canvas keeps the game's 800 x 600 pixels, scaled by its style: SDL's own handler of the
  // view's size would give the canvas the style's size (the game's window can be resized).
  window.addEventListener('resize', (event) => {
    event.stopImmediatePropagation();
    fit();
  });
  if (window.visualViewport) window.visualViewport.addEventListener('resize', fit);
  fit();

  // The overlay: the loading and its count until the first frame, the veil until the player's
  // first gesture (browsers keep a page silent until then; that gesture is not the game's), and
  // the way back once the game has ended or stopped.
  let state = 'loading';
  // The pads are being looked at (watchPads).
  let watching = false;
  let gestureMade = false;
  const files = { 'tidewolf.wasm': 0, 'tidewolf.data': 0 };
  let filesDone = 0;
  function showProgress() {
    if (state !== 'loading') return;
    const bytes = Object.values(files).reduce((sum, n) => sum + n, 0);
    progress.textContent = `${(bytes / 1e6).toFixed(1).replace('.', english ? '.' : ',')} ` +
      `${say('megabytes')} ${say('received')}, ${say('files')} ${filesDone} / ` +
      `${Object.keys(files).length}`;
  }
  function show(next, text, detail = '') {
    state = next;
    message.textContent = text;
    progress.textContent = detail;
    overlay.hidden = false;
    if (!watching) watchPads();
  }
  show('loading', gestureMade ? say('coming') : say('start'));
  showProgress();

  // The wasm's bytes as they arrive, and the data's through the loader's own status line.
  const fetchFirst = window.fetch.bind(window);
  window.fetch = async function (resource, ...rest) {
    const response = await fetchFirst(resource, ...rest);
    const name = String(resource).split('/').pop().split('?')[0];
    if (name !== 'tidewolf.wasm' || !response.body) return response;
    const counted = response.body.pipeThrough(new TransformStream({
      transform(chunk, controller) {
        files[name] += chunk.byteLength;
        showProgress();
        controller.enqueue(chunk);
      },
      flush() {
        filesDone += 1;
        showProgress();
      },
    }));
    return new Response(counted, { status: response.status, headers: response.headers });
  };
  function loaderStatus(text) {
    const got = /\((\d+)\/(\d+)\)/.exec(text || '');
    if (got) {
      files['tidewolf.data'] = Number(got[1]);
      if (got[1] === got[2]) filesDone += 1;
      showProgress();
    }
  }

  // The game takes the player from its first frame on: a gesture made while loading is kept.
  function firstFrame() {
    windowMade = true;
    fit();
    reveal();
  }
  function reveal() {
    if (state !== 'loading') return;
    if (gestureMade) {
      state = 'playing';
      overlay.hidden = true;
      canvas.focus();
    } else {
      show('veil', say('start'));
    }
  }
  function resumeAudio() {
    const output = Module.SDL2 && Module.SDL2.audioContext;
    if (output && output.state === 'suspended') output.resume();
  }
  function playAgain() {
    state = 'restarting';
    const reload = () => location.reload();
    if (Module.tidewolf) Module.tidewolf.whenSynced(reload);
    else reload();
  }
  // A gesture of the player's: a click or tap on the overlay, a key, a pad's button.
  function gesture(event) {
    if (state === 'ended' || state === 'crashed') {
      if (event.repeat) return;
      if (event.cancelable) event.preventDefault();
      playAgain();
      return;
    }
    if (state === 'loading') {
      gestureMade = true;
      message.textContent = say('coming');
      resumeAudio();
      if (Module.onFirstGesture) Module.onFirstGesture();
      return;
    }
    if (state !== 'veil') return;
    state = 'playing';
    overlay.hidden = true;
    canvas.focus();
    // Kept from the game, this click sends no mousedown, the event on which emscripten
    // resumes the audio output: it is resumed here, in the player's gesture.
    if (event.type === 'pointerdown') event.preventDefault();
    resumeAudio();
  }
  overlay.addEventListener('pointerdown', gesture);
  window.addEventListener('keydown', (event) => {
    // The browser's Escape out of full screen is the browser's: the game never sees it.
    if (event.code === 'Escape' && document.fullscreenElement) {
      event.stopImmediatePropagation();
      event.preventDefault();
      document.exitFullscreen();
      return;
    }
    if (state === 'ended' || state === 'crashed') {
      if (['Alt', 'Control', 'Shift', 'Meta', 'Escape'].includes(event.key)) return;
      event.stopImmediatePropagation();
    }
    if (state !== 'playing') gesture(event);
  }, true);

  // A pad's button is a gesture too (a pad-only player has no click or key to give): the pads
  // are looked at each display frame until the game takes them. The touch controls' own pad is
  // a touch, already seen.
  function watchPads() {
    watching = state !== 'playing' && state !== 'restarting';
    if (!watching) return;
    const pads = navigator.getGamepads ? Array.from(navigator.getGamepads()) : [];
    const pressed = pads.some((pad) => pad && pad.connected && pad !== window.tidewolfPage.touchPad &&
      pad.buttons.some((button) => button.pressed));
    if (pressed && !watchPads.held) gesture({ type: 'gamepad', cancelable: false });
    watchPads.held = pressed;
    requestAnimationFrame(watchPads);
  }

  // A hidden tab is silent and its game stopped, as when the window loses the focus; coming
  // back resumes both as the focus's return does.
  let heardBeforeHiding = false;
  document.addEventListener('visibilitychange', () => {
    const output = Module.SDL2 && Module.SDL2.audioContext;
    if (document.hidden) {
      heardBeforeHiding = Boolean(output) && output.state === 'running';
      if (heardBeforeHiding) output.suspend();
      window.dispatchEvent(new FocusEvent('blur'));
    } else {
      if (heardBeforeHiding) output.resume();
      if (document.hasFocus()) window.dispatchEvent(new FocusEvent('focus'));
    }
  });

  // Keys the game reads never scroll the page, go back or search in it; the browser keeps its
  // own shortcuts (Ctrl, F5, F11, F12).
  const gameKeys = new Set(['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Space', 'Enter',
    'NumpadEnter', 'Backspace', 'Escape', 'Tab', 'F2', 'F3', 'PageUp', 'PageDown', 'Home', 'End',
    'Quote', 'Slash']);
  window.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.metaKey) return;
    if (gameKeys.has(event.code) || /^(Key|Digit|Numpad)/.test(event.code)) event.preventDefault();
  });

  // Full screen goes through the game's own Alt+Enter, so that it scales the picture as in its
  // window; the browser grants it on the release that follows.
  function altEnter(type) {
    const common = { bubbles: true, altKey: type === 'keydown' };
    window.dispatchEvent(new KeyboardEvent(type, { ...common, key: 'Alt', code: 'AltLeft' }));
  }
  document.getElementById('fullscreen').addEventListener('pointerdown', (event) => {
    event.preventDefault();
    if (state === 'veil') gesture(event);
    if (state !== 'playing') return;
    altEnter('keydown');
    window.dispatchEvent(new KeyboardEvent('keydown',
      { bubbles: true, altKey: true, key: 'Enter', code: 'Enter' }));
    window.dispatchEvent(new KeyboardEvent('keyup',
      { bubbles: true, altKey: true, key: 'Enter', code: 'Enter' }));
    altEnter('keyup');
  });
  document.addEventListener('fullscreenchange', fit);

  // The two save files: downloaded as they are, and put back whole (the game reads them on
  // its next start, so the page starts again once they are safe).
  document.getElementById('export').addEventListener('click', () => {
    for (const name of saveFiles) {
      const path = Module.tidewolf.saves + '/' + name;
      if (!FS.analyzePath(path).exists) continue;
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([FS.readFile(path)], { type: 'text/plain' }));
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }
  });
  const picker = document.getElementById('files');
  document.getElementById('import').addEventListener('click', () => picker.click());
  picker.addEventListener('change', async () => {
    const chosen = Array.from(picker.files);
    picker.value = '';
    if (!chosen.length) return;
    if (chosen.some((file) => !saveFiles.includes(file.name) || file.size > 1 << 20)) {
      notice.textContent = say('badImport');
      return;
    }
    if (!Module.tidewolf.owner) {
      notice.textContent = say('readOnly');
      return;
    }
    FS.mkdirTree(Module.tidewolf.saves);
    for (const file of chosen) {
      const path = Module.tidewolf.saves + '/' + file.name;
      FS.writeFile(path + '.import', new Uint8Array(await file.arrayBuffer()));
      FS.rename(path + '.import', path);
    }
    notice.textContent = say('imported');
    Module.tidewolf.whenSynced(() => location.reload());
  });

  // What the page says under the game about the saves, each once, `gone` taken away.
  const told = [];
  function tell(key, gone) {
    if (gone && told.includes(gone)) told.splice(told.indexOf(gone), 1);
    if (!told.includes(key)) told.push(key);
    notice.textContent = told.map(say).join(' ');
  }

  // A program that stopped on an error is named, and offers the same way back.
  function stopped(what) {
    if (state === 'ended' || state === 'crashed' || state === 'restarting') return;
    if (document.fullscreenElement) document.exitFullscreen();
    show('crashed', say('failed') + what, say('again'));
  }
  window.addEventListener('error', (event) => stopped(event.message));
  window.addEventListener('unhandledrejection', (event) => stopped(String(event.reason)));

  // After one visit the page loads and plays without the network (worker.js).
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('worker.js').catch((error) => {
        console.warn('Tidewolf: the page cannot be kept for playing offline', error);
      });
    });
  }

  window.Module = {
    canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: loaderStatus,
    // The large files by their contents (tidewolf-files.js): kept by the browser until they
    // change.
    locateFile: (name) => {
      const hash = (self.tidewolfFiles || {})[name];
      return hash ? `${name}?v=${hash}` : name;
    },
    tidewolf: null,
    onFirstFrame: firstFrame,
    onExit: () => {
      if (state === 'crashed') return;
      if (document.fullscreenElement) document.exitFullscreen();
      show('ended', say('ended'));
    },
    onAbort: (what) => stopped(String(what)),
    onReadOnly: () => tell('readOnly'),
    onOwner: () => tell('owner', 'readOnly'),
    onRefusedWrite: () => tell('refusedWrite'),
    onSavesNotKept: () => tell('notKept'),
    onKeepRefused: () => tell('keepRefused'),
  };
})();
