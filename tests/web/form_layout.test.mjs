// The page shows the designed window: every control at its place and size, with its caption, the
// form centred and of fixed size, the focus on Calculate, the page German and titled.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  caption, designed, field, fill, focusAfter, formCaption, launchBrowser, locateControl, openForm,
  serve, siteFolder,
} from './browser.mjs';

let server, browser, page;
before(async () => {
  server = await serve();
  browser = await launchBrowser();
  ({ page } = await openForm(browser, server.url));
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// The box of each element with that control's caption or name, relative to its parent control,
// in the order they stand from top to bottom.
async function placesOf(control) {
  const elements = await locateControl(page, control).all();
  const places = [];
  for (const element of elements) {
    places.push(await element.evaluate((e) => {
      const own = e.getBoundingClientRect();
      const parent = e.parentElement.getBoundingClientRect();
      return { left: own.left - parent.left, top: own.top - parent.top, width: own.width,
        height: own.height };
    }));
  }
  return places.sort((a, b) => a.top - b.top);
}

test('every designed control stands at its place with its size, within 1 px', async () => {
  for (const control of designed.controls) {
    // Labels of one caption stand one below the other; this one is the n-th of them.
    const sameCaption = designed.controls.filter((c) => c.class == control.class &&
      (control.class == 'TLabel' ? c.text == control.text : c.name == control.name))
      .sort((a, b) => a.top - b.top);
    const places = await placesOf(control);
    assert.equal(places.length, sameCaption.length,
      `${control.name}: ${places.length} controls shown as ${JSON.stringify(control.text ||
        control.accessibleName)}`);
    const place = places[sameCaption.indexOf(control)];
    for (const side of ['left', 'top', 'width', 'height']) {
      assert.ok(Math.abs(place[side] - control[side]) <= 1,
        `${control.name} ${side}: ${place[side]}, designed ${control[side]}`);
    }
  }
});

// A group's caption stands as the desktop group box draws it: 8 px in from the group's left edge,
// on its top edge, one label's line (13 px) high.
test('each group\'s caption stands at its designed place, within 1 px', async () => {
  for (const group of designed.controls.filter((c) => c.class == 'TGroupBox')) {
    const place = await locateControl(page, group).evaluate((box) => {
      const caption = box.querySelector('legend').getBoundingClientRect();
      const own = box.getBoundingClientRect();
      return { left: caption.left - own.left, top: caption.top - own.top, height: caption.height };
    });
    for (const [side, designedValue] of Object.entries({ left: 8, top: 0, height: 13 })) {
      assert.ok(Math.abs(place[side] - designedValue) <= 1,
        `${group.name} caption ${side}: ${place[side]}, designed ${designedValue}`);
    }
  }
});

test('the page holds no control beyond the designed ones', async () => {
  const shown = await page.locator('main').evaluate((form) =>
    form.querySelectorAll('button, fieldset, label, input, textarea').length);
  assert.equal(shown, designed.controls.length);
});

test('the fields hold "1" and the output area is empty', async () => {
  for (const control of designed.controls.filter((c) => c.class == 'TEdit' || c.class == 'TMemo')) {
    assert.equal(await locateControl(page, control).inputValue(), control.text, control.name);
  }
});

test('the form is 603 by 131, centred in the page, and keeps its size when the page changes', async () => {
  for (const viewport of [{ width: 800, height: 300 }, { width: 1280, height: 720 }]) {
    await page.setViewportSize(viewport);
    const box = await page.locator('main').boundingBox();
    assert.deepEqual([box.width, box.height], [603, 131]);
    assert.ok(Math.abs(box.x - (viewport.width - 603) / 2) <= 1, `left ${box.x}`);
    assert.ok(Math.abs(box.y - (viewport.height - 131) / 2) <= 1, `top ${box.y}`);
  }
  // A page lower than the form, and just as wide, shows it from its top left corner, the rest
  // within scrolling; a narrower one stacks the form (small_screens.test.mjs).
  await page.setViewportSize({ width: 603, height: 100 });
  const box = await page.locator('main').boundingBox();
  assert.deepEqual([box.x, box.y, box.width, box.height], [0, 0, 603, 131]);
});

test('Calculate has the focus when the page opens', async () => {
  const focused = await page.evaluate(() => document.activeElement.textContent);
  assert.equal(focused, caption('Button1'));
});

test('the page is German and titled as the window', async () => {
  assert.equal(await page.locator('html').getAttribute('lang'), 'de');
  assert.equal(await page.title(), formCaption);
});

test('the form is set in Tahoma when the site ships it, 11 pixels high', async () => {
  const font = await page.locator('main').evaluate((form) => {
    // Firefox quotes the family, in the computed font and in a FontFace alike.
    const unquoted = (text) => text.replaceAll('"', '');
    return {
      style: unquoted(getComputedStyle(form).font),
      tahoma: [...document.fonts].some((f) => unquoted(f.family) == 'Tahoma' &&
        f.status == 'loaded'),
    };
  });
  assert.match(font.style, /^11px Tahoma, sans-serif$/);
  if (existsSync(join(siteFolder, 'tahoma.woff2'))) assert.ok(font.tahoma, 'Tahoma is not loaded');
});

test('a field holding a character the font lacks is set in the sans font, until it holds none',
  async (t) => {
    if (!existsSync(join(siteFolder, 'tahoma.woff2'))) {
      t.skip('the site ships no font: the page is set in the sans font throughout');
      return;
    }
    const familyOf = (name) => field(page, name).evaluate((e) =>
      getComputedStyle(e).fontFamily.replaceAll('"', ''));
    await fill(page, { Edit1: '1‹2' });
    assert.equal(await familyOf('Edit1'), 'sans-serif');
    await fill(page, { Edit1: '12' });
    assert.equal(await familyOf('Edit1'), 'Tahoma, sans-serif');
    await field(page, 'Edit2').selectText();
    await page.keyboard.type('жa');
    assert.equal(await familyOf('Edit2'), 'sans-serif');
    await page.keyboard.press('Home');
    await page.keyboard.press('Delete');
    assert.equal(await familyOf('Edit2'), 'Tahoma, sans-serif');
    await fill(page, { Edit1: '1', Edit2: '1' });
  });

// A label's caption wider than its box runs out on its left (below), so it may stand left of
// its room by what it is wider than its box; its width must fit the room all the same.
test('each caption, as the browser sets it in Tahoma, fits the room the layout gives it',
  async (t) => {
    if (!existsSync(join(siteFolder, 'tahoma.woff2'))) {
      t.skip('the site ships no font: the page is set in the sans font throughout');
      return;
    }
    const captioned = designed.controls.filter((c) => c.class != 'TEdit' && c.class != 'TMemo');
    const places = await page.evaluate((controls) => controls.map(({ name }) => {
      const element = document.getElementById(name);
      const caption = element.localName == 'fieldset' ? element.querySelector('legend') : element;
      const text = document.createRange();
      text.selectNodeContents(caption);
      const own = text.getBoundingClientRect();
      const parent = element.parentElement.getBoundingClientRect();
      return { name, width: own.width, right: own.right - parent.left };
    }), captioned);
    for (const control of captioned) {
      const place = places.find((p) => p.name == control.name);
      const room = control.captionRoomRight - control.captionRoomLeft;
      assert.ok(place.width <= room + 0.5,
        `${control.name}'s caption is ${place.width} px wide, its room ${room} px`);
      assert.ok(place.right <= control.captionRoomRight + 0.5,
        `${control.name}'s caption ends at ${place.right}, its room at ${control.captionRoomRight}`);
    }
  });

test('a caption set wider than its box runs out on its left, never under the next control', async () => {
  // As where the browser sets Tahoma in whole-pixel advances, which makes Label1's caption 66 px.
  // A rule added through the style sheet's object model, which the page's policy allows, unlike
  // a new style element.
  const wider = await page.evaluate(() => document.styleSheets[0]
    .insertRule('main label { letter-spacing: 1px }', document.styleSheets[0].cssRules.length));
  const overruns = await page.locator('main label').evaluateAll((labels) => labels.map((label) => {
    const text = document.createRange();
    text.selectNodeContents(label);
    return { caption: label.textContent, right: text.getBoundingClientRect().right,
      boxRight: label.getBoundingClientRect().right };
  }).filter(({ right, boxRight }) => right > boxRight + 0.5));
  await page.evaluate((index) => document.styleSheets[0].deleteRule(index), wider);
  assert.deepEqual(overruns, []);
});

test('the page\'s HTML and style alone show every control at its place, before any script',
  async () => {
  // The site's page without its scripts, as a browser shows it before it has run them.
  const scriptless = mkdtempSync(join(tmpdir(), 'tamvelo-scriptless-'));
  cpSync(siteFolder, scriptless, { recursive: true });
  const html = readFileSync(join(scriptless, 'tamvelo.html'), 'utf8');
  writeFileSync(join(scriptless, 'tamvelo.html'), html.replace(/<script>[^]*?<\/script>/g, ''));
  const bareServer = await serve(scriptless);
  const context = await browser.newContext({ serviceWorkers: 'block' });
  try {
    const bare = await context.newPage();
    await bare.goto(bareServer.url);
    const places = await bare.evaluate((controls) => controls.map(({ name }) => {
      const element = document.getElementById(name);
      if (!element) return { name };
      const own = element.getBoundingClientRect();
      const parent = element.parentElement.getBoundingClientRect();
      return { name, left: own.left - parent.left, top: own.top - parent.top, width: own.width,
        height: own.height, text: element.localName == 'fieldset'
          ? element.querySelector('legend').textContent : element.textContent || element.value };
    }), designed.controls);
    for (const control of designed.controls) {
      const place = places.find((p) => p.name == control.name);
      assert.equal(place.text, control.text, `${control.name}'s text`);
      for (const side of ['left', 'top', 'width', 'height']) {
        assert.ok(Math.abs(place[side] - control[side]) <= 1,
          `${control.name} ${side}: ${place[side]}, designed ${control[side]}`);
      }
    }
  } finally {
    await context.close();
    await bareServer.close();
    rmSync(scriptless, { recursive: true, force: true });
  }
});

// The contrast ratio of two colours as CSS gives them ("rgb(…)" or "rgba(…)"), the first laid
// over the second where it is translucent.
function contrast(colour, under) {
  const channels = (text) => text.match(/[\d.]+/g).map(Number);
  const [r, g, b, alpha = 1] = channels(colour);
  const base = channels(under);
  const shown = [r, g, b].map((value, i) => value * alpha + base[i] * (1 - alpha));
  const luminance = (rgb) => rgb.map((value) => {
    const c = value / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  }).reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
  const [light, dark] = [luminance(shown), luminance(base.slice(0, 3))].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

// What shows a field, and where the focus is, stands out from the panel around it by 3:1 at
// least: each field's border, and each control's focus ring, a line 2 px wide at least.
// A page of its own, in a window of its own that has the focus: WebKit's window gives up the
// focus for good to each window opened beside it.
test('field borders and the focus ring stand out from the panel by 3:1', async () => {
  const { page: own, context } = await openForm(browser, server.url);
  try {
    const panel = await own.locator('main').evaluate((form) =>
      getComputedStyle(form).backgroundColor);
    const borders = await own.locator('main input, main textarea').evaluateAll((fields) =>
      fields.map((f) => ({
        name: f.id, background: getComputedStyle(f).backgroundColor,
        colours: ['Top', 'Right', 'Bottom', 'Left'].map((side) =>
          getComputedStyle(f)[`border${side}Color`]),
      })));
    for (const { name, colours, background } of borders) {
      for (const colour of colours) {
        for (const [around, against] of [['the panel', panel], ['the field', background]]) {
          const ratio = contrast(colour, against);
          assert.ok(ratio >= 3,
            `${name}'s border ${colour} against ${around} ${against}: ${ratio.toFixed(2)}:1`);
        }
      }
    }
    // Each control as the keyboard reaches it, the focus ring's colour and width then.
    for (let i = 0; i < designed.tabChain.length; ++i) {
      const name = await focusAfter(own, 'Tab');
      const ring = await own.evaluate(() => {
        const style = getComputedStyle(document.activeElement);
        return { style: style.outlineStyle, width: parseFloat(style.outlineWidth),
          colour: style.outlineColor };
      });
      assert.notEqual(ring.style, 'none', `${name} shows no focus ring`);
      assert.ok(ring.width >= 2, `${name}'s focus ring is ${ring.width} px wide`);
      const ratio = contrast(ring.colour, panel);
      assert.ok(ratio >= 3,
        `${name}'s focus ring ${ring.colour} against the panel ${panel}: ${ratio.toFixed(2)}:1`);
    }
  } finally {
    await context.close();
  }
});
