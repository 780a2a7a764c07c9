// Checks the page's form (index.html) against the core's declaration, so that the markup is no
// second list kept by hand: every box the core declares is an <input> of its control name with
// its start-up text and a <label for> holding its caption, every caption the core writes is an
// element of its name with its start-up text, and the page has no box the core does not know.
//
//   node scripts/web-form-check.mjs DIST_DIR
import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { join, resolve } from "node:path";

const dist = resolve(process.argv[2] ?? "build/web-dist");
const { default: loadCore } = await import(pathToFileURL(join(dist, "zevoderaviz.js")).href);
const core = await loadCore();
const decoder = new TextDecoder();
const text = (length) => {
  const at = core._zev_out();
  return decoder.decode(core.HEAPU8.subarray(at, at + length));
};
const html = readFileSync(join(dist, "index.html"), "utf8");
const unescape = (s) => s.replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"')
  .replace(/&amp;/g, "&");
const faults = [];

const inputs = new Map();
for (const match of html.matchAll(/<input\b([^>]*)>/g)) {
  const id = /\bid="([^"]*)"/.exec(match[1])?.[1];
  if (/\btype="text"/.test(match[1])) inputs.set(id, match[1]);
}
const declared = new Set();
for (let i = 0; i < core._zev_box_count(); i++) {
  const name = text(core._zev_box_name(i));
  const start = text(core._zev_box_start_text(i));
  const caption = text(core._zev_box_caption(i));
  declared.add(name);
  const attributes = inputs.get(name);
  if (!attributes) {
    faults.push(`no box ${name}`);
    continue;
  }
  const value = /\bvalue="([^"]*)"/.exec(attributes)?.[1];
  if (value === undefined || unescape(value) !== start) {
    faults.push(`${name} starts with "${value}", not "${start}"`);
  }
  for (const wanted of ['inputmode="decimal"', 'enterkeyhint="done"']) {
    if (!attributes.includes(wanted)) faults.push(`${name} has no ${wanted}`);
  }
  const label = new RegExp(`<label\\b[^>]*\\bfor="${name}"[^>]*>([^<]*)</label>`).exec(html);
  if (!label || unescape(label[1]) !== caption) {
    faults.push(`${name}'s label is "${label?.[1]}", not "${caption}"`);
  }
}
for (const id of inputs.keys()) if (!declared.has(id)) faults.push(`box ${id} is not the core's`);
for (let i = 0; i < core._zev_label_count(); i++) {
  const name = text(core._zev_label_name(i));
  const start = text(core._zev_caption(i));
  const element = new RegExp(`<(\\w+)\\b[^>]*\\bid="${name}"[^>]*>([^<]*)</\\1>`).exec(html);
  if (!element || unescape(element[2]) !== start) {
    faults.push(`caption ${name} is "${element?.[2]}", not "${start}"`);
  }
}
if (faults.length) {
  console.error(`index.html does not match the core's form:\n  ${faults.join("\n  ")}`);
  process.exit(1);
}
console.log(`index.html: ${declared.size} boxes and ${core._zev_label_count()} captions as the core declares them`);
