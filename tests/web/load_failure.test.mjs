// Where the page cannot start, a visitor reads why and what to do instead of a blank or dead form:
// a script that is missing or cut short, a module that does not compile, and scripts off.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, truncateSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { cannot, engine, launchBrowser, serve, siteFolder } from './browser.mjs';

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

const halve = (file) => truncateSync(file, Math.floor(readFileSync(file).length / 2));

// The script as it is, but with a module that is no WebAssembly: its first bytes, "\0asm" in the
// base64 the script holds it in, become zeros.
function spoilModule(file) {
  const script = readFileSync(file, 'utf8');
  assert.ok(script.includes('base64,AGFzbQ'), 'the script holds its module');
  writeFileSync(file, script.replace('base64,AGFzbQ', 'base64,AAAAAA'));
}

const failures = [
  { name: 'the module does not compile', spoil: (site) => spoilModule(join(site, 'tamvelo.js')) },
  { name: 'the script is missing', spoil: (site) => rmSync(join(site, 'tamvelo.js')) },
  { name: 'the script is cut short', spoil: (site) => halve(join(site, 'tamvelo.js')) },
  { name: 'the script is missing and the failure script comes late',
    spoil: (site) => rmSync(join(site, 'tamvelo.js')),
    delays: { '/tamvelo-load-failure.js': 500 } },
  { name: 'scripts are off', context: { javaScriptEnabled: false } },
  { name: 'scripts are off on a phone', context: { javaScriptEnabled: false,
    viewport: { width: 360, height: 640 } }, touch: true },
];

for (const [index, { name, spoil, delays, context: given, touch }] of
  failures.entries()) {
  test(`the page says it could not be loaded when ${name}, and offers no form`, async (t) => {
    // Without a touch screen, a window of the phone's size.
    const touchScreen = touch && !cannot('touch');
    if (touch && !touchScreen) t.diagnostic(`${engine}: ${cannot('touch')}`);
    const options = touchScreen ? { ...given, hasTouch: true, isMobile: true } : given;
    const site = join(folder, String(index));
    cpSync(siteFolder, site, { recursive: true });
    spoil?.(site);
    const server = await serve(site, { delays });
    const scriptsOff = options?.javaScriptEnabled === false;
    const browser = await browserFor({ scripts: !scriptsOff, touch: Boolean(options?.hasTouch) });
    const context = await browser.newContext({ locale: 'de-DE', serviceWorkers: 'block',
      ...options });
    try {
      const page = await context.newPage();
      await page.goto(server.url);
      // As the page shows it: where scripts are off the browser shows the message itself.
      const body = page.locator('body');
      for (let wait = 0; !(await body.innerText()).includes(message) && wait < 50; ++wait) {
        await new Promise((done) => setTimeout(done, 100));
      }
      assert.equal((await body.innerText()).trim(), message);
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
