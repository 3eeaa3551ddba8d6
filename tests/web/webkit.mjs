// WebKitGTK for the page tests: Debian's WebKitWebDriver drives MiniBrowser through classic
// WebDriver (selenium-webdriver's client), and this module gives the part of playwright's Browser,
// Context, Page and Locator API that the tests use on top of it. MiniBrowser has no headless mode,
// so each browser runs on a private Xvfb, and each context is a WebDriver session of its own on a
// session bus of its own, as WebKitWebDriver holds one session at a time. Keys and clicks are
// WebDriver actions, which the browser takes as a person's input.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Builder, Key } from 'selenium-webdriver';
import { sleep, waitLimit, waitUntil, withinLimit } from './wait.mjs';

// Starts a private Xvfb, which picks a free display itself; resolves to its display and process.
function startXvfb() {
  const xvfb = spawnGroup('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten',
    'tcp', '-auth', '/dev/null', '-noreset'], process.env);
  return new Promise((started, failed) => {
    xvfb.stdio[3].once('data', (display) => started({ display: `:${String(display).trim()}`, xvfb }));
    xvfb.once('exit', () => failed(new Error(`Xvfb did not start:\n${xvfb.log}`)));
  });
}

function freePort() {
  const server = createServer();
  return new Promise((done) => server.listen(0, '127.0.0.1', () => {
    const { port } = server.address();
    server.close(() => done(port));
  }));
}

// Every process group started here, ended when Node exits however the run ends.
const startedGroups = new Set();
process.on('exit', () => {
  for (const pid of startedGroups) endGroup(pid);
});

function endGroup(pid) {
  try {
    process.kill(-pid, 'SIGKILL');
  } catch {
    // already gone
  }
  startedGroups.delete(pid);
}

