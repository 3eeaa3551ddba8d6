// The web page measured in one run of Debian's chromium, headless: first contentful paint against
// a static page with the same 29 controls and no script, time to interactive against that page
// with an inline handler, the size of .wasm and .js and of a first visit, Calculate in
// WebAssembly against native, and huge texts in Edit1. Called by bench/web/run.
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync, mkdtempSync, copyFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import {
  buildFolder, calculate, errorBox, field, launchBrowser, openForm, serve, siteFolder,
} from '../../tests/web/browser.mjs';
import { serveHost } from '../../tests/web/static_hosts.mjs';

const nativeBench = process.argv[2];
const paintRuns = 15;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => (bytes / 1024).toFixed(1);

// The site, with the static page and the WebAssembly Calculate beside it, served by one server.
const folder = mkdtempSync(join(tmpdir(), 'tamvelo-web-bench-'));
execFileSync('cp', ['-r', `${siteFolder}/.`, folder]);
for (const file of ['tamvelo_calculate_bench.js', 'tamvelo_calculate_bench.wasm']) {
  copyFileSync(join(buildFolder, 'bench/web', file), join(folder, file));
}
writeFileSync(join(folder, 'calculate.html'),
  '<!doctype html><body><script src="tamvelo_calculate_bench.js"></script>');
const server = await serve(folder);
const browser = await launchBrowser();

// The static page: the page's own form as the module made it, with every script taken out.
{
  const { page, context } = await openForm(browser, `${server.url}tamvelo.html`);
  const html = await page.evaluate(() => {
    const copy = document.documentElement.cloneNode(true);
    for (const script of copy.querySelectorAll('script, link[rel=manifest]')) script.remove();
    return `<!doctype html>\n${copy.outerHTML}`;
  });
  writeFileSync(join(folder, 'static.html'), html);
  await context.close();
}

async function firstContentfulPaint(file) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(`${server.url}${file}`);
  const paint = await page.evaluate(() => new Promise((done) => {
    new PerformanceObserver((list) => done(list.getEntries()[0].startTime))
      .observe({ type: 'paint', buffered: true });
  }));
  await context.close();
  return paint;
}

const paints = { 'tamvelo.html': [], 'static.html': [] };
for (let run = 0; run < paintRuns; ++run) {
  for (const file of Object.keys(paints)) paints[file].push(await firstContentfulPaint(file));
}
const pagePaint = median(paints['tamvelo.html']);
const staticPaint = median(paints['static.html']);
console.log(`First contentful paint (median of ${paintRuns}, side by side):`);
console.log(`  tamvelo.html ${pagePaint.toFixed(1)} ms, static page ${staticPaint.toFixed(1)} ms, ` +
  `ratio ${(pagePaint / staticPaint).toFixed(2)} (goal at most 1.1)`);

// Time to interactive: until the form is painted and takes input (the module has started it),
// against the static page with a tiny inline click handler, which takes input once it is read.
// Neither is interactive before it is seen.
writeFileSync(join(folder, 'interactive.html'), readFileSync(join(folder, 'static.html'), 'utf8')
  .replace('</body>', '<script>document.getElementById("Button1").onclick = function () {' +
    ' document.getElementById("_out").value = "1"; };' +
    ' document.documentElement.dataset.interactive = performance.now();</script></body>'));
async function timeToInteractive(file) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.addInitScript(() => new MutationObserver((changes, observer) => {
    const form = document.querySelector('main');
    if (form && !form.hasAttribute('inert') && !document.documentElement.dataset.interactive) {
      document.documentElement.dataset.interactive = performance.now();
      observer.disconnect();
    }
  }).observe(document, { subtree: true, childList: true, attributes: true }));
  await page.goto(`${server.url}${file}`);
  await page.waitForFunction(() => document.documentElement.dataset.interactive);
  const interactive = await page.evaluate(() => new Promise((done) => {
    new PerformanceObserver((list) => done(Math.max(list.getEntries()[0].startTime,
      Number(document.documentElement.dataset.interactive)))).observe({ type: 'paint', buffered: true });
  }));
  await context.close();
  return interactive;
}
const interactives = { 'tamvelo.html': [], 'interactive.html': [] };
for (let run = 0; run < paintRuns; ++run) {
  for (const file of Object.keys(interactives)) interactives[file].push(await timeToInteractive(file));
}
const pageInteractive = median(interactives['tamvelo.html']);
const staticInteractive = median(interactives['interactive.html']);
console.log(`Time to interactive (median of ${paintRuns}, side by side):`);
console.log(`  tamvelo.html ${pageInteractive.toFixed(1)} ms, static page with an inline handler ` +
  `${staticInteractive.toFixed(1)} ms, ratio ${(pageInteractive / staticInteractive).toFixed(2)} ` +
  '(goal at most 1.5)');

