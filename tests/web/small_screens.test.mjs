// A phone is a screen of its own: on a page narrower than the form, or a touch screen, every
// control stays on screen without sideways scrolling or zooming, large enough to touch, in the
// designed tab order with its caption and name, and the solution is in view after Calculate.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  allOnesListing, calculate, cannot, designed, engine, errorBox, fill, focusAfter, focusedControl,
  launchBrowser, locateControl, openForm, output, serve, skippedWithout, waitForValue,
} from './browser.mjs';

let server, browser, touchBrowser;
before(async () => {
  server = await serve();
  browser = await launchBrowser();
  if (!cannot('touch')) touchBrowser = await launchBrowser({ touch: true });
});
after(async () => {
  await browser?.close();
  await touchBrowser?.close();
  await server?.close();
});

const screens = [
  { name: 'a phone 360 by 640', viewport: { width: 360, height: 640 }, touch: true },
  { name: 'a phone 320 by 568', viewport: { width: 320, height: 568 }, touch: true },
  // Wider than the form, it is a touch screen alone that asks for the touch layout.
  { name: 'a touch screen 800 by 1280', viewport: { width: 800, height: 1280 }, touch: true,
    needsTouch: true },
  { name: 'a narrow window 500 by 400 with a mouse', viewport: { width: 500, height: 400 },
    touch: false },
  // A 1280 by 800 window at 400 % zoom, where the result line lies below the window's end.
  { name: 'a window 320 by 200 with a mouse', viewport: { width: 320, height: 200 },
    touch: false },
];

for (const { name, viewport, touch: touchScreen, needsTouch } of screens) {
  test(`on ${name} the whole form is on screen, usable and in order`, async (t) => {
    if (needsTouch && skippedWithout(t, 'touch')) return;
    // Without a touch screen the window of the phone's size still runs all but the touch checks.
    const touch = touchScreen && !cannot('touch');
    if (touchScreen && !touch) t.diagnostic(`${engine}: ${cannot('touch')}; no touch checks`);
    const { page, context } = await openForm(touch ? touchBrowser : browser, server.url,
      { viewport, hasTouch: touch, isMobile: touch, serviceWorkers: 'block' });
    try {
      assert.equal(await focusedControl(page), designed.firstFocus);
      const visited = [];
      for (let i = 0; i < designed.tabChain.length; ++i) visited.push(await focusAfter(page, 'Tab'));
      assert.deepEqual(visited, designed.tabChain);

      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth),
        'the page scrolls sideways');
      for (const control of designed.controls) {
        const elements = await locateControl(page, control).all();
        assert.ok(elements.length > 0, `${control.name} is not found by its caption or name`);
        for (const element of elements) {
          const box = await element.boundingBox();
          assert.ok(box.x >= 0 && box.x + box.width <= viewport.width,
            `${control.name} stands at ${box.x} to ${box.x + box.width}`);
          if (control.class == 'TEdit' || control.class == 'TMemo') {
            assert.ok(box.width >= 24 && box.height >= 24,
              `${control.name} is ${box.width} by ${box.height}`);
            const fontSize = await element.evaluate((e) => parseFloat(getComputedStyle(e).fontSize));
            assert.ok(!touch || fontSize >= 16, `${control.name}'s text is ${fontSize} px`);
          }
        }
      }

      const lastField = locateControl(page, designed.controls.find((c) => c.name == 'Edit12'));
      const tapped = touch && !cannot('tap');
      if (touch && !tapped) t.diagnostic(`${engine}: ${cannot('tap')}`);
      await (tapped ? lastField.tap() : lastField.focus());
      assert.equal(await page.evaluate(() => visualViewport.scale), 1, 'the page zoomed');

      // From the top of the page, where Calculate stands, as a person who has just opened it.
      await page.evaluate(() => scrollTo(0, 0));
      await calculate(page).click();
      await waitForValue(output(page), allOnesListing);
      const shown = await output(page).boundingBox();
      assert.ok(shown.y >= 0 && shown.y + shown.height <= viewport.height,
        `the solution stands at ${shown.y} to ${shown.y + shown.height}`);

      await fill(page, { Edit1: '9'.repeat(300) });
      await calculate(page).click();
      const box = await errorBox(page).boundingBox();
      assert.ok(box.x >= 0 && box.x + box.width <= viewport.width,
        `the error box stands at ${box.x} to ${box.x + box.width}`);
    } finally {
      await context.close();
    }
  });
}
