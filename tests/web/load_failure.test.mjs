// Where the page cannot start, a visitor reads why and what to do instead of a blank or dead form:
// a module that does not compile, its script cut short, scripts off, a host's policy that refuses
// the page's scripts or style, and a first visit cut short.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, truncateSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createServer } from 'node:http';
import { basename, extname, join } from 'node:path';
import {
  buildFolder, calculate, cannot, contentTypes, engine, launchBrowser, serve, siteFile,
  siteFolder,
} from './browser.mjs';

const message = 'Der Rechner konnte nicht geladen werden. Bitte laden Sie die Seite neu oder ' +
  'verwenden Sie einen anderen Browser.';

// A browser for each of launchBrowser()'s settings a case needs, started when first needed.
const browsers = new Map();
async function browserFor(settings) {
  const key = JSON.stringify(settings);
  if (!browsers.has(key)) browsers.set(key, await launchBrowser(settings));
  return browsers.get(key);
}

let folder;
before(() => {
  folder = mkdtempSync(join(tmpdir(), 'tamvelo-web-failure-'));
});
after(async () => {
  for (const browser of browsers.values()) await browser.close();
  rmSync(folder, { recursive: true, force: true });
});

// The site with `from` in its module's script made `to`.
function rewriteModuleScript(site, from, to) {
  const file = join(site, 'tamvelo.js');
  const script = readFileSync(file, 'utf8');
  assert.ok(script.includes(from), `the module's script holds ${from}`);
  writeFileSync(file, script.replace(from, to));
}

// The module's script up to the middle of its module, as a host gives it when it stops sending.
function cutInModuleScript(site) {
  const file = join(site, 'tamvelo.js');
  const script = readFileSync(file, 'latin1');
  const start = script.indexOf('"AGFzbQ');
  assert.ok(start > 0, 'the script holds its module');
  truncateSync(file, Math.floor((start + script.indexOf('"', start + 1)) / 2));
}

// Where the page's scripts run, it brings the message up at once; where none of them gets to run
// to its end, the page's style does a few seconds later.
const messageLimitMs = 30000;

// What the visitor sees: the message's text where it shows (also as the style sheet's own
// stand-in for a page cut short before it), whether any control of the form shows, whether the
// form has started, and the page's text where it is the browser's own.
const seen = (page) => page.evaluate(() => {
  const shows = (element) => element.getClientRects().length > 0 &&
    getComputedStyle(element).visibility == 'visible';
  const form = document.querySelector('main');
  const before = document.body && getComputedStyle(document.body, '::before');
  const standIn = before && before.visibility == 'visible' && before.content != 'none'
    ? JSON.parse(before.content) : '';
  return {
    text: `${standIn}${document.body?.innerText ?? ''}`.trim(),
    controls: [...document.querySelectorAll('main button, main input, main textarea')]
      .some(shows),
    started: Boolean(form && !form.hasAttribute('inert')),
    // WebKit replaces a page whose load failed with a text of its own, at about:blank.
    ownPage: location.protocol == 'about:' && !form && Boolean(document.body?.innerText.trim()),
    // Chromium may drop what it had received of a page whose connection was cut and never parse
    // its body: a blank page, loading for good, with nothing of the form.
    blank: !document.body,
  };
});

// Waits for the page to start its form or show something other than the form, or for what
// `settled` asks of what it shows.
const startedOrSaid = (now) => now.started || now.text.includes(message) || now.ownPage;
async function waitForOutcome(page, what, settled = startedOrSaid) {
  const deadline = Date.now() + messageLimitMs;
  for (;;) {
    const now = await seen(page).catch(() => ({ text: '', controls: false, started: false }));
    if (settled(now)) return now;
    if (Date.now() > deadline) {
      throw new Error(`${what}: within ${messageLimitMs} ms neither the form started nor the ` +
        `message showed; the page shows ${JSON.stringify(now)}`);
    }
    await new Promise((done) => setTimeout(done, 100));
  }
}

const failures = [
  // Its first bytes, "\0asm" in the base64 the script holds it in, become zeros.
  { name: 'the module does not compile',
    spoil: (site) => rewriteModuleScript(site, '"AGFzbQ', '"AAAAAA') },
  { name: 'the module does not compile on a touch phone',
    spoil: (site) => rewriteModuleScript(site, '"AGFzbQ', '"AAAAAA'),
    context: { viewport: { width: 360, height: 640 } }, touch: true },
  { name: 'the module\'s script is cut short', spoil: cutInModuleScript },
  { name: 'scripts are off', context: { javaScriptEnabled: false } },
  { name: 'scripts are off on a phone', context: { javaScriptEnabled: false,
    viewport: { width: 360, height: 640 } }, touch: true },
];

