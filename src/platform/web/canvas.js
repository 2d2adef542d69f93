// SPDX-License-Identifier: GPL-3.0-or-later
// The game's 8-bit frame drawn by the graphics processor (web/PalettedOutput.cpp): its pixels
// go up as one byte each and its palette as 256 colours, and a fragment shader looks each
// pixel's colour up. Sharp scaling, for full screen, is the desktop renderer's: enlarged by a
// whole factor by the nearest pixel, then blended to the box. Runs before the game
// (emscripten's --pre-js).

/* global Module, HEAPU8 */

(function () {
  const vertexShader = `
    attribute vec2 corner;
    uniform vec2 frameSize;
    varying vec2 place;
    void main() {
      place = corner * frameSize;
      gl_Position = vec4(corner.x * 2.0 - 1.0, 1.0 - corner.y * 2.0, 0.0, 1.0);
    }`;
  // `place` is in frame pixels; `whole` 0 draws the nearest pixel, else the sharp blend.
  const fragmentShader = `
    precision highp float;
    uniform sampler2D indices;
    uniform sampler2D palette;
    uniform vec2 frameSize;
    uniform float whole;
    varying vec2 place;
    vec3 colourAt(vec2 pixel) {
      float index = texture2D(indices, (pixel + 0.5) / frameSize).r;
      return texture2D(palette, vec2((index * 255.0 + 0.5) / 256.0, 0.5)).rgb;
    }
    void main() {
      vec2 cell = floor(place);
      if (whole == 0.0) {
        gl_FragColor = vec4(colourAt(cell), 1.0);
        return;
      }
      // Within a frame pixel, its enlarged copy covers all but the last half of an enlarged
      // pixel on each side, where the blend with the neighbour is.
      vec2 offset = place - cell - 0.5;
      float edge = 0.5 - 0.5 / whole;
      vec2 blend = (offset - clamp(offset, -edge, edge)) * whole;
      vec2 low = cell + min(sign(blend), 0.0);
      vec2 weight = blend - min(sign(blend), 0.0);
      vec3 top = mix(colourAt(low), colourAt(low + vec2(1.0, 0.0)), weight.x);
      vec3 bottom = mix(colourAt(low + vec2(0.0, 1.0)), colourAt(low + 1.0), weight.x);
      gl_FragColor = vec4(mix(top, bottom, weight.y), 1.0);
    }`;

  let gl = null;
  let program = null;
  let places = null;
  let last = null;

  function compile(type, source) {
    const shader = gl.createShader(type);
    gl.shaderSource(shader, source);
    gl.compileShader(shader);
    if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) {
      throw new Error('Tidewolf: a shader of the canvas: ' + gl.getShaderInfoLog(shader));
    }
    return shader;
  }
  function texture(unit) {
    const made = gl.createTexture();
    gl.activeTexture(gl.TEXTURE0 + unit);
    gl.bindTexture(gl.TEXTURE_2D, made);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
    return made;
  }
  // The program, the two textures and the square they are drawn on; again after the browser
  // lost the context and gave it back.
  function prepare() {
    program = gl.createProgram();
    gl.attachShader(program, compile(gl.VERTEX_SHADER, vertexShader));
    gl.attachShader(program, compile(gl.FRAGMENT_SHADER, fragmentShader));
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) {
      throw new Error('Tidewolf: the canvas\'s program: ' + gl.getProgramInfoLog(program));
    }
    gl.useProgram(program);
    gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([0, 0, 1, 0, 0, 1, 1, 1]), gl.STATIC_DRAW);
    const corner = gl.getAttribLocation(program, 'corner');
    gl.enableVertexAttribArray(corner);
    gl.vertexAttribPointer(corner, 2, gl.FLOAT, false, 0, 0);
    texture(0);
    texture(1);
    gl.uniform1i(gl.getUniformLocation(program, 'indices'), 0);
    gl.uniform1i(gl.getUniformLocation(program, 'palette'), 1);
    places = { frameSize: gl.getUniformLocation(program, 'frameSize'),
      whole: gl.getUniformLocation(program, 'whole') };
    gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
    gl.disable(gl.DITHER);
    gl.clearColor(0, 0, 0, 1);
    last = null;
  }

  // `shown.frame` and `shown.colours` are where the game keeps them in its memory (the views on
  // it are made anew each time: a memory that grows leaves the old ones empty). The emscripten
  // that builds the page mangles destructuring: none here.
  // WebGL drawn by the processor (a software driver: no graphics processor, or a blocked one)
  // costs several times SDL's copy of the pixels there: its graphics process, on the processor
  // too, takes more than half a core for what the copy does in a tenth. A canvas of its own
  // asks, since the game's, once WebGL's, could never be SDL's.
  function drawnByGraphicsProcessor() {
    const probe = document.createElement('canvas').getContext('webgl',
      { failIfMajorPerformanceCaveat: true });
    if (!probe) return false;
    const info = probe.getExtension('WEBGL_debug_renderer_info');
    const name = info ? String(probe.getParameter(info.UNMASKED_RENDERER_WEBGL)) : '';
    const lose = probe.getExtension('WEBGL_lose_context');
    if (lose) lose.loseContext();
    return !/SwiftShader|llvmpipe|softpipe|Software/i.test(name);
  }

  function draw(shown) {
    if (gl.isContextLost()) return;
    const width = shown.width;
    const height = shown.height;
    const pixels = HEAPU8.subarray(shown.frame, shown.frame + width * height);
    gl.activeTexture(gl.TEXTURE0);
    if (last && last.width === width && last.height === height) {
      gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, width, height, gl.LUMINANCE, gl.UNSIGNED_BYTE,
        pixels);
    } else {
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.LUMINANCE, width, height, 0, gl.LUMINANCE,
        gl.UNSIGNED_BYTE, pixels);
    }
    gl.activeTexture(gl.TEXTURE1);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 256, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE,
      HEAPU8.subarray(shown.colours, shown.colours + 1024));
    gl.uniform2f(places.frameSize, width, height);
    gl.uniform1f(places.whole, shown.whole);
    gl.viewport(0, 0, shown.outputWidth, shown.outputHeight);
    gl.clear(gl.COLOR_BUFFER_BIT);
    const box = shown.box;
    gl.viewport(box[0], shown.outputHeight - box[1] - box[3], box[2], box[3]);
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
  }

  Module.tidewolfCanvas = {
    // Whether the canvas draws the frame from here on: false where WebGL cannot be had, and the
    // canvas is then left to SDL's own drawing. The drawing buffer is kept for the page's
    // tests, which read the canvas between frames.
    open(canvas) {
      if (gl) return true;
      if (!drawnByGraphicsProcessor()) return false;
      const made = canvas.getContext('webgl', { alpha: false, antialias: false, depth: false,
        stencil: false, premultipliedAlpha: false, preserveDrawingBuffer: true,
        powerPreference: 'low-power' });
      if (!made) return false;
      gl = made;
      prepare();
      // A context the browser takes back (a driver's reset) comes back empty: the last frame is
      // drawn again on it.
      canvas.addEventListener('webglcontextlost', (event) => event.preventDefault());
      canvas.addEventListener('webglcontextrestored', () => {
        const again = last;
        prepare();
        if (again) {
          draw(again);
          last = again;
        }
      });
      return true;
    },
    show(shown) {
      draw(shown);
      last = shown;
    },
    // Whether the canvas is WebGL's (for the page's tests).
    get drawsIndices() {
      return gl !== null;
    },
  };
})();
