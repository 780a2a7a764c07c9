// The page's one script: it wires the form's boxes, captions, menu and dialogs to the calculator's
// core (zevoderaviz.wasm, through its glue zevoderaviz.js). Every rule is the core's: which section a box
// computes, what each caption reads, what the error dialog says and whether the program goes on,
// what a recipe link fills. Here are only the browser's events: when a box's editing is done
// (the release of Enter whose press reached the box, the focus leaving it while the page keeps
// the focus, a press on a caption or on the logo while it is the active box), the dialogs, the
// end, the address that follows the figures, the separators of the browser's language and the
// screen wake lock.

const Action = { idle: 0, errorDialog: 1, end: 2, message: 3 };

const root = document.documentElement;
const byId = (id) => document.getElementById(id);
const form = byId("form");
const menubar = byId("menubar");
const errorDialog = byId("error-dialog");
const messageDialog = byId("message-dialog");

let core = null;
let boxes = [];          // the form's boxes, in the core's order
let labels = [];         // the captions the sections write, in the core's order
let ended = false;
let enterBox = null;     // the box that Enter's press reached, until its release
let selectOnRelease = null;
let pending = [];        // boxes finished before the core had arrived
let busy = Promise.resolve();

// ---- texts across the core's two buffers -------------------------------------------------

const encoder = new TextEncoder();
const decoder = new TextDecoder();

function put(text) {
  const bytes = encoder.encode(text);
  const at = core._zev_in(bytes.length);
  core.HEAPU8.set(bytes, at);
  return bytes.length;
}

function taken(length) {
  const at = core._zev_out();
  return decoder.decode(core.HEAPU8.subarray(at, at + length));
}

// ---- separators from the browser's language ------------------------------------------------

function separators() {
  let decimal = ".";
  let group = ",";
  try {
    const parts = new Intl.NumberFormat(navigator.languages && navigator.languages.length
      ? navigator.languages : navigator.language).formatToParts(1234567.5);
    decimal = parts.find((p) => p.type === "decimal")?.value ?? decimal;
    group = parts.find((p) => p.type === "group")?.value ?? "";
  } catch {
    // a language the browser cannot format keeps the defaults
  }
  const decimalLength = put(decimal + group) - encoder.encode(group).length;
  core._zev_set_separators(decimalLength, encoder.encode(group).length);
}

// ---- the captions and the boxes ------------------------------------------------------------

function showCaptions() {
  for (let i = 0; i < labels.length; i++) {
    const text = taken(core._zev_caption(i));
    if (labels[i].textContent !== text) labels[i].textContent = text;
  }
}

function showBoxTexts() {
  for (let i = 0; i < boxes.length; i++) boxes[i].value = taken(core._zev_box_text(i));
}

// The address follows the figures, so that a bookmark or a reload keeps them.
function showFiguresInAddress() {
  const query = taken(core._zev_write_link(put("")));
  if (!query) return;
  try {
    history.replaceState(history.state, "", query + location.hash);
  } catch {
    // a page whose address cannot change (a sandboxed frame) keeps its own
  }
}

// ---- what the core answers -----------------------------------------------------------------

// Runs the core's answers one after the other: a dialog waits for its button, then the core
// says what comes next.
async function act(action) {
  while (!ended) {
    showCaptions();
    if (action === Action.errorDialog) {
      const abort = await askError(taken(core._zev_dialog_text()));
      if (ended) return;
      action = core._zev_dialog_closed(abort ? 1 : 0);
    } else if (action === Action.message) {
      await tell(taken(core._zev_message_text()));
      if (ended) return;
      action = core._zev_go_on();
    } else if (action === Action.end) {
      end();
      return;
    } else {
      showFiguresInAddress();
      return;
    }
  }
}

// Each request waits for the one before it; a second error while the first's dialog is open
// still reaches the core at once, which ends the program.
function editingDone(box, selectAfter) {
  if (ended) return;
  if (!core) {
    if (!pending.includes(box)) pending.push(box);
    return;
  }
  // Every box as it reads now, not only the one finished: a section reads all of its boxes,
  // and one typed into before a menu or a link took the press was never finished.
  for (let i = 0; i < boxes.length; i++) core._zev_set_box(i, put(boxes[i].value));
  const action = core._zev_editing_done(boxes.indexOf(box));
  if (action === Action.end) {
    end();
    return;
  }
  busy = busy.then(() => act(action)).then(() => {
    if (selectAfter && document.activeElement === box) box.select();
  });
}

