// Puts the page together from its template, the parts written from the layout description, its
// style sheets, its scripts and its module, in one of two deliveries. Both hold their style and
// scripts inline, under a Content-Security-Policy that allows exactly those by their hashes, so
// that the browser needs nothing more than the page to show the form and answer a click:
//   site FILE ...     the page for a web server, its font, icon and manifest files beside it;
//   one-file FILE ... one page holding all of it, its files as data: addresses.
// The other arguments are name=value: template, title, form (files), style, script (files, in
// order, repeatable), module (the WebAssembly module, written as base64 into the script that marks
// its place), font (the font's file, if any), icon (the site's icon).
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';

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
const scripts = options.script.map(read).map((script) => script.replace(moduleMark, moduleBase64));
if (!scripts.some((script) => script.includes(moduleBase64))) {
  throw new Error(`no script marks the module's place with ${moduleMark}`);
}
const styles = options.style.map(read);
// A text inline in HTML ends at the first end tag of its element, whatever the text means.
for (const [tag, texts] of [['script', scripts], ['style', styles]]) {
  if (texts.some((text) => new RegExp(`</${tag}|<!--`, 'i').test(text))) {
    throw new Error(`a ${tag} holds text that would end it early in the page`);
  }
}
const fontFile = options.font && basename(options.font);
let style = styles.join('');

let sources;
let links;
if (kind == 'site') {
  // The font is not preloaded: Chromium holds the first paint of a page back for a font it
  // preloads, and the style rules ask for it early enough.
  sources = "default-src 'self'; worker-src 'self'";
  links = `<link rel="icon" href="${basename(options.icon)}" type="image/svg+xml">\n` +
    '<link rel="manifest" href="tamvelo.webmanifest">\n';
} else {
  sources = "default-src 'none'; font-src data:; img-src data:";
  if (fontFile) {
    style = style.replaceAll(`url("${fontFile}")`,
      `url("${dataAddress(options.font, 'font/woff2')}")`);
  }
  links = `<link rel="icon" href="${dataAddress(options.icon, 'image/svg+xml')}">\n`;
}
const head = '<meta http-equiv="Content-Security-Policy" content="' +
  `${sources}; script-src ${scripts.map(hash).join(' ')} 'wasm-unsafe-eval'; ` +
  `style-src ${hash(style)}">`;

// Each placeholder stands on a line of its own, which goes where it has nothing to hold. The
// scripts run in order where the form ends.
const parts = {
  HEAD: head,
  TITLE: read(options.title),
  LINKS: `<style>${style}</style>\n${links}`,
  FORM: read(options.form),
  SCRIPTS: scripts.map((script) => `<script>${script}</script>`).join('\n'),
};
const page = read(options.template).replace(/^@(\w+)@\n/gm, (line, name) =>
  (parts[name].trim() ? `${parts[name].trimEnd()}\n` : ''));
writeFileSync(output, page);