// A first visit (a new browser profile, nothing kept) against a repeat visit with the service
// worker in control, with the host answering and offline: first contentful paint and the form
// made, from a host that has the browser revalidate each file (no-cache with validators).
{
  const host = await serveHost(siteFolder, { caching: 'no-cache' });
  const timings = async (context) => {
    await context.addInitScript(() => {
      const watch = new MutationObserver(() => {
        if (!document.querySelector('main button')) return;
        window.formMadeAt = performance.now();
        watch.disconnect();
      });
      watch.observe(document, { childList: true, subtree: true });
    });
    const page = await context.newPage();
    await page.goto(`${host.url}tamvelo.html`);
    await page.waitForFunction(() => window.formMadeAt);
    const paint = await page.evaluate(() => new Promise((done) => {
      new PerformanceObserver((list) => done(list.getEntries()[0].startTime))
        .observe({ type: 'paint', buffered: true });
    }));
    const formMade = await page.evaluate(() => window.formMadeAt);
    await page.close();
    return { paint, formMade };
  };
  const repeatVisitor = await browser.newContext();
  await (await repeatVisitor.newPage()).goto(`${host.url}tamvelo.html`);
  await repeatVisitor.pages()[0].waitForFunction(() => navigator.serviceWorker.controller);
  const visits = { 'first visit': [], 'repeat visit': [], 'repeat, offline': [] };
  for (let run = 0; run < paintRuns; ++run) {
    const firstVisitor = await browser.newContext();
    visits['first visit'].push(await timings(firstVisitor));
    await firstVisitor.close();
    visits['repeat visit'].push(await timings(repeatVisitor));
    await repeatVisitor.setOffline(true);
    visits['repeat, offline'].push(await timings(repeatVisitor));
    await repeatVisitor.setOffline(false);
  }
  await repeatVisitor.close();
  await host.close();
  console.log(`Visits (median of ${paintRuns}, in turns): first contentful paint, form made`);
  for (const [kind, runs] of Object.entries(visits)) {
    console.log(`  ${kind.padEnd(16)} ${median(runs.map((r) => r.paint)).toFixed(1)} ms, ` +
      `${median(runs.map((r) => r.formMade)).toFixed(1)} ms`);
  }
}

const wasm = readFileSync(join(siteFolder, 'tamvelo.wasm'));
const js = readFileSync(join(siteFolder, 'tamvelo.js'));
const gz = (data) => gzipSync(data, { level: 9 }).length;
console.log('Size (gzip -9):');
console.log(`  tamvelo.wasm ${kb(wasm.length)} KB (${kb(gz(wasm))} KB gzip), tamvelo.js ` +
  `${kb(js.length)} KB (${kb(gz(js))} KB gzip), together ${kb(gz(wasm) + gz(js))} KB gzip ` +
  '(goal at most 32)');
// A first visit's whole load: every file the page itself asks for.
const coldLoad = [...readFileSync(join(siteFolder, 'tamvelo.html'), 'utf8')
  .matchAll(/(?:href|src)="([^"]+)"/g)].map((match) => match[1]);
const coldBytes = ['tamvelo.html', ...coldLoad]
  .reduce((sum, file) => sum + gz(readFileSync(join(siteFolder, file))), 0);
console.log(`  first visit (${['tamvelo.html', ...coldLoad].join(', ')}) ${kb(coldBytes)} KB gzip ` +
  '(goal at most 40)');

