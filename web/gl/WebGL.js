// The layer's only contact with WebGL 2: one shader that draws the batch of
// triangles (clip coordinates and a colour per vertex; glyph quads take
// their pixels from one texture), the viewport, clearing and the depth test.
// The page hands over its context as Module.gl before the first frame.
// Nothing of the layer's state lives only here: when the browser takes the
// context away and gives it back, wgl_js_remake lets the next call make the
// objects anew, and the layer hands over its state again (Context.cpp).
mergeInto(LibraryManager.library, {
  $WGL: {
    gl: null,
    buffer: null,
    setup: function () {
      if (WGL.gl) return WGL.gl;
      var gl = Module['gl'];
      // A lost context draws nothing and makes nothing: the objects are
      // made once it is back.
      if (gl.isContextLost()) return gl;
      var vs = '#version 300 es\n' +
        'in vec4 aPos; in vec4 aColor; in vec2 aUV; uniform vec2 uWindow;\n' +
        'out vec4 vColor; out vec2 vUV;\n' +
        'void main() {\n' +
        '  gl_Position = uWindow.x > 0.0 ? vec4(aPos.xy * uWindow - 1.0, aPos.z, 1.0) : aPos;\n' +
        '  vColor = aColor; vUV = aUV;\n' +
        '}\n';
      var fs = '#version 300 es\nprecision highp float;\n' +
        'in vec4 vColor; in vec2 vUV; uniform sampler2D uGlyphs; out vec4 outColor;\n' +
        'void main() {\n' +
        '  if (vUV.x >= 0.0 && texture(uGlyphs, vUV).r < 0.5) discard;\n' +
        '  outColor = vColor;\n' +
        '}\n';
      function shader(type, source) {
        var s = gl.createShader(type);
        gl.shaderSource(s, source);
        gl.compileShader(s);
        if (!gl.getShaderParameter(s, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(s));
        return s;
      }
      var program = gl.createProgram();
      gl.attachShader(program, shader(gl.VERTEX_SHADER, vs));
      gl.attachShader(program, shader(gl.FRAGMENT_SHADER, fs));
      gl.bindAttribLocation(program, 0, 'aPos');
      gl.bindAttribLocation(program, 1, 'aColor');
      gl.bindAttribLocation(program, 2, 'aUV');
      gl.linkProgram(program);
      if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));
      gl.useProgram(program);
      WGL.buffer = gl.createBuffer();
      gl.bindBuffer(gl.ARRAY_BUFFER, WGL.buffer);
      gl.enableVertexAttribArray(0);
      gl.enableVertexAttribArray(1);
      gl.enableVertexAttribArray(2);
      gl.vertexAttribPointer(0, 4, gl.FLOAT, false, 40, 0);
      gl.vertexAttribPointer(1, 4, gl.FLOAT, false, 40, 16);
      gl.vertexAttribPointer(2, 2, gl.FLOAT, false, 40, 32);
      var texture = gl.createTexture();
      gl.activeTexture(gl.TEXTURE0);
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.texStorage2D(gl.TEXTURE_2D, 1, gl.R8, 2048, 2048);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      gl.uniform1i(gl.getUniformLocation(program, 'uGlyphs'), 0);
      WGL.windowUniform = gl.getUniformLocation(program, 'uWindow');
      WGL.viewport = [0, 0, 0, 0];
      gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
      gl.disable(gl.DITHER);
      gl.disable(gl.CULL_FACE);
      gl.disable(gl.DEPTH_TEST);
      gl.depthFunc(gl.LESS);
      gl.clearDepth(1.0);
      WGL.gl = gl;
      return gl;
    }
  },
  wgl_js_remake__deps: ['$WGL'],
  wgl_js_remake: function () {
    WGL.gl = null;
    WGL.buffer = null;
  },
  wgl_js_draw__deps: ['$WGL'],
  wgl_js_draw: function (data, count, inWindow) {
    var gl = WGL.setup();
    gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(data >> 2, (data >> 2) + count * 10), gl.STREAM_DRAW);
    if (inWindow) {
      // Window coordinates over the whole framebuffer.
      var w = gl.drawingBufferWidth, h = gl.drawingBufferHeight;
      gl.viewport(0, 0, w, h);
      gl.uniform2f(WGL.windowUniform, 2 / w, 2 / h);
    }
    gl.drawArrays(gl.TRIANGLES, 0, count);
    if (inWindow) {
      gl.uniform2f(WGL.windowUniform, 0, 0);
      gl.viewport(WGL.viewport[0], WGL.viewport[1], WGL.viewport[2], WGL.viewport[3]);
    }
  },
  wgl_js_viewport__deps: ['$WGL'],
  wgl_js_viewport: function (x, y, width, height) {
    WGL.setup().viewport(x, y, width, height);
    WGL.viewport = [x, y, width, height];
  },
  wgl_js_clear__deps: ['$WGL'],
  wgl_js_clear: function (color, depth, r, g, b, a) {
    var gl = WGL.setup();
    gl.clearColor(r, g, b, a);
    gl.clear((color ? gl.COLOR_BUFFER_BIT : 0) | (depth ? gl.DEPTH_BUFFER_BIT : 0));
  },
  wgl_js_depth_test__deps: ['$WGL'],
  wgl_js_depth_test: function (on) {
    var gl = WGL.setup();
    if (on) gl.enable(gl.DEPTH_TEST); else gl.disable(gl.DEPTH_TEST);
  },
  wgl_js_glyph_texture__deps: ['$WGL'],
  wgl_js_glyph_texture: function (x, y, width, height, pixels) {
    var gl = WGL.setup();
    gl.texSubImage2D(gl.TEXTURE_2D, 0, x, y, width, height, gl.RED, gl.UNSIGNED_BYTE,
                     HEAPU8.subarray(pixels, pixels + width * height));
  }
});