// ---- the editing-done rules ----------------------------------------------------------------

function isBox(element) {
  return element instanceof HTMLInputElement && boxes.includes(element);
}

function activeBox() {
  return isBox(document.activeElement) ? document.activeElement : null;
}

function wireBox(box) {
  box.addEventListener("focus", () => {
    box.select();
    selectOnRelease = box;
  });
  // A click's release would put the caret where it was: the text stays selected, as on the
  // desktop, where a click into a box selects it on the release of the button.
  box.addEventListener("mouseup", (event) => {
    if (selectOnRelease !== box) return;
    selectOnRelease = null;
    event.preventDefault();
    box.select();
  });
  box.addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || event.isComposing) return;
    event.preventDefault();
    enterBox = box;
  });
  // Only the release of an Enter whose press reached this box: the Enter that closed a dialog,
  // pressed there and released here, does nothing.
  box.addEventListener("keyup", (event) => {
    if (event.key !== "Enter" || enterBox !== box) return;
    enterBox = null;
    editingDone(box, true);
  });
  box.addEventListener("blur", (event) => {
    enterBox = null;
    selectOnRelease = null;
    const to = event.relatedTarget;
    // A dialog taking the focus is the window going inactive on the desktop: nothing runs.
    if (to && to.closest("dialog")) return;
    // The focus goes to another element of the page: leaving the box, once that element has
    // it (its focusin), so that a dialog the handler opens gives the focus back there. Before
    // any key reaches it: keys typed at once after a click must find the box already finished.
    if (to) {
      leftBox = box;
      setTimeout(finishLeaving);  // should no focusin come
      return;
    }
    // No element takes it: either the tab or the window lost the focus (nothing runs, as when
    // the desktop window stops being the active one), or the page let go of its box (a phone
    // keyboard's "Done", a tap on the page's background), which is leaving the box.
    setTimeout(() => {
      if (document.hasFocus() && document.visibilityState === "visible" && !activeBox() &&
          !errorDialog.open && !messageDialog.open) {
        editingDone(box, false);
      }
    });
  });
}

// The box the focus has just left for another element of the page, until that element has it.
let leftBox = null;
function finishLeaving() {
  const box = leftBox;
  leftBox = null;
  if (box) editingDone(box, false);
}
document.addEventListener("focusin", finishLeaving);

// A press on a caption or the logo while a box is active ends editing in that box, which keeps
// the focus; a press anywhere else but another box leaves the focus where it is too (a link, the
// menu, the background: as on the desktop, where they never take it from the box).
let pressedWhileEditing = false;
function onPress(event) {
  pressedWhileEditing = false;
  const box = activeBox();
  if (!box || ended || event.button !== 0 || isBox(event.target)) return;
  if (event.target.closest("dialog")) return;
  pressedWhileEditing = true;
  event.preventDefault();
  if (event.target.closest(".caption, #Image1")) editingDone(box, false);
}

// A click on a box's <label> would move the focus to that box: not while another is active.
function onLabelClick(event) {
  if (pressedWhileEditing && event.target.closest("label")) event.preventDefault();
  pressedWhileEditing = false;
}

// ---- the dialogs ---------------------------------------------------------------------------

let focusBeforeDialog = null;

function openModal(dialog, text, textElement) {
  textElement.textContent = text;
  focusBeforeDialog = document.activeElement;
  closeMenus(false);
  dialog.showModal();
  textElement.scrollTop = 0;
}

function closeModal(dialog) {
  if (dialog.open) dialog.close();
  const back = focusBeforeDialog;
  focusBeforeDialog = null;
  if (!ended && back && back.isConnected && typeof back.focus === "function") back.focus();
}