// Calculate on the in-memory window: in WebAssembly in this browser, and native.
{
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${server.url}calculate.html`);
  await page.waitForFunction(() => typeof Module?.nanosecondsPerCalculate == 'function');
  // The browser first runs WebAssembly from a quick baseline compile and optimises the functions
  // that run often in the background; the warm-up gives it the time to finish that.
  for (let run = 0; run < 5; ++run) {
    await page.evaluate(() => new Promise((done) => {
      Module.nanosecondsPerCalculate(20000);
      setTimeout(done, 200);
    }));
  }
  // Turn about, and the best of ten on either side: other work on the machine only ever makes a
  // run slower, and it comes and goes while the two sides are timed.
  const inWasm = [];
  const native = [];
  for (let run = 0; run < 10; ++run) {
    inWasm.push(await page.evaluate(() => Module.nanosecondsPerCalculate(200000)));
    const report = JSON.parse(execFileSync(nativeBench,
      ['--benchmark_filter=BM_CalculateCommand$', '--benchmark_format=json',
        '--benchmark_min_time=0.1'],
      { stdio: ['ignore', 'pipe', 'ignore'] }).toString());
    native.push(report.benchmarks[0].real_time);
  }
  console.log('Calculate per call, 1/2/3 system on the in-memory window (best of 10, in turns):');
  const [wasmBest, nativeBest] = [Math.min(...inWasm), Math.min(...native)];
  console.log(`  wasm ${wasmBest.toFixed(0)} ns, native ${nativeBest.toFixed(0)} ns, ` +
    `ratio ${(wasmBest / nativeBest).toFixed(2)} (goal at most 3)`);
  await context.close();
}

// Huge texts in Edit1: the time to put the text in, from the click until the box or the listing
// is painted, and from closing the box until the next frame (the page answers again).
{
  const { page, context } = await openForm(browser, `${server.url}tamvelo.html`);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const kinds = [
    { kind: 'digits', unit: '1', ends: 'box' },
    { kind: 'minus signs', unit: '-', ends: 'box' },
    { kind: 'letters and digits', unit: 'a1', ends: 'listing' },
  ];
  const sizes = [10e3, 100e3, 1e6, 10e6];
  console.log('Huge texts in Edit1 (ms; "x prev" is the time over the previous size\'s):');
  console.log('  size     kind                fill   to shown  x prev  box closed  JS heap MB');
  for (const { kind, unit, ends } of kinds) {
    let previous;
    for (const size of sizes) {
      const text = unit.repeat(size / unit.length);
      const edit = field(page, 'Edit1');
      const fill = await edit.evaluate((e, t) => {
        const start = performance.now();
        e.value = t;
        e.dispatchEvent(new Event('input', { bubbles: true }));
        return performance.now() - start;
      }, text);
      const button = calculate(page);
      const shown = await button.evaluate((b) => new Promise((done) => {
        const start = performance.now();
        b.click();
        requestAnimationFrame(() => setTimeout(() => done(performance.now() - start)));
      }));
      let closed = '';
      if (ends == 'box') {
        await errorBox(page).waitFor();
        closed = await page.evaluate(() => new Promise((done) => {
          const start = performance.now();
          document.querySelector('dialog').querySelector('button').click();
          requestAnimationFrame(() => setTimeout(() => done(performance.now() - start)));
        }));
        closed = closed.toFixed(1);
      }
      const { metrics } = await cdp.send('Performance.getMetrics');
      const heap = metrics.find((m) => m.name == 'JSHeapUsedSize').value / 1e6;
      const ratio = previous ? (shown / previous).toFixed(1) : '';
      previous = shown;
      console.log(`  ${(size / 1e3 + ' KB').padEnd(8)} ${kind.padEnd(18)} ${fill.toFixed(1).padStart(6)}` +
        ` ${shown.toFixed(1).padStart(9)} ${ratio.padStart(7)} ${closed.padStart(11)} ` +
        `${heap.toFixed(1).padStart(11)}`);
    }
  }
  await context.close();
}

await browser.close();
await server.close();
rmSync(folder, { recursive: true, force: true });
