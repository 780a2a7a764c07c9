// Starts the calculator on the page: the download's progress until the program's window shows, a
// Spanish message where the browser cannot run it or the download fails, and the "closed" notice
// when it ends.
(function () {
  "use strict";
  var loading = document.getElementById("loading");
  var problem = document.getElementById("problem");
  var ended = document.getElementById("ended");
  var screen = document.getElementById("screen");
  var progress = document.getElementById("progress");
  var progressText = document.getElementById("progress-text");
  var retry = document.getElementById("retry");

  function show(element) {
    [loading, problem, ended, screen].forEach(function (each) { each.hidden = each !== element; });
  }
  function fail(text, canRetry) {
    document.getElementById("problem-text").textContent = text;
    retry.hidden = !canRetry;
    show(problem);
  }

  // Abort, "Salir" or the window closed: the program calls this (src/platform/ProgramEndWeb.cpp).
  window.zevoderavizEnded = function () { show(ended); };
  document.getElementById("again").addEventListener("click", function () { location.reload(); });
  retry.addEventListener("click", function () { location.reload(); });

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    fail("Tu navegador no puede ejecutar esta calculadora: necesita WebAssembly. " +
         "Ábrela con una versión reciente de Firefox, Chrome, Edge o Safari.", false);
    return;
  }

  // The second visit works offline: the service worker keeps the page's files.
  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(function () {});
  }

  // The download's progress, in Spanish: the share that has arrived where its length is known,
  // else how much has arrived.
  var percent = new Intl.NumberFormat("es", { style: "percent", maximumFractionDigits: 0 });
  var megabytes = new Intl.NumberFormat("es", { minimumFractionDigits: 1, maximumFractionDigits: 1 });
  function showProgress(received, total) {
    if (total > 0) {
      var share = Math.min(received / total, 1);
      progress.value = share;
      progressText.textContent = "Descargando la calculadora: " + percent.format(share);
    } else {
      progress.removeAttribute("value");  // a bar that only says something is happening
      progressText.textContent = "Descargando la calculadora: " +
        megabytes.format(received / 1e6) + " MB recibidos";
    }
  }
  function showPreparing() {
    progress.removeAttribute("value");
    progressText.textContent = "Preparando la calculadora…";
  }

  // The length the download counts up to: the length the server sends, where it sends the file
  // as it is. A compressed file arrives decompressed, so its length on the wire says nothing of
  // what arrives; the page knows the program's own size from its build.
  function expectedBytes(response) {
    var length = Number(response.headers.get("Content-Length"));
    var encoding = response.headers.get("Content-Encoding");
    if (length > 0 && (!encoding || encoding === "identity")) return length;
    var built = Number(document.documentElement.getAttribute("data-wasm-bytes"));
    return built > 0 ? built : 0;
  }

  // The program, compiled while it arrives, its bytes counted on the way.
  function fetchProgram() {
    return fetch("zevoderaviz.wasm").then(function (response) {
      if (!response.ok) throw new Error("zevoderaviz.wasm: HTTP " + response.status);
      var total = expectedBytes(response);
      showProgress(0, total);
      var counted = response;
      if (response.body && typeof ReadableStream === "function") {
        var reader = response.body.getReader();
        var received = 0;
        counted = new Response(new ReadableStream({
          pull: function (controller) {
            return reader.read().then(function (chunk) {
              if (chunk.done) {
                showPreparing();
                controller.close();
                return;
              }
              received += chunk.value.byteLength;
              showProgress(received, total);
              controller.enqueue(chunk.value);
            });
          }
        }), { headers: { "Content-Type": "application/wasm" } });
      }
      if (typeof WebAssembly.compileStreaming === "function")
        return WebAssembly.compileStreaming(counted);
      return counted.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
    });
  }

  function loadScript(source) {
    return new Promise(function (resolve, reject) {
      var script = document.createElement("script");
      script.src = source;
      script.onload = resolve;
      script.onerror = function () { reject(new Error(source)); };
      document.body.appendChild(script);
    });
  }

  // With the on-screen keyboard open a phone's browser may keep the page's height and only
  // shrink what is visible of it: Qt's screen follows the visible part, and the window keeps
  // the box being typed into in view above the keyboard.
  function followVisibleHeight() {
    var visible = window.visualViewport;
    if (!visible) return;
    visible.addEventListener("resize", function () {
      var shorter = visible.height < window.innerHeight - 1;
      screen.style.height = shorter ? visible.height + "px" : "";
    });
  }

  var downloadFailed = "No se ha podido cargar la calculadora. Comprueba la conexión y vuelve a " +
    "cargar la página.";
  show(loading);
  screen.hidden = false;  // Qt measures the screen while loading: present, behind the indicator
  screen.style.visibility = "hidden";
  followVisibleHeight();
  var program = fetchProgram();
  program.catch(function () {});  // answered below, once qtLoad has it
  loadScript("zevoderaviz.js").then(function () {
    return loadScript("qtloader.js");
  }).then(function () {
    return qtLoad({
      qt: {
        module: program,
        onLoaded: function () {
          screen.style.visibility = "";
          show(screen);
          // The window's first frame is drawn at the next animation frame: marked after it.
          requestAnimationFrame(function () {
            requestAnimationFrame(function () { performance.mark("zevoderaviz-window-shown"); });
          });
        },
        onExit: function (status) {
          if (status.crashed) fail("La calculadora se ha detenido por un error. Vuelve a cargar la página.", true);
          else show(ended);
        },
        entryFunction: window.zevoderaviz_entry,
        containerElements: [screen]
      }
    });
  }).catch(function () {
    fail(downloadFailed, true);
  });
})();
