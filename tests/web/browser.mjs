// What the page tests and the web benchmark share: the built site served on 127.0.0.1 by Node,
// Debian's chromium headless driven through playwright-core, and the form opened in it.
import { createServer } from 'node:http';
import { accessSync, constants, readFileSync } from 'node:fs';
import { delimiter, extname, join, resolve } from 'node:path';
import { after, before, beforeEach } from 'node:test';
import { chromium } from 'playwright-core';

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
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
};

// Serves `folder` on 127.0.0.1 on a free port; "/" is tamvelo.html, as a web server gives a
// folder's index. `close()` ends every open connection too, so the server is really gone.
export async function serve(folder = siteFolder) {
  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://127.0.0.1').pathname;
    const file = join(folder, path.endsWith('/') ? 'tamvelo.html' : decodeURIComponent(path));
    let body;
    try {
      if (!file.startsWith(folder)) throw new Error('outside the site');
      body = readFileSync(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': contentTypes[extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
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

function chromiumOnPath() {
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    const candidate = join(folder, 'chromium');
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error('no chromium on PATH; scripts/install-deps installs Debian\'s');
}

// Debian's chromium, headless, without the background traffic a first start would make.
const browserOptions = () => ({
  executablePath: chromiumOnPath(),
  headless: true,
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run'],
});

export const launchBrowser = () => chromium.launch(browserOptions());

// The browser with a profile of its own in `folder`, as a person's browser has, where a page can
// be installed as an app; the contexts of launchBrowser() are private windows.
export const launchWithProfile = (folder) =>
  chromium.launchPersistentContext(folder, browserOptions());

// A new page at `url`, once the module has made the form.
export async function openForm(browser, url, contextOptions = {}) {
  const context = await browser.newContext({ locale: 'de-DE', ...contextOptions });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(url);
  await page.getByRole('button', { name: 'Ausrechnen' }).waitFor();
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
    const opened = await openForm(suite.browser, suite.server.url);
    opened.page.setDefaultTimeout(3000);
    onOpen(opened);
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
export const errorBox = (page) => page.getByRole('alertdialog');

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

export const allOnesListing =
  'I:1x + 1y + 1z = 1\nII:1x + 1y + 1z = 1\nIII:1x + 1y + 1z = 1\nFehler beim berechnen';

// x + y + z = 6, x + 2y + 3z = 14, 2x + y + z = 7, whose solution is (1/2/3).
export const oneTwoThree = {
  Edit1: '1', Edit2: '1', Edit3: '1', Edit10: '6', Edit6: '1', Edit5: '2', Edit4: '3',
  Edit11: '14', Edit9: '2', Edit8: '1', Edit7: '1', Edit12: '7',
};

// The name of the control that has the focus, by its place in the layout; the box's OK button
// and anything outside the form give "".
export const focusedControl = (page) => page.evaluate(() => document.activeElement?.id ?? '');