// The error dialog: OK (the default, O its key; Enter, Escape and the close box count as OK)
// or Abort. Resolves true for Abort.
function askError(text) {
  return new Promise((resolve) => {
    openModal(errorDialog, text, byId("error-text"));
    const ok = byId("error-ok");
    const abort = byId("error-abort");
    ok.focus();
    const done = (isAbort) => {
      errorDialog.removeEventListener("keydown", onKey);
      errorDialog.removeEventListener("cancel", onCancel);
      ok.onclick = abort.onclick = byId("error-close").onclick = null;
      if (!isAbort) closeModal(errorDialog);
      else errorDialog.close();
      resolve(isAbort);
    };
    const onKey = (event) => {
      const key = event.key;
      if (key === "Escape" || (key === "Enter" && event.target !== abort) ||
          ((key === "o" || key === "O") && !event.ctrlKey && !event.metaKey)) {
        event.preventDefault();
        done(false);
      }
    };
    const onCancel = (event) => {
      event.preventDefault();
      done(false);
    };
    errorDialog.addEventListener("keydown", onKey);
    errorDialog.addEventListener("cancel", onCancel);
    ok.onclick = () => done(false);
    byId("error-close").onclick = () => done(false);
    abort.onclick = () => done(true);
  });
}

// A plain message: one OK; Escape, Enter and the close box close it too.
function tell(text) {
  return new Promise((resolve) => {
    openModal(messageDialog, text, byId("message-text"));
    const ok = byId("message-ok");
    ok.focus();
    const done = () => {
      messageDialog.removeEventListener("keydown", onKey);
      messageDialog.removeEventListener("cancel", onCancel);
      ok.onclick = byId("message-close").onclick = null;
      closeModal(messageDialog);
      resolve();
    };
    const onKey = (event) => {
      if (event.key === "Escape" || event.key === "Enter" ||
          ((event.key === "o" || event.key === "O") && !event.ctrlKey && !event.metaKey)) {
        event.preventDefault();
        done();
      }
    };
    const onCancel = (event) => {
      event.preventDefault();
      done();
    };
    messageDialog.addEventListener("keydown", onKey);
    messageDialog.addEventListener("cancel", onCancel);
    ok.onclick = done;
    byId("message-close").onclick = done;
  });
}

// ---- the menu ------------------------------------------------------------------------------

const menus = [
  { button: byId("MenuItem1"), list: byId("menu-archivo") },
  { button: byId("MenuItem3"), list: byId("menu-sobre") },
];

function closeMenus(focusButton) {
  for (const menu of menus) {
    if (menu.list.hidden) continue;
    menu.list.hidden = true;
    menu.button.setAttribute("aria-expanded", "false");
    if (focusButton === menu) menu.button.focus();
  }
}

function openMenu(menu, focusFirst) {
  closeMenus(false);
  menu.list.hidden = false;
  menu.button.setAttribute("aria-expanded", "true");
  const items = [...menu.list.querySelectorAll("[role=menuitem]")];
  if (focusFirst) items[0].focus();
}

