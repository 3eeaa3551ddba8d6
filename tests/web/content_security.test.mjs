// Both pages under their own Content-Security-Policy, the site also under a host's that allows
// only the site's own files: they calculate and show the error box, and the browser blocks nothing
// of theirs; a script that is not one of the page's own does not run.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import {
  calculate, cannot, engine, errorBox, fill, formCaption, launchBrowser, oneFilePage, oneTwoThree,
  output, reportOf, serve, siteFolder, solvedListing, waitForForm, waitForValue,
} from './browser.mjs';

// The strictest policy a host may send for the site: its own files and nothing else.
const hostPolicy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'";

let browser, server, strictServer, folder;
before(async () => {
  browser = await launchBrowser();
  server = await serve(siteFolder);
  strictServer = await serve(siteFolder, { headers: { 'Content-Security-Policy': hostPolicy } });
  folder = mkdtempSync(join(tmpdir(), 'tamvelo-web-policy-'));
});
after(async () => {
  await browser?.close();
  await server?.close();
  await strictServer?.close();
  rmSync(folder, { recursive: true, force: true });
});

const pages = [
  { name: 'the site', url: () => `${server.url}tamvelo.html` },
  { name: 'the site under a host\'s policy of its own files alone',
    url: () => `${strictServer.url}tamvelo.html` },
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
      await waitForForm(page);
      await fill(page, oneTwoThree);
      await calculate(page).click();
      await waitForValue(output(page), solvedListing);
      await fill(page, { Edit1: '1-2' });
      await calculate(page).click();
      assert.equal(await errorBox(page).getByRole('paragraph').textContent(), reportOf('1-2'));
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

// As where a page is sent with a script someone put into it on the way.
test('a script that is not one of the page\'s own does not run, in either page', async () => {
  const site = join(folder, 'site');
  cpSync(siteFolder, site, { recursive: true });
  const injected = '<script>document.title = "eingeschleust"</script></body>';
  for (const [from, to] of [[join(siteFolder, 'tamvelo.html'), join(site, 'tamvelo.html')],
    [oneFilePage, join(folder, 'tamvelo.html')]]) {
    writeFileSync(to, readFileSync(from, 'utf8').replace('</body>', injected));
  }
  const injectedSite = await serve(site);
  try {
    const oneFileCopy = pathToFileURL(join(folder, 'tamvelo.html')).href;
    for (const url of [`${injectedSite.url}tamvelo.html`, oneFileCopy]) {
      const context = await browser.newContext({ locale: 'de-DE', serviceWorkers: 'block' });
      try {
        const page = await context.newPage();
        await page.goto(url);
        await waitForForm(page);
        await fill(page, oneTwoThree);
        await calculate(page).click();
        await waitForValue(output(page), solvedListing);
        assert.equal(await page.title(), formCaption, url);
      } finally {
        await context.close();
      }
    }
  } finally {
    await injectedSite.close();
  }
});
