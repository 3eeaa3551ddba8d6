// Puts the page together from its template, the parts written from the layout description, its
// style sheets and its scripts, in one of two deliveries:
//   site DIR ...      DIR/tamvelo.html with its style sheet DIR/tamvelo.css and the scripts
//                     beside it;
//   one-file FILE ... one page holding all of it, its files as data: addresses and a
//                     Content-Security-Policy that allows exactly its own inline parts.
// The other arguments are name=value: template, title, form (files), style, script (files, in
// order, repeatable), font (the font's file, if any), icon (the site's icon).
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
const style = options.style.map(read).join('');
const dataAddress = (file, type) =>
  `data:${type};base64,${readFileSync(file).toString('base64')}`;
const hash = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

let head = '';
let links = '';
let scripts = '';
if (kind == 'site') {
  writeFileSync(join(output, 'tamvelo.css'), style);
  // The font is fetched while the page is still being read.
  links = '<link rel="stylesheet" href="tamvelo.css">\n';
  if (options.font) {
    links += `<link rel="preload" href="${basename(options.font)}" as="font" type="font/woff2" ` +
      'crossorigin>\n';
  }
  links += `<link rel="icon" href="${basename(options.icon)}" type="image/svg+xml">\n` +
    '<link rel="manifest" href="tamvelo.webmanifest">\n';
  // Run in order where the form ends, not deferred: Firefox fires a deferred script's load error
  // before the deferred scripts ahead of it have run, and so before the failure script listens.
  scripts = options.script.map((script) => `<script src="${basename(script)}"></script>`).join('\n');
} else {
  const inlineStyle = options.font
    ? style.replaceAll(`url("${basename(options.font)}")`, `url("${dataAddress(options.font, 'font/woff2')}")`)
    : style;
  const inlineScripts = options.script.map(read);
  head = '<meta http-equiv="Content-Security-Policy" content="default-src \'none\'; ' +
    `script-src ${inlineScripts.map(hash).join(' ')} 'wasm-unsafe-eval'; ` +
    `style-src ${hash(inlineStyle)}; font-src data:; img-src data:">`;
  links = `<style>${inlineStyle}</style>\n` +
    `<link rel="icon" href="${dataAddress(options.icon, 'image/svg+xml')}">`;
  scripts = inlineScripts.map((script) => `<script>${script}</script>`).join('\n');
}

// Each placeholder stands on a line of its own, which goes where it has nothing to hold.
const parts = { HEAD: head, TITLE: read(options.title), LINKS: links, FORM: read(options.form),
  SCRIPTS: scripts };
const page = read(options.template).replace(/^@(\w+)@\n/gm, (line, name) =>
  (parts[name].trim() ? `${parts[name].trimEnd()}\n` : ''));
writeFileSync(kind == 'site' ? join(output, 'tamvelo.html') : output, page);