function wireMenus() {
  for (const menu of menus) {
    menu.button.addEventListener("click", (event) => {
      if (!menu.list.hidden) {
        closeMenus(false);
        return;
      }
      // A click opens it where the focus is; the keyboard (Enter, Space) goes into it.
      openMenu(menu, event.detail === 0);
    });
    menu.button.addEventListener("keydown", (event) => {
      if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        event.preventDefault();
        openMenu(menu, true);
      } else if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
        event.preventDefault();
        const next = menus[(menus.indexOf(menu) + 1) % menus.length];  // two menus: the other
        next.button.focus();
        if (!menu.list.hidden) openMenu(next, true);
      } else if (event.key === "Escape") {
        closeMenus(menu);
      }
    });
    menu.list.addEventListener("keydown", (event) => {
      const items = [...menu.list.querySelectorAll("[role=menuitem]")];
      const at = items.indexOf(document.activeElement);
      if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        event.preventDefault();
        const step = event.key === "ArrowDown" ? 1 : items.length - 1;
        items[(at + step) % items.length].focus();
      } else if (event.key === "Home" || event.key === "End") {
        event.preventDefault();
        items[event.key === "Home" ? 0 : items.length - 1].focus();
      } else if (event.key === "Escape") {
        event.preventDefault();
        closeMenus(menu);
      } else if (event.key === "Tab") {
        closeMenus(false);
      } else if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
        event.preventDefault();
        const next = menus[(menus.indexOf(menu) + 1) % menus.length];
        openMenu(next, true);
        next.button.focus();
        next.list.querySelector("[role=menuitem]").focus();
      }
    });
  }
  document.addEventListener("click", (event) => {
    if (!event.target.closest(".menu")) closeMenus(false);
  });

  const command = (id, run) => byId(id).addEventListener("click", () => {
    const back = menus.find((m) => !m.list.hidden && m.list.contains(document.activeElement));
    closeMenus(back || false);
    if (!ended) run();
  });
  command("MenuItem2", end);                                  // Salir
  command("MenuItem4", () => {                                // Sobre...
    busy = busy.then(() => (core ? tell(taken(core._zev_about_text())) : undefined));
  });
  command("MenuItem5", () => {                                // Copiar enlace
    if (!core) return;
    const base = location.href.split(/[?#]/)[0];
    const link = taken(core._zev_copy_link(put(base)));
    const message = taken(core._zev_message_text());
    if (link && navigator.clipboard) navigator.clipboard.writeText(link).catch(() => {});
    busy = busy.then(() => tell(message));
  });
}

// ---- the end -------------------------------------------------------------------------------

function end() {
  if (ended) return;
  ended = true;
  for (const dialog of [errorDialog, messageDialog]) if (dialog.open) dialog.close();
  releaseWakeLock();
  form.remove();
  menubar.remove();
  byId("ended").hidden = false;
  root.dataset.state = "ended";
  byId("again").focus();
}

// ---- the screen wake lock ------------------------------------------------------------------

let wakeLock = null;
const keepAwake = byId("keep-awake");

async function takeWakeLock() {
  if (!keepAwake.checked || wakeLock || document.visibilityState !== "visible" || ended) return;
  try {
    wakeLock = await navigator.wakeLock.request("screen");
    wakeLock.addEventListener("release", () => { wakeLock = null; });
  } catch {
    keepAwake.checked = false;       // refused (a frame without the permission, low battery)
  }
}

function releaseWakeLock() {
  if (wakeLock) wakeLock.release().catch(() => {});
  wakeLock = null;
}

function wireWakeLock() {
  if (!("wakeLock" in navigator)) return;
  byId("keep-awake-switch").hidden = false;
  keepAwake.addEventListener("change", () => (keepAwake.checked ? takeWakeLock() : releaseWakeLock()));
  // The browser lets it go when the page is hidden: taken again when it shows.
  document.addEventListener("visibilitychange", takeWakeLock);
}

// ---- start ---------------------------------------------------------------------------------

function wire() {
  for (const box of boxes) wireBox(box);
  document.addEventListener("mousedown", onPress, true);
  document.addEventListener("click", onLabelClick, true);
  wireMenus();
  wireWakeLock();
  byId("again").addEventListener("click", () => location.reload());
  window.addEventListener("languagechange", () => core && separators());
}

async function start() {
  if (typeof WebAssembly !== "object") {
    form.remove();
    menubar.remove();
    byId("problem").hidden = false;
    root.dataset.state = "failed";
    return;
  }
  // The boxes work from the first paint; a box finished before the core arrives waits for it.
  boxes = [...form.querySelectorAll("input[type=text]")];
  wire();
  if (window.self === window.top && !document.activeElement?.matches("input, button, a")) {
    byId("edit1").focus();
  }
  try {
    const { default: loadCore } = await import("./zevoderaviz.js");
    core = await loadCore();
  } catch {
    root.dataset.state = "failed";
    byId("problem").hidden = false;
    return;
  }
  boxes = [];
  for (let i = 0; i < core._zev_box_count(); i++) boxes.push(byId(taken(core._zev_box_name(i))));
  labels = [];
  for (let i = 0; i < core._zev_label_count(); i++) labels.push(byId(taken(core._zev_label_name(i))));
  separators();
  root.dataset.state = "ready";
  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  }
  if (location.search) {
    // The whole address: a link's length counts whole, whoever reads it.
    const action = core._zev_open_link(put(location.href));
    showBoxTexts();
    busy = busy.then(() => act(action));
  }
  for (const box of pending.splice(0)) editingDone(box, false);
}

start();
