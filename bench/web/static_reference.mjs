// The floor the page's loads are held against, made from the page's own form as the browser shows
// it, never written by hand: one HTML file with the same controls at the same places, their texts
// and the focus, every style rule the page applied and the font it loaded, and no script. Its
// second form adds a small inline handler that writes the four lines on a click on "Ausrechnen",
// the least that makes the page interactive.

// In the live page, with the form up and its font loaded: the static page's HTML.
function staticPageOf() {
  const rules = [];
  for (const sheet of document.styleSheets) {
    for (const rule of sheet.cssRules) rules.push(rule.cssText);
  }
  // A font that a script gave the page (a FontFace) is in no style sheet: it comes back as a rule
  // with the file that was loaded for it.
  const styleText = rules.join('\n');
  const fontFamily = getComputedStyle(document.querySelector('button')).fontFamily
    .split(',')[0].replace(/"/g, '');
  for (const entry of performance.getEntriesByType('resource')) {
    const file = new URL(entry.name).pathname.split('/').pop();
    if (/\.(woff2?|ttf|otf)$/.test(file) && !styleText.includes(file)) {
      rules.unshift(`@font-face { font-family: "${fontFamily}"; src: url("${file}"); }`);
    }
  }
  const focused = document.activeElement;
  focused?.setAttribute('autofocus', '');
  const copy = document.documentElement.cloneNode(true);
  focused?.removeAttribute('autofocus');
  // Texts typed or set by a script live in the fields' values, which a copy does not carry.
  const liveFields = document.querySelectorAll('input, textarea');
  copy.querySelectorAll('input, textarea').forEach((copied, i) => {
    if (copied.localName == 'input') copied.setAttribute('value', liveFields[i].value);
    else copied.textContent = liveFields[i].value;
  });
  // A content security policy would hold back the copy's own style rules and handler.
  for (const element of copy.querySelectorAll(
    'script, link, style, noscript, dialog, meta[http-equiv]')) {
    element.remove();
  }
  const style = document.createElement('style');
  style.textContent = rules.join('\n');
  copy.querySelector('head').append(style);
  return `<!doctype html>\n${copy.outerHTML}`;
}

// The fields' names row by row, coefficients then right-hand side, as the page places them.
function fieldsByPlace() {
  return [...document.querySelectorAll('fieldset input')]
    .map((field) => ({ id: field.id, box: field.getBoundingClientRect() }))
    .sort((a, b) => a.box.top - b.box.top || a.box.left - b.box.left)
    .map((field) => field.id);
}

// The four lines from the twelve fields, solved by Cramer's rule: a field that is not a whole
// number reads as 1, and a system without one whole solution gives the error line. Written short:
// it stands for the least script a page must run to answer.
const handler = (caption, ids) => `<script>
addEventListener('click', (e) => {
if (e.target.textContent != ${JSON.stringify(caption)}) return;
const v = ${JSON.stringify(ids)}.map((i) => parseInt(document.getElementById(i).value) || 1);
const r = [0, 4, 8].map((i) => v.slice(i, i + 4));
const d = (c) => {
const [a, b, f] = r.map((w) => [0, 1, 2].map((j) => w[j == c ? 3 : j]));
return a[0] * (b[1] * f[2] - b[2] * f[1]) - a[1] * (b[0] * f[2] - b[2] * f[0]) +
a[2] * (b[0] * f[1] - b[1] * f[0]);
};
const n = d(), s = [0, 1, 2].map(d);
document.querySelector('textarea').value = ['I', 'II', 'III'].map((k, i) =>
\`\${k}:\${r[i][0]}x + \${r[i][1]}y + \${r[i][2]}z = \${r[i][3]}\`).join('\\n') + '\\n' +
(n && s.every((x) => x % n == 0) ? \`|L = {(\${s.map((x) => x / n).join('/')})}\` : 'Fehler beim berechnen');
});
</script>`;

// The least service worker that answers a page from what it keeps: `files` fetched at its
// install, each request answered from them where it is one, from the network otherwise.
export const staticWorker = (files) => `var files = ${JSON.stringify(files)};
self.addEventListener('install', function (event) {
  event.waitUntil(caches.open('static').then(function (cache) { return cache.addAll(files); })
    .then(function () { return self.skipWaiting(); }));
});
self.addEventListener('activate', function (event) { event.waitUntil(self.clients.claim()); });
self.addEventListener('fetch', function (event) {
  event.respondWith(caches.match(event.request, { cacheName: 'static' }).then(function (kept) {
    return kept || fetch(event.request);
  }));
});
`;

// The static page; the same with its handler; and with its handler and the registration of the
// worker above, as static-worker.js, once loaded, from the page open in `page` with the form up.
export async function staticReference(page, caption) {
  await page.evaluate(() => document.fonts.ready);
  const html = await page.evaluate(staticPageOf);
  const script = handler(caption, await page.evaluate(fieldsByPlace));
  const registration = "<script>addEventListener('load', () => " +
    "navigator.serviceWorker.register('static-worker.js'));</script>";
  return {
    html,
    withHandler: html.replace('</head>', `${script}</head>`),
    withWorker: html.replace('</head>', `${script}${registration}</head>`),
    handlerBytes: Buffer.byteLength(script),
  };
}
