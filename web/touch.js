// SPDX-License-Identifier: GPL-3.0-or-later
// The touch controls of phones and tablets, drawn over the page: a stick, fire and bomb, pause,
// save, abandon, and a key that opens the device's keyboard for typing names. They play as a
// standard pad the game already knows (the stick and the pad's buttons), so that a player's
// chosen keys stay as they are; abandon, which has no pad button, is its key F2. Shown on
// touch devices only, and hidden while a pad or the keyboard is in use.
'use strict';
(function () {
  if (!(navigator.maxTouchPoints > 0 || 'ontouchstart' in window)) return;
  const english = window.tidewolfPage.english;
  const label = (fr, en) => (english ? en : fr);

  const pad = { id: 'Tidewolf touch controls (STANDARD GAMEPAD)', index: 0, connected: true,
    mapping: 'standard', timestamp: performance.now(), axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
  function hold(button, down) {
    const state = pad.buttons[button];
    state.pressed = state.touched = down;
    state.value = down ? 1 : 0;
    pad.timestamp = performance.now();
  }
  // The pad stands in the first place while no real pad has it.
  const realPads = navigator.getGamepads ? navigator.getGamepads.bind(navigator) : () => [];
  navigator.getGamepads = () => {
    const list = Array.from(realPads());
    if (!list[0]) list[0] = pad;
    return list;
  };

  const style = document.createElement('style');
  style.textContent = `
    #touch { position: fixed; inset: 0; pointer-events: none; z-index: 2; }
    #touch[hidden] { display: none; }
    #touch > * { position: absolute; pointer-events: auto; touch-action: none;
      user-select: none; -webkit-user-select: none; }
    #touch button { -webkit-tap-highlight-color: transparent; outline: none; }
    #touch .key { border-radius: 50%; background: rgba(255, 255, 255, 0.18);
      border: 2px solid rgba(255, 255, 255, 0.35); color: rgba(255, 255, 255, 0.8);
      font: bold 14px sans-serif; display: flex; align-items: center; justify-content: center;
      padding: 0; }
    #touch .key.held { background: rgba(255, 255, 255, 0.4); }
    #stick { left: calc(env(safe-area-inset-left) + 16px);
      bottom: calc(env(safe-area-inset-bottom) + 16px); width: 140px; height: 140px;
      border-radius: 50%; background: rgba(255, 255, 255, 0.12);
      border: 2px solid rgba(255, 255, 255, 0.3); }
    #knob { position: absolute; left: 45px; top: 45px; width: 50px; height: 50px;
      border-radius: 50%; background: rgba(255, 255, 255, 0.35); pointer-events: none; }
    #fire { right: calc(env(safe-area-inset-right) + 20px);
      bottom: calc(env(safe-area-inset-bottom) + 40px); width: 84px; height: 84px; }
    #bomb { right: calc(env(safe-area-inset-right) + 116px);
      bottom: calc(env(safe-area-inset-bottom) + 16px); width: 62px; height: 62px; }
    #touch .small { width: 54px; height: 40px; border-radius: 10px; font-size: 12px;
      top: calc(env(safe-area-inset-top) + 8px); }
    #pause { right: calc(env(safe-area-inset-right) + 8px); }
    #save { right: calc(env(safe-area-inset-right) + 68px); }
    #abandon { right: calc(env(safe-area-inset-right) + 128px); }
    #type { left: calc(env(safe-area-inset-left) + 8px); }
    #typing { position: fixed; left: 0; bottom: 0; width: 1px; height: 1px; opacity: 0;
      border: 0; padding: 0; }`;
  document.head.appendChild(style);

  const layer = document.createElement('div');
  layer.id = 'touch';
  layer.innerHTML = `<div id="stick"><div id="knob"></div></div>
    <button class="key" id="fire" data-pad="0">${label('Tir', 'Fire')}</button>
    <button class="key" id="bomb" data-pad="1">${label('Bombe', 'Bomb')}</button>
    <button class="key small" id="pause" data-pad="9">Pause</button>
    <button class="key small" id="save" data-pad="8">${label('Sauver', 'Save')}</button>
    <button class="key small" id="abandon" data-key="F2">${label('Abandon', 'Quit game')}</button>
    <button class="key small" id="type">${label('Clavier', 'Keys')}</button>`;
  layer.hidden = true;
  document.body.appendChild(layer);
  const typing = document.createElement('input');
  typing.id = 'typing';
  typing.setAttribute('autocomplete', 'off');
  typing.setAttribute('autocapitalize', 'characters');
  typing.setAttribute('aria-hidden', 'true');
  document.body.appendChild(typing);

  // A key of the game's, as the browser would send it.
  function sendKey(type, code, keyCode) {
    const event = new KeyboardEvent(type, { bubbles: true, cancelable: true, code, key: code });
    Object.defineProperty(event, 'keyCode', { get: () => keyCode });
    window.dispatchEvent(event);
  }
  // The game reads typed keys as held at its frames, and rests 100 ms after each character:
  // each key is held for a few frames, the next one after that rest.
  const kHoldMs = 70;
  const kRestMs = 130;
  const typed = [];
  function typeNext() {
    const [code, keyCode] = typed[0];
    sendKey('keydown', code, keyCode);
    setTimeout(() => {
      sendKey('keyup', code, keyCode);
      setTimeout(() => {
        typed.shift();
        if (typed.length) typeNext();
      }, kRestMs);
    }, kHoldMs);
  }
  function tapKey(code, keyCode) {
    typed.push([code, keyCode]);
    if (typed.length === 1) typeNext();
  }
  const functionKeys = { F2: 113 };

  for (const button of layer.querySelectorAll('button')) {
    const press = (down) => {
      button.classList.toggle('held', down);
      if (button.dataset.pad) hold(Number(button.dataset.pad), down);
      else if (button.dataset.key) {
        sendKey(down ? 'keydown' : 'keyup', button.dataset.key, functionKeys[button.dataset.key]);
      }
    };
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      button.setPointerCapture(event.pointerId);
      if (button.id === 'type') {
        typing.focus();
        return;
      }
      press(true);
    });
    for (const end of ['pointerup', 'pointercancel']) {
      button.addEventListener(end, () => press(false));
    }
  }

  // The stick: its knob follows the finger; the pad's left stick says how far.
  const stick = document.getElementById('stick');
  const knob = document.getElementById('knob');
  function steer(event) {
    const box = stick.getBoundingClientRect();
    const radius = box.width / 2;
    let x = (event.clientX - box.left - radius) / radius;
    let y = (event.clientY - box.top - radius) / radius;
    const length = Math.hypot(x, y);
    if (length > 1) {
      x /= length;
      y /= length;
    }
    pad.axes[0] = x;
    pad.axes[1] = y;
    pad.timestamp = performance.now();
    knob.style.transform = `translate(${x * radius * 0.7}px, ${y * radius * 0.7}px)`;
  }
  stick.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    stick.setPointerCapture(event.pointerId);
    steer(event);
  });
  stick.addEventListener('pointermove', (event) => {
    if (stick.hasPointerCapture(event.pointerId)) steer(event);
  });
  for (const end of ['pointerup', 'pointercancel']) {
    stick.addEventListener(end, () => {
      pad.axes[0] = pad.axes[1] = 0;
      knob.style.transform = '';
    });
  }

  // Typing a name: what the device's keyboard writes goes to the game as the keys it reads
  // (letters, keypad digits, Space, Backspace, Enter); the field itself stays empty.
  typing.addEventListener('beforeinput', (event) => {
    event.preventDefault();
    if (event.inputType === 'deleteContentBackward') tapKey('Backspace', 8);
    if (event.inputType === 'insertLineBreak') tapKey('Enter', 13);
    for (const character of (event.data || '').toUpperCase()) {
      if (character >= 'A' && character <= 'Z') tapKey('Key' + character, character.charCodeAt(0));
      else if (character >= '0' && character <= '9') {
        tapKey('Numpad' + character, 96 + Number(character));
      } else if (character === ' ') tapKey('Space', 32);
    }
  });
  typing.addEventListener('keydown', (event) => {
    event.stopPropagation();
    if (event.key === 'Enter') {
      tapKey('Enter', 13);
      typing.blur();
    }
  });
  for (const type of ['keyup', 'keypress']) {
    typing.addEventListener(type, (event) => event.stopPropagation());
  }

  // Shown from the first touch, hidden while the keyboard or a real pad plays.
  function shown(on) {
    if (layer.hidden === !on) return;
    layer.hidden = !on;
    document.documentElement.classList.toggle('touch', on);
    window.tidewolfPage.fit();
    if (on) {
      const connected = new Event('gamepadconnected');
      connected.gamepad = pad;
      window.dispatchEvent(connected);
    }
  }
  window.addEventListener('touchstart', () => shown(true), { capture: true, passive: true });
  window.addEventListener('keydown', (event) => {
    if (event.isTrusted && event.target !== typing) shown(false);
  }, true);
  window.addEventListener('gamepadconnected', (event) => {
    if (event.gamepad !== pad) shown(false);
  });
  if (matchMedia('(pointer: coarse)').matches) shown(true);
  window.tidewolfPage.touchPad = pad;
})();