for (const [index, { name, spoil, context: given, touch }] of failures.entries()) {
  test(`the page says it could not be loaded when ${name}, and offers no form`, async (t) => {
    // Without a touch screen, a window of the phone's size.
    const touchScreen = touch && !cannot('touch');
    if (touch && !touchScreen) t.diagnostic(`${engine}: ${cannot('touch')}`);
    const options = touchScreen ? { ...given, hasTouch: true, isMobile: true } : given;
    const site = join(folder, String(index));
    cpSync(siteFolder, site, { recursive: true });
    spoil?.(site);
    const server = await serve(site);
    const scriptsOff = options?.javaScriptEnabled === false;
    const browser = await browserFor({ scripts: !scriptsOff, touch: Boolean(options?.hasTouch) });
    const context = await browser.newContext({ locale: 'de-DE', serviceWorkers: 'block',
      ...options });
    try {
      const page = await context.newPage();
      await page.goto(server.url);
      await waitForOutcome(page, name);
      assert.equal((await page.locator('body').innerText()).trim(), message);
      // Where scripts run, the message is an alert, which the page's script brings up at once
      // where it sees the module fail.
      if (!scriptsOff) {
        assert.equal(await page.getByRole('alert').textContent(), message);
      }
      assert.equal(await calculate(page).count(), 0);
      assert.equal(await page.getByRole('textbox').count(), 0);
      assert.equal((await seen(page)).controls, false, 'a control of the form shows');
    } finally {
      await context.close();
      await server.close();
    }
  });
}

// The pages as a host serves them, the one-file page too.
const servedPages = [
  { name: 'the site', folder: () => siteFolder },
  { name: 'the one-file page', folder: () => buildFolder },
];

// What a visitor meets under a host's policy, for the site and the one-file page: the form
// working, or the message in place of the form; where the policy refuses even the page's style,
// the message above the form, which stays inert and unstyled, as HTML alone shows it.
const works = 'works';
const says = 'says so';
const saysAboveBareForm = 'says so above the bare form';
const hostPolicies = [
  { policy: "script-src 'self'", site: says, oneFile: says },
  { policy: "default-src 'self'", site: says, oneFile: saysAboveBareForm },
  { policy: "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'",
    site: works, oneFile: saysAboveBareForm },
  { policy: "script-src 'none'", site: says, oneFile: says },
  { policy: "default-src 'none'", site: saysAboveBareForm, oneFile: saysAboveBareForm },
];

for (const { policy, site, oneFile } of hostPolicies) {
  for (const [{ name, folder: pageFolder }, expected] of
    [[servedPages[0], site], [servedPages[1], oneFile]]) {
    test(`${name} ${expected} under the host's policy "${policy}"`, async () => {
      const server = await serve(pageFolder(), { headers: { 'Content-Security-Policy': policy } });
      const context = await (await browserFor({})).newContext({ locale: 'de-DE',
        serviceWorkers: 'block' });
      try {
        const page = await context.newPage();
        await page.goto(`${server.url}tamvelo.html`);
        const outcome = await waitForOutcome(page, `${name} under "${policy}"`);
        if (expected == works) {
          assert.equal(outcome.started, true, 'the form started');
          assert.equal(outcome.controls, true, 'the form shows');
          return;
        }
        assert.equal(outcome.started, false, 'the form started');
        assert.ok(outcome.text.startsWith(message), `the page reads ${outcome.text}`);
        assert.equal(outcome.controls, expected == saysAboveBareForm, 'a control of the form shows');
      } finally {
        await context.close();
        await server.close();
      }
    });
  }
}

// Serves `pageFolder` with its tamvelo.html announced at its full length and cut off after
// `share` of it, as a first visit that the network drops.
async function serveCut(pageFolder, share) {
  const server = createServer((request, response) => {
    const found = siteFile(pageFolder, new URL(request.url, 'http://127.0.0.1').pathname);
    if (!found) {
      response.writeHead(404).end();
      return;
    }
    const { file, body } = found;
    response.writeHead(200, { 'Content-Type': contentTypes[extname(file)] ??
      'application/octet-stream', 'Content-Length': body.length, 'Cache-Control': 'no-cache' });
    if (basename(file) != 'tamvelo.html') {
      response.end(body);
      return;
    }
    response.write(body.subarray(0, Math.floor(body.length * share)), () =>
      response.socket.destroy());
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((done) => {
    server.closeAllConnections();
    server.close(done);
  }) };
}

// A first visit cut short anywhere never leaves an inert form in sight: the visitor reads the
// message, or the browser's own page for a load that failed (WebKit's), or, where Chromium
// dropped what it had received, a blank page. The one-file page holds its style in its head, the
// fourth of it and more: cut there, it has nothing of the page to show at all.
const blankAfterMs = 5000;
for (const share of [0.25, 0.5, 0.75]) {
  for (const { name, folder: pageFolder } of servedPages) {
    test(`${name} cut off after ${share * 100} % of a first visit says so`, async () => {
      const server = await serveCut(pageFolder(), share);
      const context = await (await browserFor({ waitsForLoad: false })).newContext({
        locale: 'de-DE', serviceWorkers: 'block' });
      try {
        const page = await context.newPage();
        const start = Date.now();
        page.goto(`${server.url}tamvelo.html`).catch(() => {});
        const text = readFileSync(join(pageFolder(), 'tamvelo.html'), 'latin1');
        const inHead = share * text.length < text.indexOf('<body>');
        // WebKit may show what it has of the page, unstyled, before its own page.
        const outcome = inHead
          ? await new Promise((done) => setTimeout(done, 3500)).then(() => seen(page))
          : await waitForOutcome(page, `${name} cut at ${share * 100} %`,
            (now) => now.ownPage || (now.text == message && !now.controls) ||
              (now.blank && Date.now() - start > blankAfterMs));
        assert.equal(outcome.controls, false, 'a control of the form shows');
        assert.equal(outcome.started, false, 'the form started');
        if (!outcome.ownPage && !outcome.blank && !inHead) assert.equal(outcome.text, message);
      } finally {
        await context.close();
        await server.close();
      }
    });
  }
}
