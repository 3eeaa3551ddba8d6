// Large and spaced text, as a reader with low vision sets it: where the text no longer fits the
// designed places, the form flows, and no caption is cut, no two controls overlap, and the output
// shows all of its lines, the result line in the window after Calculate.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  allOnesListing, calculate, engine, launchBrowser, launchWithProfile, openForm, output, serve,
  waitForForm, waitForValue, waitUntil, watchPageErrors,
} from './browser.mjs';
import { waitLimit } from './wait.mjs';

let server;
before(async () => {
  server = await serve();
});
after(async () => {
  await server?.close();
});

// What does not fit, in the page as shown: each caption (a row's, a group's, a button's) that
// reaches out of what holds it, by how many pixels, and each two controls that overlap, captions
// by their text.
function misfits() {
  const form = document.querySelector('main');
  const box = (element) => element.getBoundingClientRect();
  const textBox = (element) => {
    const text = document.createRange();
    text.selectNodeContents(element);
    return text.getBoundingClientRect();
  };
  const beyond = (inner, outer) => Math.max(0, outer.left - inner.left, inner.right - outer.right,
    outer.top - inner.top, inner.bottom - outer.bottom);
  const cut = [];
  const shapes = [];
  for (const element of form.querySelectorAll('label, legend, button, input, textarea')) {
    const name = element.id || `${element.parentElement.id}'s caption`;
    const kind = element.localName;
    if (['label', 'legend', 'button'].includes(kind)) {
      const holder = box(kind == 'button' ? element : element.closest('fieldset'));
      const by = Math.max(beyond(textBox(element), holder), beyond(textBox(element), box(form)),
        element.scrollWidth - element.clientWidth);
      if (by > 0.5) cut.push(`${name} by ${by.toFixed(1)} px`);
    }
    const caption = kind == 'label' || kind == 'legend';
    shapes.push({ name, box: caption ? textBox(element) : box(element) });
  }
  const overlaps = [];
  shapes.forEach((a, i) => shapes.slice(i + 1).forEach((b) => {
    const across = Math.min(a.box.right, b.box.right) - Math.max(a.box.left, b.box.left);
    const down = Math.min(a.box.bottom, b.box.bottom) - Math.max(a.box.top, b.box.top);
    if (across > 0.5 && down > 0.5) overlaps.push(`${a.name} and ${b.name}`);
  }));
  return { cut, overlaps, sideways: document.documentElement.scrollWidth > innerWidth };
}

// The spacing WCAG's text-spacing criterion names, as a reader's style sheet or bookmarklet sets
// it: a rule added through the style sheet's object model, which the page's policy allows.
async function spaceText(page) {
  await page.evaluate(() => {
    const sheet = document.styleSheets[0];
    for (const rule of ['* { line-height: 1.5 !important; letter-spacing: 0.12em !important; ' +
      'word-spacing: 0.16em !important }', 'p { margin-bottom: 2em !important }']) {
      sheet.insertRule(rule, sheet.cssRules.length);
    }
  });
}

// For each engine, how a browser whose text is set large by the reader's own settings is opened
// on the form, resolving to { page, close }; or why the engine cannot be set so.
const largeText = {
  textZoom: {
    chromium: 'Chromium zooms whole pages only; its larger text is the minimum font size',
    webkit: 'MiniBrowser zooms text alone, but takes no zoom level from its command line',
    firefox: async () => {
      // The system's text scale, which Firefox takes as its text-only zoom.
      const browser = await launchBrowser({
        prefs: { 'ui.textScaleFactor': 200, 'browser.display.os-zoom-behavior': 2 },
      });
      const { page } = await openForm(browser, server.url);
      return { page, close: () => browser.close() };
    },
  },
  minimumFontSize: {
    chromium: async () => {
      const folder = mkdtempSync(join(tmpdir(), 'tamvelo-large-text-'));
      mkdirSync(join(folder, 'Default'));
      writeFileSync(join(folder, 'Default', 'Preferences'),
        JSON.stringify({ webkit: { webprefs: { minimum_font_size: 22 } } }));
      const context = await launchWithProfile(folder);
      const page = await context.newPage();
      page.setDefaultTimeout(waitLimit);
      watchPageErrors(page);
      await page.goto(server.url);
      await waitForForm(page);
      return {
        page,
        close: async () => {
          await context.close();
          rmSync(folder, { recursive: true, force: true });
        },
      };
    },
    firefox: async () => {
      const browser = await launchBrowser({ prefs: { 'font.minimum-size.x-western': 22 } });
      const { page } = await openForm(browser, server.url);
      return { page, close: () => browser.close() };
    },
    webkit: 'MiniBrowser takes no minimum font size from its command line',
  },
};

const settings = [
  {
    name: 'text spaced as WCAG asks (line height 1.5, letters 0.12 em, words 0.16 em)',
    open: async () => {
      const browser = await launchBrowser();
      const { page } = await openForm(browser, server.url);
      await spaceText(page);
      return { page, close: () => browser.close() };
    },
  },
  { name: 'text-only zoom at 200 %', open: largeText.textZoom[engine] },
  { name: 'a minimum font size of 22 px', open: largeText.minimumFontSize[engine] },
];

for (const { name, open } of settings) {
  test(`with ${name}, nothing is cut or overlaps and the output shows every line`, async (t) => {
    if (typeof open == 'string') {
      t.skip(`${engine}: ${open}`);
      return;
    }
    const { page, close } = await open();
    try {
      await waitUntil('the form to flow with nothing cut and no overlaps',
        () => page.evaluate(misfits),
        { until: ({ cut, overlaps, sideways }) => !cut.length && !overlaps.length && !sideways });
      await page.evaluate(() => scrollTo(0, 0));
      await calculate(page).click();
      await waitForValue(output(page), allOnesListing);
      const shown = await output(page).evaluate((area) => {
        const box = area.getBoundingClientRect();
        return { hidden: area.scrollHeight - area.clientHeight, top: box.top, bottom: box.bottom,
          window: innerHeight };
      });
      assert.ok(shown.hidden <= 1, `the output hides ${shown.hidden} px of its lines`);
      assert.ok(shown.top >= 0 && shown.bottom <= shown.window,
        `the output stands at ${shown.top} to ${shown.bottom} in a window ${shown.window} high`);
    } finally {
      await close();
    }
  });
}
