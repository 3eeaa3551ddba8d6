// Puts the page together from its template, the parts written from the layout description, its
// style sheets, its scripts and its module, in one of two deliveries:
//   site FOLDER ...   FOLDER/tamvelo.html with its style sheet FOLDER/tamvelo.css and its scripts,
//                     in order, as one file FOLDER/tamvelo.js, so that the page runs where a host
//                     allows no more than the site's own files; its policy allows exactly that;
//   one-file FILE ... one page holding all of it, its files as data: addresses, style and
//                     scripts inline under a policy that allows exactly those by their hashes.
// The other arguments are name=value: template, title, form (files), style, script (files, in
// order, repeatable), module (the WebAssembly module, written as base64 into the script that marks
// its place), font (the font's file, if any) with characters (a file of the characters it holds),
// icon (the site's icon).
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';

const [kind, output, ...pairs] = process.argv.slice(2);
const options = { style: [], script: [] };
for (const pair of pairs) {
  const [name, value] = [pair.slice(0, pair.indexOf('=')), pair.slice(pair.indexOf('=') + 1)];
  if (Array.isArray(options[name])) options[name].push(value);
  else options[name] = value;
}
const read = (file) => readFileSync(file, 'utf8');
const dataAddress = (file, type) =>
  `data:${type};base64,${readFileSync(file).toString('base64')}`;
const hash = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

const moduleMark = '@TAMVELO_MODULE_BASE64@';
const moduleBase64 = readFileSync(options.module).toString('base64');
// The characters the font holds (a file of them, given with the font): anything else in a field
// sets it in the browser's sans font.
const beyondFontMark = '@TAMVELO_BEYOND_FONT@';
const fontCharacters = options.characters ? [...new Set(read(options.characters))] : [];
const beyondFont = fontCharacters.length == 0 ? '' :
  `[^${fontCharacters.map((c) => c.replace(/[\\\]\[^-]/, '\\$&')).join('')}]`;
const scriptTexts = options.script.map(read).map((script) => script.replace(moduleMark, moduleBase64)
  // Inside a string of either quote.
  .replace(beyondFontMark, () => JSON.stringify(beyondFont).slice(1, -1).replaceAll("'", '\\u0027')));
if (!scriptTexts.some((script) => script.includes(moduleBase64))) {
  throw new Error(`no script marks the module's place with ${moduleMark}`);
}
const styles = options.style.map(read);
// A text inline in HTML ends at the first end tag of its element, whatever the text means.
for (const [tag, texts] of [['script', scriptTexts], ['style', styles]]) {
  if (texts.some((text) => new RegExp(`</${tag}|<!--`, 'i').test(text))) {
    throw new Error(`a ${tag} holds text that would end it early in the page`);
  }
}
const fontFile = options.font && basename(options.font);
let style = styles.join('');

let head;
let links;
let scripts;
if (kind == 'site') {
  // One script where the form ends: each file more that a visit waits for keeps the form from
  // taking a click. Not async: Chromium ran an async script some 10 ms after it had arrived,
  // behind the page's style and layout, where it runs this one as soon as it and the style sheet
  // are in. Its first part, the failure script, listens before the module starts.
  writeFileSync(join(output, 'tamvelo.css'), style);
  writeFileSync(join(output, 'tamvelo.js'), scriptTexts.join('\n'));
  head = '<meta http-equiv="Content-Security-Policy" content="default-src \'self\'; ' +
    'script-src \'self\' \'wasm-unsafe-eval\'">';
  // The font is not preloaded: Chromium holds the first paint of a page back for a font it
  // preloads, and the style rules ask for it early enough.
  links = '<link rel="stylesheet" href="tamvelo.css">\n' +
    `<link rel="icon" href="${basename(options.icon)}" type="image/svg+xml">\n` +
    '<link rel="manifest" href="tamvelo.webmanifest">\n';
  scripts = ['<script src="tamvelo.js"></script>'];
} else {
  if (fontFile) {
    style = style.replaceAll(`url("${fontFile}")`,
      `url("${dataAddress(options.font, 'font/woff2')}")`);
  }
  head = '<meta http-equiv="Content-Security-Policy" content="default-src \'none\'; ' +
    `font-src data:; img-src data:; script-src ${scriptTexts.map(hash).join(' ')} ` +
    `'wasm-unsafe-eval'; style-src ${hash(style)}">`;
  links = `<style>${style}</style>\n` +
    `<link rel="icon" href="${dataAddress(options.icon, 'image/svg+xml')}">\n`;
  scripts = scriptTexts.map((script) => `<script>${script}</script>`);
}

// Each placeholder stands on a line of its own, which goes where it has nothing to hold. The
// scripts stand where the form ends, so that the form is there when they run.
const parts = {
  HEAD: head,
  TITLE: read(options.title),
  LINKS: links,
  FORM: read(options.form),
  SCRIPTS: scripts.join('\n'),
};
const page = read(options.template).replace(/^@(\w+)@\n/gm, (line, name) =>
  (parts[name].trim() ? `${parts[name].trimEnd()}\n` : ''));
writeFileSync(kind == 'site' ? join(output, 'tamvelo.html') : output, page);
