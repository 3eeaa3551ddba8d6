// What the page tests and the web benchmark share: the built site served on 127.0.0.1 by Node,
// one of three engines driven through playwright's Page API, and the form opened in it. The engine
// is TAMVELO_WEB_ENGINE: chromium (the default) and firefox headless through playwright-core, or
// webkit through Debian's WebKitWebDriver (./webkit.mjs).
import { createServer } from 'node:http';
import { accessSync, constants, readFileSync } from 'node:fs';
import { delimiter, extname, join, resolve } from 'node:path';
import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach } from 'node:test';
import { chromium, firefox } from 'playwright-core';
import { waitLimit, waitUntil } from './wait.mjs';
import { launchWebKit } from './webkit.mjs';

export { waitUntil } from './wait.mjs';

export const engine = process.env.TAMVELO_WEB_ENGINE ?? 'chromium';

// The web build's folder, given by the test's registration; `build/web` for a run by hand.
export const buildFolder = resolve(process.env.TAMVELO_WEB_BUILD ?? 'build/web');
export const siteFolder = join(buildFolder, 'site');
export const oneFilePage = join(buildFolder, 'tamvelo.html');

export const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
};

// The file of `folder` that a request for `path` asks for, "/" giving tamvelo.html as a web server
// gives a folder's index: { file, body }, or undefined for none or one outside the folder.
export function siteFile(folder, path) {
  const file = join(folder, path.endsWith('/') ? 'tamvelo.html' : decodeURIComponent(path));
  if (!file.startsWith(folder)) return undefined;
  try {
    return { file, body: readFileSync(file) };
  } catch {
    return undefined;
  }
}

// Serves `folder` on 127.0.0.1 on a free port; "/" is tamvelo.html, as a web server gives a
// folder's index. `headers` go with every answer. `close()` ends every open connection too, so
// the server is really gone.
export async function serve(folder = siteFolder, { headers = {} } = {}) {
  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://127.0.0.1').pathname;
    const found = siteFile(folder, path);
    if (!found) {
      response.writeHead(404).end();
      return;
    }
    const { file, body } = found;
    response.writeHead(200, {
      'Content-Type': contentTypes[extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
      ...headers,
    });
    response.end(body);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => {
      server.closeAllConnections();
      server.close(done);
    }),
  };
}

// The program's path, found as a shell finds it.
function onPath(program) {
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    const candidate = join(folder, program);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error(`no ${program} on PATH; scripts/install-deps installs Debian's`);
}

// Debian's chromium, headless, without the background traffic a first start would make; Debian's
// Firefox ESR through WebDriver BiDi, as playwright drives a stock Firefox. Playwright's BiDi driver
// disregards a context's javaScriptEnabled, hasTouch and isMobile, so there what they stand for is
// set for the whole browser: `scripts: false` runs no page's scripts, `touch: true` is a phone's
// browser, its pointer a touch screen and the page's viewport meta honoured. Elsewhere those
// context options do it. Firefox takes `prefs`, its own preferences, as a person sets them.
// `backForwardCache` keeps pages left for Back and Forward: playwright turns Chromium's off, and
// Firefox keeps its own on, unless told.
const engines = {
  chromium: {
    type: chromium,
    options: ({ backForwardCache = false } = {}) => ({
      executablePath: onPath('chromium'),
      headless: true,
      args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--no-first-run'],
      ...(backForwardCache && { ignoreDefaultArgs: ['--disable-back-forward-cache'] }),
    }),
  },
  firefox: {
    type: firefox,
    options: ({ scripts = true, touch = false, backForwardCache = true, prefs = {} } = {}) => ({
      channel: 'moz-firefox', executablePath: onPath('firefox-esr'), headless: true,
      firefoxUserPrefs: {
        ...(!scripts && { 'javascript.enabled': false }),
        // A coarse pointer that cannot hover.
        ...(touch && { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1,
          'dom.meta-viewport.enabled': true }),
        ...(!backForwardCache && { 'browser.sessionhistory.max_total_viewers': 0 }),
        ...prefs,
      },
    }),
  },
};

// `waitsForLoad: false` is for pages whose load never ends: playwright's engines never hold a
// command back for a load, WebKit's driver does unless told (./webkit.mjs).
export const launchBrowser = (settings) => engine == 'webkit' ? launchWebKit(settings) :
  engines[engine].type.launch(engines[engine].options(settings));

// The browser with a profile of its own in `folder`, as a person's browser has, where a page can
// be installed as an app; the contexts of launchBrowser() are private windows.
export function launchWithProfile(folder) {
  if (engine == 'webkit') throw new Error(cannot('profile'));
  return engines[engine].type.launchPersistentContext(folder, engines[engine].options());
}

