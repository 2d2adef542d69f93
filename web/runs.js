// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded runs in the page: a .twr file chosen or dropped on the page is shown by the game's
// own viewer, and the runs the page recorded are downloaded as the files it wrote. The game
// can only be started once per page, so a run is watched in the page started again: the run
// is handed over in the tab's session storage, and the page comes back to the game once the
// viewer ends, the player's files as they were.
'use strict';
(function () {
  const english = window.tidewolfPage.english;
  const say = (key, name = '') => words[key][english ? 1 : 0].replace('%s', name);
  const words = {
    open: ['Ouvrir un enregistrement…', 'Open a recording…'],
    recorded: ['Télécharger les enregistrements', 'Download the recordings'],
    none: ['Aucun enregistrement pour l\'instant : chaque partie jouée ici en laisse un.',
      'No recording yet: every game played here leaves one.'],
    watch: ['Cliquer pour regarder l\'enregistrement « %s »', 'Click to watch the recording "%s"'],
    notRun: ['Seuls les enregistrements .twr peuvent être ouverts.',
      'Only .twr recordings can be opened.'],
    tooLarge: ['Cet enregistrement est trop long pour être ouvert dans la page.',
      'This recording is too long to be opened in the page.'],
    notHanded: ['Le navigateur refuse de garder l\'enregistrement le temps de relancer la page.',
      'The browser refuses to keep the recording while the page starts again.'],
    stops: ['Regarder « %s » arrête le jeu : la partie en cours sera perdue si elle n\'est pas sauvegardée.',
      'Watching "%s" stops the game: the game in progress is lost unless it is saved.'],
    watchIt: ['Regarder', 'Watch'],
    goOn: ['Continuer à jouer', 'Go on playing'],
  };
  // Its base64 must fit a tab's session storage (5 million characters): hours of play.
  const kLargestOpened = 3 << 20;
  const kHandedRun = 'tidewolf-opened-run';
  const nav = document.querySelector('#side nav');
  const notice = document.getElementById('notice');

  // The run handed over by the page before this one: the game starts in its viewer, from a
  // folder of the page's memory (host.js), once the player's gesture lets it be heard.
  let handed = null;
  try {
    handed = JSON.parse(sessionStorage.getItem(kHandedRun) || 'null');
    sessionStorage.removeItem(kHandedRun);
  } catch (error) {
    handed = null;
  }
  if (handed) {
    const text = atob(handed.bytes);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i += 1) bytes[i] = text.charCodeAt(i);
    let gestured;
    Module.openedRun = { name: handed.name, bytes,
      watched: new Promise((done) => { gestured = done; }) };
    Module.onFirstGesture = () => gestured();
    document.getElementById('message').textContent = say('watch', handed.name);
    // The viewer's window is there as soon as the game starts, before its first frame: a run
    // that cannot be read says so at once in the game's box, which the overlay must not hide.
    const started = Module.onRuntimeInitialized;
    Module.onRuntimeInitialized = () => {
      window.tidewolfPage.reveal();
      if (started) started();
    };
    // The run's end, Escape or a box closed on a damaged run: the game again (once, though
    // the program's end may be told twice).
    let leaving = false;
    Module.onExit = () => {
      if (leaving) return;
      leaving = true;
      if (document.fullscreenElement) document.exitFullscreen();
      Module.tidewolf.whenSynced(() => location.reload());
    };
  }

  // A name of the page's memory: the file's own, without what a path could read into it.
  function scratchName(name) {
    const kept = name.replace(/[^\p{L}\p{N}._ -]/gu, '_').replace(/^\.+/, '');
    return kept.length > 4 ? kept.slice(-120) : 'run.twr';
  }
  function encode(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }

  // The question asked before a game being played is stopped: nothing is lost unasked.
  const stage = document.getElementById('stage');
  const question = document.createElement('div');
  question.id = 'question';
  question.hidden = true;
  question.innerHTML = '<div></div><p><button></button> <button></button></p>';
  const [asked, yes, no] = [question.firstChild, ...question.querySelectorAll('button')];
  yes.textContent = say('watchIt');
  no.textContent = say('goOn');
  stage.appendChild(question);
  const style = document.createElement('style');
  style.textContent = `
    #question { position: absolute; inset: 0; display: flex; flex-direction: column;
      align-items: center; justify-content: center; background: rgba(0, 0, 0, 0.7);
      color: #fff; font-size: 22px; text-align: center; padding: 0 8%; z-index: 1; }
    #question[hidden] { display: none; }
    #question button { font-size: 18px; margin: 0 8px; }
    #runs { position: relative; }
    #runs summary { list-style: none; background: #223; color: #ddd; border: 1px solid #556;
      padding: 4px 10px; cursor: pointer; }
    #runs summary::-webkit-details-marker { display: none; }
    #runs ul { position: absolute; bottom: calc(100% + 4px); left: 50%;
      transform: translateX(-50%); z-index: 3; list-style: none; margin: 0; padding: 6px;
      background: #112; border: 1px solid #556; color: #aab; font-size: 13px;
      white-space: nowrap; max-height: 16em; overflow-y: auto; }
    main.beside #runs ul { left: auto; right: 0; transform: none; }
    #runs li button { font-size: 12px; margin: 1px 0; }`;
  document.head.appendChild(style);
  let answer = null;
  function ask(name) {
    asked.textContent = say('stops', name);
    question.hidden = false;
    // As when the window loses the focus: the game pauses and hears no key meanwhile.
    window.dispatchEvent(new FocusEvent('blur'));
    yes.focus();
    return new Promise((done) => { answer = done; });
  }
  function answered(watch) {
    if (!answer) return;
    question.hidden = true;
    const done = answer;
    answer = null;
    if (!watch) {
      window.dispatchEvent(new FocusEvent('focus'));
      document.getElementById('canvas').focus();
    }
    done(watch);
  }
  yes.addEventListener('click', () => answered(true));
  no.addEventListener('click', () => answered(false));
  window.addEventListener('keydown', (event) => {
    if (!answer) return;
    event.stopImmediatePropagation();
    if (event.code === 'Escape') {
      event.preventDefault();
      answered(false);
    }
  }, true);

  async function openRun(file) {
    if (!/\.twr$/i.test(file.name)) {
      notice.textContent = say('notRun');
      return;
    }
    if (file.size > kLargestOpened) {
      notice.textContent = say('tooLarge');
      return;
    }
    const name = scratchName(file.name);
    if (window.tidewolfPage.playing() && !(await ask(name))) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    try {
      sessionStorage.setItem(kHandedRun, JSON.stringify({ name, bytes: encode(bytes) }));
    } catch (error) {
      notice.textContent = say('notHanded');
      return;
    }
    const again = () => location.reload();
    if (Module.tidewolf) Module.tidewolf.whenSynced(again);
    else again();
  }

  const openButton = document.createElement('button');
  openButton.id = 'open-run';
  openButton.textContent = say('open');
  const chooser = document.createElement('input');
  Object.assign(chooser, { id: 'run-file', type: 'file', accept: '.twr', hidden: true });
  nav.append(openButton, chooser);
  openButton.addEventListener('click', () => chooser.click());
  chooser.addEventListener('change', () => {
    const [file] = chooser.files;
    chooser.value = '';
    if (file) openRun(file);
  });
  // A file dropped anywhere on the page, never opened by the browser in the page's place.
  window.addEventListener('dragover', (event) => {
    event.preventDefault();
    if (event.dataTransfer) event.dataTransfer.dropEffect = 'copy';
  });
  window.addEventListener('drop', (event) => {
    event.preventDefault();
    const file = event.dataTransfer && event.dataTransfer.files[0];
    if (file) openRun(file);
  });

  // The runs of replays/, newest first (their names start with their date), each downloaded
  // as the bytes the page wrote. The list opens over the picture: the page's layout stays.
  const list = document.createElement('details');
  list.id = 'runs';
  list.innerHTML = '<summary></summary><ul></ul>';
  list.firstChild.textContent = say('recorded');
  nav.append(list);
  const runsFolder = () => Module.tidewolf.saves + '/replays';
  function recordedRuns() {
    if (!Module.tidewolf || typeof FS === 'undefined' || !FS.analyzePath(runsFolder()).exists) {
      return [];
    }
    return FS.readdir(runsFolder()).filter((name) => /\.twr$/.test(name)).sort().reverse();
  }
  function showRuns() {
    const items = list.querySelector('ul');
    items.replaceChildren();
    const names = recordedRuns();
    if (!names.length) {
      const item = document.createElement('li');
      item.textContent = say('none');
      items.append(item);
    }
    for (const name of names) {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.textContent = name;
      button.dataset.run = name;
      item.append(button);
      items.append(item);
    }
  }
  list.addEventListener('toggle', () => {
    if (list.open) showRuns();
  });
  list.addEventListener('click', (event) => {
    const name = event.target.dataset && event.target.dataset.run;
    const path = runsFolder() + '/' + name;
    if (!name || !FS.analyzePath(path).exists) return;
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([FS.readFile(path)],
      { type: 'application/x-tidewolf-run' }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  });
  // A run the game has just written shows in an open list.
  const synced = Module.onSynced;
  Module.onSynced = () => {
    if (list.open) showRuns();
    if (synced) synced();
  };
})();
