// Huge field texts pasted into the web page in Debian's chromium, headless, through the browser's
// own clipboard: per kind and size, the time Ctrl+V takes to fill Edit1, the time from a click on
// "Ausrechnen" until the box or the listing is painted, and the page's peak memory per pasted
// character, against a bare page whose one field takes the same paste, the two in turns. Then the
// page's memory before a paste, after a huge paste of many lines and after a huge error report's
// box is closed. Called by bench/huge_fields/run-web; the web build is TAMVELO_WEB_BUILD's, or
// build/web.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { calculate, errorBox, field, launchBrowser, serve, siteFolder } from
  '../../tests/web/browser.mjs';

const kinds = [
  { kind: 'digits', unit: '1', endsInBox: true },
  { kind: 'minus signs', unit: '-', endsInBox: true },
  { kind: 'letters+digits', unit: 'a1b2c3d4e5', endsInBox: false },
];
const sizes = [10e3, 100e3, 1e6, 10e6];
const MiB = (bytes) => (bytes / 2 ** 20).toFixed(1);

// Before any script of the page: keeps the module's WebAssembly memory where the benchmark finds
// it, whatever the module calls it.
function recordWasmMemory() {
  const keep = (instance, imports) => {
    const candidates = [...Object.values(instance.exports),
      ...Object.values(imports ?? {}).flatMap((module) => Object.values(module))];
    window.tamveloBenchMemory = candidates.find((v) => v instanceof WebAssembly.Memory);
  };
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = async function (source, imports) {
      const result = await original.call(this, source, imports);
      keep(result.instance ?? result, imports);
      return result;
    };
  }
  // The page compiles its module as its script runs, and instantiates it so too.
  const Instance = WebAssembly.Instance;
  WebAssembly.Instance = function (module, imports) {
    const instance = new Instance(module, imports);
    keep(instance, imports);
    return instance;
  };
  WebAssembly.Instance.prototype = Instance.prototype;
}

// A copy of the site with the bare page beside it.
const bareField = 'bare-field.html';
const folder = mkdtempSync(join(tmpdir(), 'tamvelo-huge-fields-'));
execFileSync('cp', ['-r', `${siteFolder}/.`, folder]);
const server = await serve(folder);
writeFileSync(join(folder, bareField),
  '<!doctype html><html lang="de"><body><input aria-label="Feld"><button>Weiter</button>');
const browser = await launchBrowser();
const cdp = await browser.newBrowserCDPSession();

const renderers = async () => new Set((await cdp.send('SystemInfo.getProcessInfo')).processInfo
  .filter((p) => p.type == 'renderer').map((p) => p.id));