// What an engine's driver cannot do, with the reason a test prints when it skips that check.
const limits = {
  chromium: {},
  firefox: {
    cdp: 'Firefox speaks no Chrome DevTools Protocol: no accessibility tree, no installability',
    nulInPaste: 'Firefox drops a NUL from text on its clipboard; the page is never handed one',
    tap: 'playwright\'s BiDi driver sends nothing for a tap; the field is focused instead',
  },
  webkit: {
    cdp: 'WebKitWebDriver speaks no Chrome DevTools Protocol: no accessibility tree, no installability',
    megabyteField: 'WebKit cuts the text of a single-line field to 524288 characters',
    initScript: 'classic WebDriver runs no script of its own before the page\'s',
    profile: 'WebKitWebDriver starts MiniBrowser with no profile folder of our choosing',
    requests: 'classic WebDriver reports no requests a page makes',
    touch: 'WebKitWebDriver drives a desktop MiniBrowser window, with no touch screen',
    undo: 'MiniBrowser under WebKitWebDriver keeps no undo history: Ctrl+Z undoes not even typing',
  },
};

// The reason this engine cannot make a check that needs `ability`, or undefined.
export const cannot = (ability) => limits[engine][ability];

// Skips test `t` with the reason printed where the engine cannot make the check; true if skipped.
export function skippedWithout(t, ability) {
  const reason = cannot(ability);
  if (reason) t.skip(`${engine}: ${reason}`);
  return Boolean(reason);
}

// Every page error and console error of the pages watched fails the test it happens in; a test
// that makes one happen on purpose names it by a pattern in `expected`. WebKit's pages report
// them when asked, and only from after the load (./webkit.mjs).
const watchedPages = [];

export function watchPageErrors(page, expected = []) {
  const watched = { page, expected, errors: [], checked: 0 };
  page.on('pageerror', (error) => watched.errors.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() == 'error') {
      watched.errors.push(`console error: ${message.text()} (${message.location().url})`);
    }
  });
  watchedPages.push(watched);
  return watched.errors;
}

async function unexpectedErrors() {
  const found = [];
  for (const watched of watchedPages) {
    await watched.page.collectReportedErrors?.();
    const fresh = watched.errors.slice(watched.checked);
    watched.checked = watched.errors.length;
    found.push(...fresh.filter((text) => !watched.expected.some((pattern) => pattern.test(text))));
  }
  return found;
}

// Only under the test runner: the benchmark and the screenshot share this module and run no tests.
if (process.env.NODE_TEST_CONTEXT) {
  afterEach(async () => assert.deepEqual(await unexpectedErrors(), [], 'errors on the page'));
}

// Waits until the module has started the form, which the page's HTML holds inert until then, and
// its first control has the focus.
export async function waitForForm(page) {
  await page.locator('main:not([inert])').waitFor();
  // The focus comes with the page's next frame; `:focus` would not tell, as it matches nothing in
  // a window that is not the active one.
  await waitUntil('a control of the started form to take the focus',
    () => page.evaluate(() => document.activeElement != document.body));
}

// A new page at `url`, once waitForForm() holds: `expectedErrors` as watchPageErrors(),
// `beforeLoad(page)` for what must listen from the start.
export async function openForm(browser, url, contextOptions = {},
  { expectedErrors = [], beforeLoad } = {}) {
  const context = await browser.newContext({ locale: 'de-DE', ...contextOptions });
  const page = await context.newPage();
  page.setDefaultTimeout(waitLimit);
  const errors = watchPageErrors(page, expectedErrors);
  await beforeLoad?.(page);
  await page.goto(url);
  await waitForForm(page);
  return { page, context, errors };
}

// The hooks of a suite whose tests each start on a newly opened form, with one server and one
// browser for the whole file: `onOpen` receives each test's { page, context, errors }. The
// returned object holds the server while it runs.
export function newFormForEachTest(onOpen) {
  const suite = {};
  before(async () => {
    suite.server = await serve();
    suite.browser = await launchBrowser();
  });
  beforeEach(async () => {
    onOpen(await openForm(suite.browser, suite.server.url));
  });
  after(async () => {
    await suite.browser?.close();
    await suite.server?.close();
  });
  return suite;
}

// The window as designed, written out by tests/support/designed_layout.h.
export const designed = JSON.parse(readFileSync(process.env.TAMVELO_DESIGNED_LAYOUT ??
  join(buildFolder, 'tests/web/designed_layout.json'), 'utf8'));

export const designedControl = (name) => designed.controls.find((c) => c.name == name);

// The pastes and the conversion errors every front end handles alike, and the texts the program
// shows, written out by tests/front_end_cases_json.cpp from the tables the window tests read and
// the program's own constants.
export const frontEndCases = JSON.parse(readFileSync(process.env.TAMVELO_FRONT_END_CASES ??
  join(buildFolder, 'tests/front_end_cases.json'), 'utf8'));

const controlTexts = Object.fromEntries(frontEndCases.controls.map((c) => [c.name, c]));
// A control's caption and the name a screen reader speaks for it, by the control's name.
export const caption = (name) => controlTexts[name].text;
export const accessibleName = (name) => controlTexts[name].accessibleName;
export const { failureLine, formCaption, programTitle, longestShownReport } = frontEndCases;
// The report of a field's text that does not convert.
export const reportOf = (text) => frontEndCases.reportBefore + text + frontEndCases.reportAfter;

