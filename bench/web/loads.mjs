// The page's loads against its static reference, in one run of the browser: first contentful
// paint, time to interactive and every byte, cold, warm and offline, for the served site and for
// the one-file page opened from the disk. Each round opens every side once, in fresh browser
// contexts, starting with another side each round.
import { readFileSync, writeFileSync, mkdtempSync, copyFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { allOnesListing, designedControl, openForm, oneFilePage } from
  '../../tests/web/browser.mjs';
import { gzipSize } from './counting_server.mjs';
import { staticReference, staticWorker } from './static_reference.mjs';
import { kb, median, rotated, spread } from './stats.mjs';

const caption = designedControl('Button1').text;
const loadTimeoutMs = 30000;

// Before any script of the page: a click on "Ausrechnen" as soon as there is one, and again on
// every turn of the event loop until the output shows the listing; the time is that of the click
// that gave it. The click goes where a person's would, to what the browser finds at the button's
// middle, which needs the page's style and layout as a real click does. Both sides run the same.
function clickUntilListed(buttonCaption) {
  window.tamveloBenchInteractive = new Promise((done) => {
    const poll = () => {
      const button = [...document.querySelectorAll('button')]
        .find((b) => b.textContent == buttonCaption);
      const output = document.querySelector('textarea');
      if (button && output) {
        const box = button.getBoundingClientRect();
        const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
        if (hit && button.contains(hit)) hit.click();
        if (output.value.startsWith('I:')) {
          done({ at: performance.now(), listing: output.value });
          return;
        }
      }
      setTimeout(poll);
    };
    poll();
  });
}

const withTimeout = (promise, what) => Promise.race([promise, new Promise((_, fail) =>
  setTimeout(() => fail(new Error(`${what}: no answer within ${loadTimeoutMs} ms`)),
    loadTimeoutMs).unref())]);

// Opens `url` in a new tab of `context`: first contentful paint (by its name), the time until a
// click gives the listing where the page `answers`, and the files the page loaded. With
// `installs`, the tab stays open until the page's service worker is active, as it is for a person
// who comes back.
async function open(context, url, answers, installs = false) {
  const page = await context.newPage();
  try {
    await page.goto(url, { waitUntil: answers ? 'commit' : 'load' });
    let interactive;
    if (answers) {
      const { at, listing } = await withTimeout(
        page.evaluate(() => window.tamveloBenchInteractive), url);
      if (listing != allOnesListing) throw new Error(`${url} listed ${JSON.stringify(listing)}`);
      interactive = at;
    }
    const contentfulPaint = await page.evaluate(() => new Promise((done) => {
      new PerformanceObserver((list, observer) => {
        const entry = list.getEntriesByName('first-contentful-paint')[0];
        if (!entry) return;
        observer.disconnect();
        done(entry.startTime);
      }).observe({ type: 'paint', buffered: true });
    }));
    const resources = await page.evaluate(() =>
      performance.getEntriesByType('resource').map((e) => e.name));
    if (installs) await page.evaluate(() => navigator.serviceWorker.ready);
    return { contentfulPaint, interactive, resources };
  } finally {
    await page.close();
  }
}

// The bytes of a page opened from the disk: the file and every file it loaded beside it.
function diskBytes(url, resources) {
  const files = [url, ...resources].filter((u) => u.startsWith('file:')).map(fileURLToPath);
  return files.map((file) => {
    const body = readFileSync(file);
    return { path: basename(file), status: 200, bytes: body.length, gzipBytes: gzipSize(body) };
  });
}

// The static reference of the page open at `url`, written into `folder` as static.html,
// static-handler.html and, for a served page, with the worker that keeps it, static-worker.html;
// the handler's size in bytes.
async function writeStaticReference(browser, url, folder) {
  const { page, context } = await openForm(browser, url);
  const reference = await staticReference(page, caption);
  const loaded = await page.evaluate(() =>
    performance.getEntriesByType('resource').map((e) => e.name));
  // A page from the disk may load files beside it, such as its font: the copy gets them too.
  for (const name of loaded) {
    if (name.startsWith('file:')) copyFileSync(fileURLToPath(name), join(folder, basename(name)));
  }
  await context.close();
  writeFileSync(join(folder, 'static.html'), reference.html);
  writeFileSync(join(folder, 'static-handler.html'), reference.withHandler);
  if (!url.startsWith('file:')) {
    writeFileSync(join(folder, 'static-worker.html'), reference.withWorker);
    const fonts = loaded.map((name) => basename(new URL(name).pathname))
      .filter((file) => /\.(woff2?|ttf|otf)$/.test(file));
    writeFileSync(join(folder, 'static-worker.js'),
      staticWorker(['static-worker.html', ...fonts]));
  }
  return reference.handlerBytes;
}

// How many of the pixels differ between the page and its static reference, both fully loaded,
// out of how many.
async function pixelsThatDiffer(browser, pageUrl, staticUrl) {
  const shots = [];
  for (const url of [pageUrl, staticUrl]) {
    const { page, context } = await openForm(browser, url);
    await page.evaluate(() => document.fonts.ready);
    shots.push((await page.screenshot()).toString('base64'));
    await context.close();
  }
  const context = await browser.newContext();
  const page = await context.newPage();
  const counts = await page.evaluate(async (pngs) => {
    const pixels = [];
    for (const png of pngs) {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const drawing = canvas.getContext('2d');
      drawing.drawImage(image, 0, 0);
      pixels.push(new Uint32Array(drawing.getImageData(0, 0, image.width, image.height).data.buffer));
    }
    let differ = 0;
    for (let i = 0; i < pixels[0].length; ++i) differ += pixels[0][i] != pixels[1][i];
    return { differ, of: pixels[0].length };
  }, shots);
  await context.close();
  return counts;
}

const sum = (requests, key) => requests.reduce((total, r) => total + r[key], 0);
const bodies = (requests) => requests.filter((r) => r.bytes > 0);

function printRequests(title, requests) {
  console.log(`  ${title}: ${requests.length} requests, ${bodies(requests).length} with a body, ` +
    `${kb(sum(requests, 'bytes'))} KB raw, ${kb(sum(requests, 'gzipBytes'))} KB gzip -9`);
  for (const r of requests) {
    console.log(`    ${String(r.status).padEnd(4)} ${r.path.padEnd(34)} ${kb(r.bytes).padStart(7)} KB ` +
      `${kb(r.gzipBytes).padStart(7)} KB gzip${r.byWorker ? '  (service worker)' : ''}`);
  }
}

export async function measureLoads(browser, server, siteCopy, runs) {
  const diskFolder = mkdtempSync(join(tmpdir(), 'tamvelo-web-bench-disk-'));
  const handlerBytes = await writeStaticReference(browser, `${server.url}tamvelo.html`, siteCopy);
  await writeStaticReference(browser, pathToFileURL(oneFilePage).href, diskFolder);
  await server.takeRequests();

  const sides = [
    { name: 'site', url: `${server.url}tamvelo.html`, served: true, answers: true,
      installs: true, opensOffline: true },
    { name: 'site static', url: `${server.url}static.html`, served: true },
    { name: 'site static+handler', url: `${server.url}static-handler.html`, served: true,
      answers: true },
    // The floor of a load that a service worker answers: the least worker, which only gives what
    // it keeps.
    { name: 'site static+worker', url: `${server.url}static-worker.html`, served: true,
      answers: true, installs: true },
    { name: 'one file', url: pathToFileURL(oneFilePage).href, answers: true },
    { name: 'one file static', url: pathToFileURL(join(diskFolder, 'static.html')).href },
    { name: 'one file static+handler',
      url: pathToFileURL(join(diskFolder, 'static-handler.html')).href, answers: true },
  ];
  for (const side of sides) {
    Object.assign(side,
      { paint: [], cold: [], warm: [], offline: [], coldBytes: [], warmBytes: [] });
  }

  for (let round = 0; round < runs; ++round) {
    for (const side of rotated(sides, round)) {
      // First contentful paint in a load of its own that nothing clicks: the clicks of the loads
      // below have a page that answers them write its listing before its first paint.
      const painted = await browser.newContext({ locale: 'de-DE' });
      side.paint.push((await open(painted, side.url, false)).contentfulPaint);
      await painted.close();
      if (side.served) await server.takeRequests();
      const context = await browser.newContext({ locale: 'de-DE' });
      await context.addInitScript(clickUntilListed, caption);
      const cold = await open(context, side.url, side.answers, side.installs);
      if (side.answers) side.cold.push(cold.interactive);
      side.coldBytes.push(side.served ? await server.takeRequests()
        : diskBytes(side.url, cold.resources));
      const warm = await open(context, side.url, side.answers);
      if (side.answers) side.warm.push(warm.interactive);
      side.warmBytes.push(side.served ? await server.takeRequests()
        : diskBytes(side.url, warm.resources));
      if (side.opensOffline) {
        server.reachable = false;
        side.offline.push((await open(context, side.url, true)).interactive);
        server.reachable = true;
        await server.takeRequests();
      }
      await context.close();
    }
  }

  const [site, siteStatic, siteHandler, siteWorker, oneFile, oneFileStatic, oneFileHandler] =
    sides;
  const looks = {
    site: await pixelsThatDiffer(browser, site.url, siteStatic.url),
    'one file': await pixelsThatDiffer(browser, oneFile.url, oneFileStatic.url),
  };
  rmSync(diskFolder, { recursive: true, force: true });

  console.log(`Loads, n = ${runs} per side in one run, each round starting with another side ` +
    '(ms from navigation, median (min–max)):');
  console.log(`  ${'side'.padEnd(24)} ${'first contentful paint'.padEnd(24)} ` +
    `${'interactive, cold'.padEnd(24)} ${'interactive, warm'.padEnd(24)} interactive, offline`);
  const orDash = (values) => (values.length ? spread(values) : '-');
  for (const side of sides) {
    console.log(`  ${side.name.padEnd(24)} ${spread(side.paint).padEnd(24)} ` +
      `${orDash(side.cold).padEnd(24)} ${orDash(side.warm).padEnd(24)} ${orDash(side.offline)}`);
  }
  const ratio = (a, b) => (median(a) / median(b)).toFixed(2);
  for (const [name, page, bare, handler] of [['site', site, siteStatic, siteHandler],
    ['one file', oneFile, oneFileStatic, oneFileHandler]]) {
    console.log(`  ${name}: first contentful paint ${ratio(page.paint, bare.paint)}x the static ` +
      `page (goal <= 1.1); interactive ${ratio(page.cold, handler.cold)}x cold, ` +
      `${ratio(page.warm, handler.warm)}x warm the static page with its handler (goal <= 1.5)` +
      (page.offline.length ? `, offline ${ratio(page.offline, page.warm)}x its warm load` : '') +
      `; warm / cold ${ratio(page.warm, page.cold)}x (goal <= 1)`);
    console.log(`  ${name}: the static page looks the same: ${looks[name].differ} of ` +
      `${looks[name].of} pixels differ`);
  }
  console.log(`  site static+worker: warm / cold ${ratio(siteWorker.warm, siteWorker.cold)}x; ` +
    `site: warm ${ratio(site.warm, siteWorker.warm)}x the static page's under its worker`);
  console.log(`  The handler of the static page is ${handlerBytes} bytes of inline script.`);

  console.log('Bytes (bodies as sent, and what gzip -9 makes of each; every request, by path):');
  for (const side of sides) {
    const cold = side.coldBytes.map((r) => sum(r, 'gzipBytes'));
    const warmBodies = side.warmBytes.map((r) => bodies(r).length);
    console.log(`  ${side.name.padEnd(24)} cold ${kb(median(side.coldBytes.map((r) => sum(r, 'bytes'))))}` +
      ` KB raw, ${kb(median(cold))} KB gzip (${kb(Math.min(...cold))}–${kb(Math.max(...cold))}); ` +
      `warm: ${median(warmBodies)} bodies, ` +
      `${kb(median(side.warmBytes.map((r) => sum(r, 'bytes'))))} KB`);
  }
  const gzipOf = (side) => median(side.coldBytes.map((r) => sum(r, 'gzipBytes')));
  const pageOwn = median(site.coldBytes.map((r) =>
    sum(r.filter((request) => !request.byWorker), 'gzipBytes')));
  console.log(`  site: cold ${(gzipOf(site) / gzipOf(siteStatic)).toFixed(2)}x the static ` +
    `page's gzip bytes, ${kb(gzipOf(site))} KB all in, ${kb(pageOwn)} KB of them asked for ` +
    'by the page rather than its service worker (goal <= 40 KB gzip all in); warm visits ' +
    'should download no body');
  printRequests('site, first cold load', site.coldBytes[0]);
  printRequests('site, first warm load', site.warmBytes[0]);
  printRequests('site static page, first cold load', siteStatic.coldBytes[0]);
  printRequests('one file, first load', oneFile.coldBytes[0]);
}
