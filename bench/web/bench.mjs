// The web page measured in one run of Debian's chromium, headless: its loads against a static
// reference page (bench/web/loads.mjs), Calculate in WebAssembly against native, and a megabyte of
// text of each kind in a field against a plain page (bench/web/long_texts.mjs). Called by
// bench/web/run with the native benchmark program; the web build is TAMVELO_WEB_BUILD's, or
// build/web.
import { execFileSync } from 'node:child_process';
import { writeFileSync, mkdtempSync, copyFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { buildFolder, launchBrowser, siteFolder } from '../../tests/web/browser.mjs';
import { serveCounting } from './counting_server.mjs';
import { measureLoads } from './loads.mjs';
import { measureLongTexts } from './long_texts.mjs';
import { median, spread } from './stats.mjs';

const nativeBench = process.argv[2];
const loadRuns = Number(process.env.TAMVELO_BENCH_RUNS ?? 15);

// A copy of the site, for the static reference and the WebAssembly Calculate to stand beside it,
// served by one server.
const folder = mkdtempSync(join(tmpdir(), 'tamvelo-web-bench-'));
execFileSync('cp', ['-r', `${siteFolder}/.`, folder]);
for (const file of ['tamvelo_calculate_bench.js', 'tamvelo_calculate_bench.wasm']) {
  copyFileSync(join(buildFolder, 'bench/web', file), join(folder, file));
}
writeFileSync(join(folder, 'calculate.html'),
  '<!doctype html><body><script src="tamvelo_calculate_bench.js"></script>');
const server = await serveCounting(folder);
const browser = await launchBrowser();

await measureLoads(browser, server, folder, loadRuns);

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
  console.log('Calculate per call, 1/2/3 system on the in-memory window (ns, n = 10 in turns, ' +
    'median (min–max)):');
  console.log(`  wasm ${spread(inWasm, 0)}, native ${spread(native, 0)}; ratio of the medians ` +
    `${(median(inWasm) / median(native)).toFixed(2)}, of the best ` +
    `${(Math.min(...inWasm) / Math.min(...native)).toFixed(2)} (goal at most 3)`);
  await context.close();
}

await measureLongTexts(browser, server, folder);

await browser.close();
await server.close();
rmSync(folder, { recursive: true, force: true });