// A control found as a person finds it: by its role and its name, a label by its caption.
export function locateControl(page, control) {
  switch (control.class) {
    case 'TButton': return page.getByRole('button', { name: control.text, exact: true });
    case 'TGroupBox': return page.getByRole('group', { name: control.text, exact: true });
    case 'TLabel': return page.getByText(control.text, { exact: true });
    default: return page.getByRole('textbox', { name: control.accessibleName, exact: true });
  }
}

// A coefficient field by its name in the layout ("Edit7"), found by its accessible name.
export const field = (page, name) => locateControl(page, designedControl(name));
export const output = (page) => locateControl(page, designedControl('_out'));
export const calculate = (page) => locateControl(page, designedControl('Button1'));
export const reset = (page) => locateControl(page, designedControl('Button2'));
export const errorBox = (page) => page.getByRole('dialog');

// The texts of the twelve fields, by name.
export async function fieldTexts(page) {
  const texts = {};
  for (const c of designed.controls.filter((c) => c.class == 'TEdit')) {
    texts[c.name] = await field(page, c.name).inputValue();
  }
  return texts;
}

// Fills fields by name: { Edit1: '1', ... }.
export async function fill(page, texts) {
  for (const [name, text] of Object.entries(texts)) await field(page, name).fill(text);
}

// The listing of the fields as the page opens with them.
export const allOnesListing = frontEndCases.allOnesListing.join('\n');

// x + y + z = 6, x + 2y + 3z = 14, 2x + y + z = 7, whose solution is (1/2/3), and its listing.
export const oneTwoThree =
  Object.fromEntries(frontEndCases.oneTwoThree.map(({ field, text }) => [field, text]));
export const solvedListing = frontEndCases.oneTwoThreeListing.join('\n');

// The name of the control that has the focus, by its place in the layout; the box's OK button
// and anything outside the form give "".
export const focusedControl = (page) => page.evaluate(() => document.activeElement?.id ?? '');

// A key or a click runs in the page after the driver has sent it, and a driver need not wait for
// that: what it changes is waited for.

// Waits until the field or text area `locator` holds `expected`, a text or a pattern.
export const waitForValue = (locator, expected) => waitUntil(
  `${locator} to hold ${expected instanceof RegExp ? expected : JSON.stringify(expected).slice(0, 160)}`,
  () => locator.inputValue(),
  { until: (value) => (expected instanceof RegExp ? expected.test(value) : value == expected) });

// Waits until the site's service worker is active. Its install fetches and checks every file of the
// site, in a process of the browser's own, which on a busy machine takes longer than a click's
// answer does.
export const waitForWorker = (page) => waitUntil("the site's service worker to be active",
  () => page.evaluate(() => navigator.serviceWorker.getRegistration()
    .then((registration) => Boolean(registration?.active))),
  { limit: 4 * waitLimit });

// Presses `key` and resolves to the name of the control that has the focus once the focus has
// left the one that had it, as focusedControl().
export async function focusAfter(page, key) {
  const before = await focusedControl(page);
  await page.keyboard.press(key);
  return waitUntil(`${key} to take the focus from "${before}"`, () => focusedControl(page),
    { until: (now) => now != before });
}

// Puts `text` on the clipboard as a person copies it: Ctrl+C in a scratch field beside the form,
// whose copy gives exactly `text`, line ends and all; every engine's clipboard takes that, and no
// engine needs a permission for it.
export async function putOnClipboard(page, text) {
  await page.evaluate((copied) => {
    const source = document.createElement('textarea');
    source.id = 'tamvelo-test-clipboard';
    source.value = 'x';
    source.addEventListener('copy', (event) => {
      event.clipboardData.setData('text/plain', copied);
      event.preventDefault();
      source.dataset.copied = 'yes';
    });
    document.body.append(source);
  }, text);
  await page.locator('#tamvelo-test-clipboard').selectText();
  await page.keyboard.press('Control+C');
  await waitUntil('Ctrl+C to copy from the scratch field', () => page.evaluate(() =>
    document.getElementById('tamvelo-test-clipboard').dataset.copied == 'yes'));
  await page.evaluate(() => document.getElementById('tamvelo-test-clipboard').remove());
}

// What the clipboard holds, pasted with Ctrl+V into a scratch text area beside the form.
export async function clipboardText(page) {
  await page.evaluate(() => {
    const target = document.createElement('textarea');
    target.id = 'tamvelo-test-clipboard';
    target.addEventListener('input', () => { target.dataset.pasted = 'yes'; });
    document.body.append(target);
  });
  const target = page.locator('#tamvelo-test-clipboard');
  await target.focus();
  await page.keyboard.press('Control+V');
  await waitUntil('Ctrl+V to paste into the scratch text area', () => page.evaluate(() =>
    document.getElementById('tamvelo-test-clipboard').dataset.pasted == 'yes'));
  const text = await target.inputValue();
  await page.evaluate(() => document.getElementById('tamvelo-test-clipboard').remove());
  return text;
}
