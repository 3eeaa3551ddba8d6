// Where the page cannot start, a visitor reads why and what to do instead of a blank or dead form:
// a page cut short in its script, a module that does not compile, a host's policy that refuses
// the module's script, and scripts off.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, truncateSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { cannot, engine, launchBrowser, serve, siteFolder, waitUntil } from './browser.mjs';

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

const sha256 = (text) => createHash('sha256').update(text).digest('base64');

// The page with `from` in one of its scripts made `to`, and that script's hash in the page's
// policy made the new text's, as a build would write them.
function rewriteScript(file, from, to) {
  const page = readFileSync(file, 'utf8');
  const script = [...page.matchAll(/<script>([^]*?)<\/script>/g)].map((found) => found[1])
    .find((text) => text.includes(from));
  assert.ok(script, `a script holds ${from}`);
  const rewritten = script.replace(from, to);
  writeFileSync(file, page.replace(sha256(script), sha256(rewritten)).replace(script, rewritten));
}

// The page up to the middle of its module, as a host gives it when it stops sending.
function cutInModuleScript(file) {
  const page = readFileSync(file, 'latin1');
  const start = page.indexOf('"AGFzbQ');
  assert.ok(start > 0, 'the page holds its module');
  truncateSync(file, Math.floor((start + page.indexOf('"', start + 1)) / 2));
}

// The page under a host's policy that lets the failure script run and no other script.
function failureScriptOnly(site) {
  const page = readFileSync(join(site, 'tamvelo.html'), 'utf8');
  const failureScript = page.match(/<script>([^]*?)<\/script>/)[1];
  return { 'Content-Security-Policy': `script-src 'sha256-${sha256(failureScript)}'` };
}

const failures = [
  // Its first bytes, "\0asm" in the base64 the script holds it in, become zeros.
  { name: 'the module does not compile',
    spoil: (site) => rewriteScript(join(site, 'tamvelo.html'), '"AGFzbQ', '"AAAAAA') },
  { name: 'the page is cut short in its module\'s script',
    spoil: (site) => cutInModuleScript(join(site, 'tamvelo.html')) },
  { name: 'the host\'s policy refuses the module\'s script', headers: failureScriptOnly },
  { name: 'scripts are off', context: { javaScriptEnabled: false } },
  { name: 'scripts are off on a phone', context: { javaScriptEnabled: false,
    viewport: { width: 360, height: 640 } }, touch: true },
];

for (const [index, { name, spoil, headers, context: given, touch }] of
  failures.entries()) {
  test(`the page says it could not be loaded when ${name}, and offers no form`, async (t) => {
    // Without a touch screen, a window of the phone's size.
    const touchScreen = touch && !cannot('touch');
    if (touch && !touchScreen) t.diagnostic(`${engine}: ${cannot('touch')}`);
    const options = touchScreen ? { ...given, hasTouch: true, isMobile: true } : given;
    const site = join(folder, String(index));
    cpSync(siteFolder, site, { recursive: true });
    spoil?.(site);
    const server = await serve(site, { headers: headers?.(site) });
    const scriptsOff = options?.javaScriptEnabled === false;
    const browser = await browserFor({ scripts: !scriptsOff, touch: Boolean(options?.hasTouch) });
    const context = await browser.newContext({ locale: 'de-DE', serviceWorkers: 'block',
      ...options });
    try {
      const page = await context.newPage();
      await page.goto(server.url);
      // As the page shows it: where scripts are off the browser shows the message itself.
      const body = page.locator('body');
      await waitUntil('the page to show the message alone', () => body.innerText(),
        { until: (text) => text.trim() == message });
      // Where scripts run, the page's script brings the message up as an alert.
      if (!scriptsOff) {
        assert.equal(await page.getByRole('alert').textContent(), message);
      }
      assert.equal(await page.getByRole('button', { name: 'Ausrechnen' }).count(), 0);
      assert.equal(await page.getByRole('textbox').count(), 0);
    } finally {
      await context.close();
      await server.close();
    }
  });
}
