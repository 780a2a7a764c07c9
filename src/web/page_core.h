#pragma once

// The functions the page calls in the .wasm (resources/web/page.js), all plain C: numbers in and
// out, texts through two buffers. The page writes a text's UTF-8 bytes at zev_in(size) and passes
// their count; a call that answers a text returns its length in bytes, and the bytes are at
// zev_out() until the next such call.
//
// A call that can show something answers what the page does next:
//   0  nothing more: the captions (zev_caption) are up to date;
//   1  show the error dialog with zev_dialog_text(), then tell zev_dialog_closed(abort);
//   2  the program has ended: show the end and run nothing more;
//   3  show a plain message with zev_message_text(), then call zev_go_on().
// Captions already written stay written whatever comes after, as on the desktop.

extern "C" {

char* zev_in(int size);
const char* zev_out();

// The browser language's separators as Intl.NumberFormat spells them (UTF-8 texts, back to back
// in the buffer); the core picks the one character of each the number rule uses.
void zev_set_separators(int decimalLength, int thousandsLength);

// The form's declaration: its boxes in tab order, with their control names, start-up texts and
// captions, and the labels the sections write, by control name.
int zev_box_count();
int zev_box_name(int box);
int zev_box_start_text(int box);
int zev_box_caption(int box);
int zev_label_count();
int zev_label_name(int label);

// A box's text as the user left it (the buffer holds it).
int zev_set_box(int box, int length);
// A box's text now (a recipe link fills boxes).
int zev_box_text(int box);
// A label's caption now.
int zev_caption(int label);

// The box's editing is done (Enter released, focus left, a press on a caption or the logo).
int zev_editing_done(int box);
int zev_dialog_text();
int zev_dialog_closed(int abort);

// A recipe link (the page's whole address) fills its boxes and computes its sections.
int zev_open_link(int length);
int zev_go_on();
int zev_message_text();
// The boxes' figures as a link after the given base (empty: the query alone); answers an empty
// text when the figures do not fit in a link.
int zev_write_link(int baseLength);

// "Copiar enlace": the link after the base (the page's address) in zev_out(), and the message
// that says so, or why there is none, for zev_message_text(); answers 3.
int zev_copy_link(int baseLength);

int zev_about_text();
}