// A memory figure of /proc/<pid>/status in bytes, summed over `pids`; a process that has ended
// counts nothing.
const status = (pids, name) => pids.reduce((total, pid) => {
  try {
    return total + Number(readFileSync(`/proc/${pid}/status`, 'utf8')
      .match(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm'))[1]) * 1024;
  } catch {
    return total;
  }
}, 0);

// A page of its own browser context, so of renderer processes of its own, whose memory is its own.
// Which of the context's new processes draws the page the browser does not say: its memory is
// taken as theirs together.
async function openInOwnProcess(url, ready) {
  const before = await renderers();
  const context = await browser.newContext({ locale: 'de-DE' });
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await context.addInitScript(recordWasmMemory);
  const page = await context.newPage();
  await page.goto(url);
  await ready(page);
  const pids = [...await renderers()].filter((pid) => !before.has(pid));
  return { page, context, pids };
}

// The clipboard is written from a page of another site, so the text it makes is in no measured
// process.
const writer = await openInOwnProcess(server.url.replace('127.0.0.1', 'localhost') + bareField,
  () => {});
const copy = (unit, size, lines = 1) => writer.page.evaluate(({ unit, size, lines }) => {
  const line = unit.repeat(Math.ceil(size / lines / unit.length)).slice(0, size / lines - 1);
  return navigator.clipboard.writeText(lines == 1 ? unit.repeat(size / unit.length)
    : `${line}\n`.repeat(lines));
}, { unit, size, lines });

// Starts a new peak of the processes' resident memory and gives back where they stand.
const startMeasuring = (pids) => {
  for (const pid of pids) {
    try {
      writeFileSync(`/proc/${pid}/clear_refs`, '5');
    } catch {
      // ended meanwhile
    }
  }
  return status(pids, 'VmRSS');
};

// Ctrl+V into the field over what it holds, until the text has been painted: ms from the key.
// Now and then headless chromium drops a paste that comes straight after the focus; then the key
// is pressed again, once the first one has had ample time.
async function paste(page, locator, expectedLength) {
  // Keys reach the page the browser shows in front, as a person's would.
  await page.bringToFront();
  await locator.focus();
  await page.keyboard.press('Control+A');
  await page.evaluate(() => {
    window.tamveloBenchPasted = new Promise((done) => {
      let start;
      document.addEventListener('keydown', () => { start = performance.now(); }, { capture: true });
      document.addEventListener('input', () => requestAnimationFrame(() => setTimeout(() =>
        done(performance.now() - start))), { capture: true, once: true });
    });
  });
  const ampleMs = 5000 + expectedLength / 1e6 * 2000;
  let ms;
  for (let attempt = 0; ms === undefined && attempt < 3; ++attempt) {
    await page.keyboard.press('Control+V');
    ms = await page.evaluate((wait) => Promise.race([window.tamveloBenchPasted,
      new Promise((done) => setTimeout(done, wait))]), ampleMs);
  }
  const length = await locator.evaluate((e) => e.value.length);
  if (ms === undefined || length != expectedLength) {
    throw new Error(`the field holds ${length} characters, not ${expectedLength}`);
  }
  return ms;
}

// A click on "Ausrechnen" until the box or the listing is painted: ms; the box is closed again.
async function clickCalculate(page, endsInBox) {
  const timing = page.evaluate((box) => new Promise((done) => {
    let start;
    const painted = () => requestAnimationFrame(() => setTimeout(() =>
      done(performance.now() - start)));
    document.addEventListener('mousedown', () => { start = performance.now(); },
      { capture: true, once: true });
    if (box) {
      new MutationObserver((_, observer) => {
        if (!document.querySelector('dialog[open]')) return;
        observer.disconnect();
        painted();
      }).observe(document.body, { subtree: true, childList: true, attributes: true });
    } else {
      addEventListener('click', painted, { once: true });
    }
  }), endsInBox);
  await calculate(page).click();
  const ms = await timing;
  if (endsInBox) {
    await errorBox(page).getByRole('button').click();
    await errorBox(page).waitFor({ state: 'detached' });
  }
  return ms;
}

async function pageMemory({ page, pids, session }) {
  await session.send('HeapProfiler.collectGarbage');
  const { metrics } = await session.send('Performance.getMetrics');
  return {
    wasm: await page.evaluate(() => window.tamveloBenchMemory?.buffer.byteLength ?? 0),
    heap: metrics.find((m) => m.name == 'JSHeapUsedSize').value,
    resident: status(pids, 'VmRSS'),
  };
}

async function openPage() {
  const opened = await openInOwnProcess(`${server.url}tamvelo.html`, async (page) => {
    await calculate(page).waitFor();
    await page.waitForFunction(() => window.tamveloBenchMemory);
  });
  opened.session = await opened.context.newCDPSession(opened.page);
  await opened.session.send('Performance.enable');
  return opened;
}
const openBare = () => openInOwnProcess(`${server.url}${bareField}`, () => {});

console.log('Huge texts pasted into Edit1 (Ctrl+V from the browser\'s clipboard), against a bare ' +
  'field taking the same paste, in turns; n = 1 per case:');
console.log('  field           size     paste ms  bare ms  to shown ms  x prev  peak MiB  bare MiB' +
  '  peak B/ch  wasm MiB  JS heap MiB');
let pageFirst = false;
for (const { kind, unit, endsInBox } of kinds) {
  let previous;
  for (const size of sizes) {
    await copy(unit, size);
    // Fresh pages for every case, so that no case's memory stays for the next one's.
    const product = await openPage();
    const bare = await openBare();
    pageFirst = !pageFirst;
    const sides = pageFirst ? ['page', 'bare'] : ['bare', 'page'];
    const figures = {};
    for (const side of sides) {
      if (side == 'bare') {
        const start = startMeasuring(bare.pids);
        figures.bare = await paste(bare.page, bare.page.locator('input'), size);
        figures.barePeak = status(bare.pids, 'VmHWM') - start;
      } else {
        const start = startMeasuring(product.pids);
        figures.paste = await paste(product.page, field(product.page, 'Edit1'), size);
        figures.shown = await clickCalculate(product.page, endsInBox);
        figures.peak = status(product.pids, 'VmHWM') - start;
        figures.memory = await pageMemory(product);
      }
    }
    await product.context.close();
    await bare.context.close();
    const growth = previous ? (figures.shown / previous).toFixed(1) : '-';
    previous = figures.shown;
    console.log(`  ${kind.padEnd(15)} ${String(size).padStart(8)} ${figures.paste.toFixed(1).padStart(8)}` +
      ` ${figures.bare.toFixed(1).padStart(8)} ${figures.shown.toFixed(1).padStart(12)} ` +
      `${growth.padStart(6)} ${MiB(figures.peak).padStart(9)} ${MiB(figures.barePeak).padStart(9)} ` +
      `${(figures.peak / size).toFixed(1).padStart(10)} ${MiB(figures.memory.wasm).padStart(9)} ` +
      `${MiB(figures.memory.heap).padStart(12)}`);
  }
}

// What the page keeps: a huge paste of many lines leaves only the first in the field, and a closed
// box leaves nothing of its report.
{
  const manyLines = { size: 50e6, lines: 500e3 };
  const report = { unit: '1', size: 10e6 };
  const product = await openPage();
  const rows = [['before a paste', await pageMemory(product)]];
  await copy('1', manyLines.size, manyLines.lines);
  await paste(product.page, field(product.page, 'Edit1'), manyLines.size / manyLines.lines - 1);
  rows.push([`after ${manyLines.size / 1e6} MB in ${manyLines.lines / 1e3}k lines pasted`,
    await pageMemory(product)]);
  await copy(report.unit, report.size);
  await paste(product.page, field(product.page, 'Edit1'), report.size);
  await clickCalculate(product.page, true);
  rows.push([`after the box for ${report.size / 1e6} MB of digits closed`, await pageMemory(product)]);
  await product.context.close();
  console.log('The page\'s memory (after a garbage collection), n = 1:');
  console.log(`  ${'when'.padEnd(44)} wasm MiB  JS heap MiB  renderers' RSS MiB`);
  for (const [when, m] of rows) {
    console.log(`  ${when.padEnd(44)} ${MiB(m.wasm).padStart(8)} ${MiB(m.heap).padStart(12)} ` +
      `${MiB(m.resident).padStart(19)}`);
  }
}

await writer.context.close();
await browser.close();
await server.close();
rmSync(folder, { recursive: true, force: true });