// `command` in a process group of its own, so that ending it ends all it started too: the
// session bus's services, MiniBrowser and its web processes.
function spawnGroup(command, args, env) {
  const child = spawn(command, args, { env, detached: true, stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  startedGroups.add(child.pid);
  child.log = '';
  child.stderr.on('data', (chunk) => { child.log += chunk; });
  child.ended = new Promise((done) => child.once('exit', done));
  child.end = async () => {
    endGroup(child.pid);
    await child.ended;
  };
  return child;
}

// A session bus of its own that starts no services: left to start them, it would start
// portals and accessibility buses that outlive the run and mount folders into the home folder.
const sessionBusConfig = `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=TMPDIR</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
`;

// Resolves to the bus's address and process.
function startSessionBus(folder, env) {
  const config = join(folder, 'session-bus.conf');
  writeFileSync(config, sessionBusConfig.replace('TMPDIR', folder));
  const bus = spawnGroup('dbus-daemon', [`--config-file=${config}`, '--nofork', '--nopidfile',
    '--print-address=3'], env);
  return new Promise((started, failed) => {
    bus.stdio[3].once('data', (address) => started({ address: String(address).trim(), bus }));
    bus.once('exit', () => failed(new Error(`dbus-daemon did not start:\n${bus.log}`)));
  });
}

// MiniBrowser's toolbar shrunk to nothing, so that its window can be as narrow as a phone's.
const browserChrome = '* { font-size: 1px; min-width: 0; min-height: 0; padding: 0; margin: 0; }\n';

// The MiniBrowser that the running WebKitWebDriver starts, as its program names it: a session that
// gives MiniBrowser arguments must name the program too.
function defaultBrowser(driver) {
  return readFileSync(`/proc/${driver.pid}/exe`, 'latin1').match(/[^\0]*\/MiniBrowser(?=\0)/)[0];
}

// WebKitWebDriver on a free port, on its own session bus, and a session of MiniBrowser in it. Its
// home, cache, data and runtime folders are a new folder's, removed with the session, so that
// runs share nothing and write nothing into the home folder of whoever runs them, root included.
async function startSession(display, browserArgs, pageLoadStrategy) {
  const folder = mkdtempSync(join(tmpdir(), 'tamvelo-webkit-'));
  const env = {
    ...process.env, DISPLAY: display, HOME: folder, XDG_CACHE_HOME: join(folder, 'cache'),
    XDG_CONFIG_HOME: join(folder, 'config'), XDG_DATA_HOME: join(folder, 'data'),
    XDG_RUNTIME_DIR: folder, NO_AT_BRIDGE: '1', GTK_A11Y: 'none',
  };
  mkdirSync(join(folder, 'config', 'gtk-3.0'), { recursive: true });
  writeFileSync(join(folder, 'config', 'gtk-3.0', 'gtk.css'), browserChrome);
  const { address, bus } = await startSessionBus(folder, env);
  const port = await freePort();
  const driver = spawnGroup('WebKitWebDriver', [`--port=${port}`],
    { ...env, DBUS_SESSION_BUS_ADDRESS: address });
  const url = `http://127.0.0.1:${port}`;
  for (let tries = 0; ; ++tries) {
    try {
      if ((await fetch(`${url}/status`)).ok) break;
    } catch {
      if (tries == 300 || driver.exitCode != null) {
        await Promise.all([driver.end(), bus.end()]);
        rmSync(folder, { recursive: true, force: true });
        throw new Error(`WebKitWebDriver did not start:\n${driver.log}`);
      }
      await sleep(50);
    }
  }
  // MiniBrowser given arguments is named too, and then runs under automation only when told.
  const capabilities = { browserName: 'MiniBrowser', pageLoadStrategy, ...browserArgs.length && {
    'webkitgtk:browserOptions':
      { binary: defaultBrowser(driver), args: ['--automation', ...browserArgs] },
  } };
  const session = await withinLimit('WebKitWebDriver to start MiniBrowser',
    new Builder().usingServer(url).withCapabilities(capabilities).build());
  // A load or a script that never ends fails within the limit, not at WebDriver's five minutes.
  await session.manage().setTimeouts({ pageLoad: waitLimit, script: waitLimit });
  const stop = async () => {
    await Promise.race([session.quit().catch(() => {}), sleep(5000)]);
    await Promise.all([driver.end(), bus.end()]);
    rmSync(folder, { recursive: true, force: true });
  };
  return { session, stop };
}

// Finds elements as playwright's locators do, run in the page: each step narrows the elements
// found so far to those under them matching a CSS selector, a role and accessible name, a text,
// or the n-th of them. The name is computed the way the page names its controls: aria-labelledby,
// aria-label, a fieldset's legend, a field's label, or a button's or heading's own text.
function findInPage(steps) {
  const normalized = (text) => text.replace(/\s+/g, ' ').trim();
  const matchesText = (text, wanted, exact) => {
    if (wanted.source != null) return new RegExp(wanted.source, wanted.flags).test(text);
    return exact ? text == normalized(wanted) : text.toLowerCase().includes(normalized(wanted).toLowerCase());
  };
  const implicitRoles = {
    button: 'button', fieldset: 'group', textarea: 'textbox', p: 'paragraph', dialog: 'dialog',
    main: 'main', h1: 'heading', h2: 'heading', h3: 'heading', h4: 'heading', h5: 'heading',
    h6: 'heading', a: 'link',
  };
  const roleOf = (e) => e.getAttribute('role') ?? (e.localName == 'input' &&
    ['text', 'search', 'tel', 'url', 'email'].includes(e.type) ? 'textbox' : implicitRoles[e.localName]);
  const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility != 'hidden' &&
    !e.closest('[aria-hidden=true]');
  const nameOf = (e) => {
    const labelledBy = e.getAttribute('aria-labelledby');
    if (labelledBy) {
      return labelledBy.split(/\s+/).map((id) => document.getElementById(id)?.textContent ?? '').join(' ');
    }
    if (e.hasAttribute('aria-label')) return e.getAttribute('aria-label');
    if (e.localName == 'fieldset') return e.querySelector(':scope > legend')?.textContent ?? '';
    if (e.labels?.length) return [...e.labels].map((label) => label.textContent).join(' ');
    if (['button', 'heading', 'link'].includes(roleOf(e))) return e.textContent;
    return e.getAttribute('title') ?? '';
  };
  const matches = (e, step) => {
    if (step.kind == 'css') return true;
    if (step.kind == 'text') {
      if (['script', 'style', 'head', 'title'].includes(e.localName)) return false;
      const own = (n) => matchesText(normalized(n.textContent), step.text, step.exact);
      return own(e) && ![...e.children].some(own);
    }
    return roleOf(e) == step.role && shown(e) &&
      (step.name == null || matchesText(normalized(nameOf(e)), step.name, step.exact));
  };
  let found = [document];
  for (const step of steps) {
    if (step.kind == 'nth') {
      found = found[step.index] ? [found[step.index]] : [];
      continue;
    }
    const next = [];
    for (const root of found) {
      for (const e of root.querySelectorAll(step.kind == 'css' ? step.selector : '*')) {
        if (!next.includes(e) && matches(e, step)) next.push(e);
      }
    }
    found = next;
  }
  return found;
}

// Records the page's errors and console errors for collectReportedErrors(); WebDriver classic
// reports neither. Put in after each load, so what happens during a load goes unseen.
function recordErrorsInPage() {
  if (window.tamveloReportedErrors) return;
  const reported = window.tamveloReportedErrors = [];
  addEventListener('error', (event) => reported.push({ type: 'pageerror', text: event.message }));
  addEventListener('unhandledrejection', (event) =>
    reported.push({ type: 'pageerror', text: String(event.reason) }));
  const consoleError = console.error;
  console.error = (...parts) => {
    reported.push({ type: 'console', text: parts.join(' '), url: location.href });
    consoleError.apply(console, parts);
  };
}

const keyNames = {
  Control: Key.CONTROL, Shift: Key.SHIFT, Alt: Key.ALT, Meta: Key.META, Enter: Key.ENTER,
  Tab: Key.TAB, Escape: Key.ESCAPE, Space: ' ', Backspace: Key.BACK_SPACE, Delete: Key.DELETE,
  End: Key.END, Home: Key.HOME, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
  ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN,
  Insert: Key.INSERT,
};

// A playwright key name such as "Control+C" as WebDriver keys, a letter with a modifier as the
// lower-case key that the browser's shortcuts know.
function keysOf(combination) {
  const parts = combination.split(/\+(?!$)/);
  return parts.map((part) => keyNames[part] ??
    (parts.length > 1 && part.length == 1 ? part.toLowerCase() : part));
}

class Locator {
  constructor(page, steps) {
    this.page = page;
    this.steps = steps;
  }

  locator(selector) { return new Locator(this.page, [...this.steps, { kind: 'css', selector }]); }

  getByRole(role, { name, exact = false } = {}) {
    const wanted = name instanceof RegExp ? { source: name.source, flags: name.flags } : name;
    return new Locator(this.page, [...this.steps, { kind: 'role', role, name: wanted, exact }]);
  }

  getByText(text, { exact = false } = {}) {
    const wanted = text instanceof RegExp ? { source: text.source, flags: text.flags } : text;
    return new Locator(this.page, [...this.steps, { kind: 'text', text: wanted, exact }]);
  }

  nth(index) { return new Locator(this.page, [...this.steps, { kind: 'nth', index }]); }

  toString() { return `the element found by ${JSON.stringify(this.steps)}`; }

  elements() {
    return this.page.script(`return (${findInPage})(arguments[0]);`, this.steps);
  }

  async count() { return (await this.elements()).length; }

  evaluateAll(fn, arg) {
    return this.page.script(`return (${fn})((${findInPage})(arguments[0]), arguments[1]);`,
      this.steps, arg);
  }

  async all() {
    return Array.from({ length: await this.count() }, (_, index) => this.nth(index));
  }

  // The one element found, once `ready` holds for it, as playwright's actions wait.
  async element(timeout = this.page.timeout, ready = 'return true;') {
    const deadline = Date.now() + timeout;
    let state = 'not found';
    for (;;) {
      const found = await this.elements();
      if (found.length > 1) throw new Error(`${found.length} elements for ${JSON.stringify(this.steps)}`);
      if (found.length == 1) {
        if (await this.page.script(`const e = arguments[0]; ${ready}`, found[0])) return found[0];
        state = 'not ready';
      }
      if (Date.now() > deadline) {
        throw new Error(`timed out after ${timeout} ms: ${state}: ${JSON.stringify(this.steps)}`);
      }
      await sleep(50);
    }
  }

  async waitFor({ state = 'visible', timeout = this.page.timeout } = {}) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const found = await this.elements();
      const visible = found.length == 1 && await this.page.script(
        'return arguments[0].getClientRects().length > 0;', found[0]);
      if ({ attached: found.length > 0, detached: found.length == 0, visible,
        hidden: !visible }[state]) return;
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${state}: ${JSON.stringify(this.steps)}`);
      await sleep(50);
    }
  }

  // A click where a person would click: the element's middle, once it is there, enabled and not
  // covered by something else (a modal box's backdrop, say).
  async click({ timeout } = {}) {
    const element = await this.element(timeout, `
      e.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      const box = e.getBoundingClientRect();
      const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      return box.width > 0 && !e.disabled && (e == hit || e.contains(hit));`);
    await this.page.session.actions().move({ origin: element }).press().release().perform();
  }

  async evaluate(fn, arg) {
    return this.page.script(`return (${fn})(arguments[0], arguments[1]);`, await this.element(), arg);
  }

  async fill(text) {
    await this.page.script(`const e = arguments[0]; e.focus(); e.select();
      document.execCommand(arguments[1] ? 'insertText' : 'delete', false, arguments[1]);`,
    await this.element(undefined, 'return e.getClientRects().length > 0;'), text);
  }

  async focus() { await this.evaluate((e) => e.focus()); }
  async selectText() { await this.evaluate((e) => { e.focus(); e.select(); }); }
  inputValue() { return this.evaluate((e) => e.value); }
  textContent() { return this.evaluate((e) => e.textContent); }
  innerText() { return this.evaluate((e) => e.innerText); }
  getAttribute(name) { return this.evaluate((e, attribute) => e.getAttribute(attribute), name); }

  boundingBox() {
    return this.evaluate((e) => {
      const { x, y, width, height } = e.getBoundingClientRect();
      return { x, y, width, height };
    });
  }

  async press(key) {
    await this.focus();
    await this.page.keyboard.press(key);
  }

  async pressSequentially(text) {
    await this.focus();
    await this.page.keyboard.type(text);
  }
}

class Page extends Locator {
  constructor(context, session) {
    super(null, []);
    this.page = this;
    this.pageContext = context;
    this.session = session;
    this.timeout = waitLimit;
    this.listeners = { pageerror: [], console: [] };
    this.keyboard = {
      press: async (combination) => {
        const keys = keysOf(combination);
        let actions = session.actions();
        for (const key of keys) actions = actions.keyDown(key);
        for (const key of keys.reverse()) actions = actions.keyUp(key);
        await actions.perform();
      },
      type: (text) => session.actions().sendKeys(text).perform(),
    };
    // Asked by Node, as playwright's APIRequestContext asks outside the browser.
    this.request = {
      get: async (url) => {
        const response = await fetch(url);
        const body = await response.arrayBuffer();
        return {
          status: () => response.status,
          json: () => JSON.parse(Buffer.from(body).toString('utf8')),
        };
      },
    };
  }

  async script(source, ...args) { return this.session.executeScript(source, ...args); }

  context() { return this.pageContext; }
  setDefaultTimeout(timeout) { this.timeout = timeout; }

  on(event, listener) {
    if (!this.listeners[event]) throw new Error(`WebKit's page reports no "${event}" events`);
    this.listeners[event].push(listener);
  }

  // Hands the errors recorded in the page since the last call to the 'pageerror' and 'console'
  // listeners.
  async collectReportedErrors() {
    if (this.pageContext.closed) return;
    const reported = await this.script(
      'return (window.tamveloReportedErrors ?? []).splice(0);').catch(() => []);
    for (const { type, text, url } of reported) {
      for (const listener of this.listeners[type]) {
        listener(type == 'console' ? { type: () => 'error', text: () => text, location: () => ({ url }) } :
          { message: text });
      }
    }
  }

  async goto(url) {
    await this.session.get(url);
    await this.script(`(${recordErrorsInPage})();`);
  }

  async reload() {
    await this.collectReportedErrors();
    await this.session.navigate().refresh();
    await this.script(`(${recordErrorsInPage})();`);
  }

  title() { return this.session.getTitle(); }

  evaluate(fn, arg) {
    return this.script(typeof fn == 'string' ? `return ${fn};` : `return (${fn})(arguments[0]);`, arg);
  }

  // Sizes the window so that the page inside it gets `width` by `height`, whatever MiniBrowser's
  // own toolbar takes. The toolbar can take its height only after the window has been sized, when
  // the page had the whole window: each look corrects the window by what the page still misses,
  // until the page is as wanted below a toolbar in place.
  async setViewportSize({ width, height }) {
    const window = this.session.manage().window();
    await window.setRect({ width, height });
    await waitUntil(`MiniBrowser's page to be ${width} by ${height} below its toolbar`, async () => {
      const [innerWidth, innerHeight] = await this.script('return [innerWidth, innerHeight];');
      const rect = await window.getRect();
      if (innerWidth != width || innerHeight != height) {
        await window.setRect({
          width: rect.width + width - innerWidth, height: rect.height + height - innerHeight,
        });
      }
      return { page: [innerWidth, innerHeight], window: [rect.width, rect.height] };
    }, { until: ({ page, window: [, windowHeight] }) =>
      page[0] == width && page[1] == height && windowHeight > height });
  }

  async screenshot({ path }) {
    writeFileSync(path, Buffer.from(await this.session.takeScreenshot(), 'base64'));
  }
}

class Context {
  constructor(session, stop, options) {
    this.session = session;
    this.stop = stop;
    this.options = options;
    this.closed = false;
  }

  async newPage() {
    const page = new Page(this, this.session);
    await page.setViewportSize(this.options.viewport ?? { width: 1280, height: 720 });
    return page;
  }

  async close() {
    if (this.closed) return;
    this.closed = true;
    await this.stop();
  }
}

// Context options that only playwright's own engines carry out, where set; locale is MiniBrowser's
// own.
const unsupportedOptions = ['hasTouch', 'isMobile', 'permissions', 'offline', 'deviceScaleFactor'];

// MiniBrowser's arguments for the context options it carries out itself. Scripts off are the
// page's own: WebDriver's scripts still run, as playwright's do.
function browserArgs({ javaScriptEnabled = true, serviceWorkers = 'allow' }) {
  return [
    ...(javaScriptEnabled ? [] : ['--enable-javascript=false']),
    ...(serviceWorkers == 'block' ? ['--features=-ServiceWorkers'] : []),
  ];
}

// With `waitsForLoad: false`, a navigation returns once it has started and no command waits for
// a page to load: WebDriver otherwise holds every command back until the load, which a page whose
// connection is cut never reaches.
export async function launchWebKit({ waitsForLoad = true } = {}) {
  const { display, xvfb } = await startXvfb();
  const contexts = [];
  return {
    async newContext(options = {}) {
      const unsupported = unsupportedOptions.filter((option) => options[option]);
      if (unsupported.length) throw new Error(`WebKitWebDriver cannot set ${unsupported.join(', ')}`);
      const { session, stop } = await startSession(display, browserArgs(options),
        waitsForLoad ? 'normal' : 'none');
      const context = new Context(session, stop, options);
      contexts.push(context);
      return context;
    },
    async close() {
      await Promise.all(contexts.map((context) => context.close()));
      await xvfb.end();
    },
  };
}
