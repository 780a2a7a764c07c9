// Starts the calculator on the page: the loading indicator until the program's window shows, a
// Spanish message where the browser cannot run it, and the "closed" notice when it ends.
(function () {
  "use strict";
  var loading = document.getElementById("loading");
  var problem = document.getElementById("problem");
  var ended = document.getElementById("ended");
  var screen = document.getElementById("screen");

  function show(element) {
    [loading, problem, ended, screen].forEach(function (each) { each.hidden = each !== element; });
  }
  function fail(text) {
    document.getElementById("problem-text").textContent = text;
    show(problem);
  }

  // Abort, "Salir" or the window closed: the program calls this (src/platform/ProgramEndWeb.cpp).
  window.zevoderavizEnded = function () { show(ended); };
  document.getElementById("again").addEventListener("click", function () { location.reload(); });

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    fail("Tu navegador no puede ejecutar esta calculadora: necesita WebAssembly. " +
         "Ábrela con una versión reciente de Firefox, Chrome, Edge o Safari.");
    return;
  }

  // The second visit works offline: the service worker keeps the page's files.
  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(function () {});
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

  show(loading);
  screen.hidden = false;  // Qt measures the screen while loading: present, behind the indicator
  screen.style.visibility = "hidden";
  loadScript("zevoderaviz.js").then(function () {
    return loadScript("qtloader.js");
  }).then(function () {
    return qtLoad({
      qt: {
        onLoaded: function () {
          screen.style.visibility = "";
          show(screen);
          // The window's first frame is drawn at the next animation frame: marked after it.
          requestAnimationFrame(function () {
            requestAnimationFrame(function () { performance.mark("zevoderaviz-window-shown"); });
          });
        },
        onExit: function (status) {
          if (status.crashed) fail("La calculadora se ha detenido por un error. Vuelve a cargar la página.");
          else show(ended);
        },
        entryFunction: window.zevoderaviz_entry,
        containerElements: [screen]
      }
    });
  }).catch(function () {
    fail("No se ha podido cargar la calculadora. Comprueba la conexión y vuelve a cargar la página.");
  });
})();
