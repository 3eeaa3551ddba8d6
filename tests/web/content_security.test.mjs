// The site under the strict Content-Security-Policy that README asks a host to send, and the
// one-file page under its own: both calculate and show the error box, and the browser blocks
// nothing of theirs.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import {
  calculate, cannot, engine, errorBox, fill, launchBrowser, oneFilePage, oneTwoThree, output, serve,
  siteFolder,
} from './browser.mjs';

const strictPolicy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; " +
  "style-src 'self'; img-src 'self'; font-src 'self'; manifest-src 'self'; worker-src 'self'; " +
  "connect-src 'self'";

let browser, server;
before(async () => {
  browser = await launchBrowser();
  server = await serve(siteFolder, { headers: { 'Content-Security-Policy': strictPolicy } });
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const pages = [
  { name: 'the site', url: () => `${server.url}tamvelo.html` },
  { name: 'the one-file page', url: () => pathToFileURL(oneFilePage).href },
];

for (const { name, url } of pages) {
  test(`${name} calculates and shows the error box with nothing blocked`, async (t) => {
    const context = await browser.newContext({ locale: 'de-DE' });
    try {
      const page = await context.newPage();
      const complaints = [];
      const reportBlocked = () => document.addEventListener('securitypolicyviolation',
        (event) => console.error(`blocked: ${event.violatedDirective} ${event.blockedURI}`));
      // Where no script can run before the page's own, from the end of the load on.
      const fromLoad = cannot('initScript');
      if (fromLoad) t.diagnostic(`${engine}: ${fromLoad}; watched from the end of the load`);
      else await page.addInitScript(reportBlocked);
      page.on('console', (message) => {
        if (message.type() == 'error') complaints.push(message.text());
      });
      page.on('pageerror', (error) => complaints.push(String(error)));
      await page.goto(url());
      if (fromLoad) await page.evaluate(reportBlocked);
      await fill(page, oneTwoThree);
      await calculate(page).click();
      assert.match(await output(page).inputValue(), /\|L = \{\(1\/2\/3\)\}$/);
      await fill(page, { Edit1: '1-2' });
      await calculate(page).click();
      assert.equal(await errorBox(page).getByRole('paragraph').textContent(),
        "'1-2' ist kein gültiger Integerwert.");
      await page.keyboard.press('Escape');
      await errorBox(page).waitFor({ state: 'detached' });
      // The service worker and the manifest are fetched under the policy too.
      if (url().startsWith('http')) await page.evaluate(() => navigator.serviceWorker.ready);
      await page.collectReportedErrors?.();
      assert.deepEqual(complaints, []);
    } finally {
      await context.close();
    }
  });
}
