// Calculate and Reset run the real commands on the page's controls.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  allOnesListing, calculate, engine, fieldTexts, fill, launchBrowser, newFormForEachTest,
  oneTwoThree, openForm, output, reset, solvedListing, waitForValue, waitUntil,
} from './browser.mjs';

let page, errors;
const suite = newFormForEachTest((opened) => ({ page, errors } = opened));

test('Space at once lists the all-ones system, ending in the failure line', async () => {
  await page.keyboard.press('Space');
  await waitForValue(output(page), allOnesListing);
});

test('the 1/2/3 system gives its solution', async () => {
  await fill(page, oneTwoThree);
  await calculate(page).click();
  await waitForValue(output(page), solvedListing);
});

test('Calculate twice gives the same four lines, not eight', async () => {
  await calculate(page).click();
  await waitForValue(output(page), allOnesListing);
  // A text the second listing must replace, which tells when it has come.
  await output(page).fill('vorher');
  await calculate(page).click();
  await waitUntil('the second listing', () => output(page).inputValue(),
    { until: (text) => text != 'vorher' });
  assert.equal(await output(page).inputValue(), allOnesListing);
});

test('texts that are no number read as 1 and stay in their fields', async () => {
  const texts = { Edit1: '', Edit2: ' 7', Edit3: '+7', Edit10: 'abc', Edit6: 'Lösung' };
  await fill(page, texts);
  await calculate(page).click();
  await waitForValue(output(page), allOnesListing);
  const shown = await fieldTexts(page);
  for (const [name, text] of Object.entries(texts)) assert.equal(shown[name], text, name);
});

test('Reset puts "1" into every field and leaves the listing in place', async () => {
  await fill(page, { ...oneTwoThree, Edit7: 'abc', Edit12: '' });
  await calculate(page).click();
  const listing = await waitUntil('Calculate to list the system', () => output(page).inputValue());
  await reset(page).click();
  await waitUntil('Reset to put "1" into every field', () => fieldTexts(page),
    { until: (texts) => Object.values(texts).every((text) => text == '1') });
  assert.equal(await output(page).inputValue(), listing);
});

test('the listing area takes typed lines', async () => {
  await output(page).click();
  await page.keyboard.type('eins');
  await page.keyboard.press('Enter');
  await page.keyboard.type('zwei');
  await waitForValue(output(page), 'eins\nzwei');
  assert.deepEqual(errors, []);
});

// What the browser brings back after Reload, Back and Forward, with the back/forward cache and
// without, holds fields and output together: a listing that comes back is the one Calculate
// gives for the fields that come back beside it, or none comes back.
for (const backForwardCache of [false, true]) {
  test(`after Reload, Back and Forward ${backForwardCache ? 'with' : 'without'} the back/forward ` +
    'cache the output shows no listing the fields do not give', async (t) => {
    if (backForwardCache && engine == 'webkit') {
      t.skip('webkit: its driver hangs on history.go(), and a Reload keeps no page');
      return;
    }
    const browser = await launchBrowser({ backForwardCache });
    try {
      // Without the site's worker, whose first install would race the page's own history here.
      const { page: shown } = await openForm(browser, suite.server.url,
        { serviceWorkers: 'block' });
      const solve = async () => {
        await fill(shown, oneTwoThree);
        await calculate(shown).click();
        await waitForValue(output(shown), solvedListing);
        // Marks the page in memory, which only the back/forward cache brings back.
        await shown.evaluate(() => { window.tamveloKeptPage = true; });
      };
      // Read in the page itself: a driver may wait for ever for a page from the back/forward
      // cache to finish loading. Resolves to whether the page came from that cache.
      const agree = async (after) => {
        const { listing, kept } = await waitUntil(`the form to start after ${after}`,
          () => shown.evaluate(() => document.querySelector('main:not([inert])') && {
            listing: document.getElementById('_out').value, kept: window.tamveloKeptPage == true,
          }));
        // Pressed in the page too: the driver may wait for ever for that page's navigation.
        if (listing) {
          await shown.evaluate(() => {
            document.getElementById('_out').value = '';
            document.getElementById('Button1').click();
          });
          await waitUntil(`Calculate after ${after} to list the fields' system again`,
            () => shown.evaluate(() => document.getElementById('_out').value),
            { until: (now) => now == listing });
        }
        return kept;
      };
      await solve();
      await shown.reload();
      assert.equal(await agree('Reload'), false, 'Reload kept the page');
      if (engine == 'webkit') {
        // Its driver answers no script any more once the page has gone through its history.
        t.diagnostic('webkit: Back and Forward not checked, the driver hangs on history.go()');
        return;
      }
      await solve();
      await shown.goto('about:blank');
      // Through the page's own history, as the browser's buttons do: a page that the back/forward
      // cache brings back fires no load event for a driver to wait for, so this waits for the
      // address.
      const travel = async (step) => {
        const from = await shown.evaluate(() => location.href);
        await shown.evaluate((by) => { setTimeout(() => history.go(by)); }, step);
        await waitUntil(`history.go(${step}) to leave ${from}`,
          () => shown.evaluate(() => location.href), { until: (now) => now != from });
      };
      await travel(-1);
      assert.equal(await agree('Back'), backForwardCache, 'the page kept by the cache');
      await travel(1);
      await travel(-1);
      assert.equal(await agree('Back after Forward'), backForwardCache,
        'the page kept by the cache');
    } finally {
      await browser.close();
    }
  });
}
