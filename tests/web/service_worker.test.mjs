// The service worker from a host's side: a new version arrives within two reloads from hosts
// that cache in each usual way, and never mixes with the old one; the page keeps opening when the
// host fails or answers with something else; the install fetches each file once, a repeat visit
// downloads nothing, and the cache holds the site's own files and nothing more; a cache the
// browser drops is filled again, and the site opens offline from a subfolder and by any query.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import {
  appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, statSync, utimesSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  calculate, fill, launchBrowser, oneTwoThree, output, siteFolder, skippedWithout, solvedListing,
  waitForForm, waitForValue,
} from './browser.mjs';
import { misbehaviours, serveHost } from './static_hosts.mjs';
import { workerFile, writeWorker } from '../../window/web/writers/write_worker.mjs';

let browser, folder;
before(async () => {
  browser = await launchBrowser();
  folder = mkdtempSync(join(tmpdir(), 'tamvelo-sw-'));
});
after(async () => {
  await browser?.close();
  rmSync(folder, { recursive: true, force: true });
});

const sha256 = (data) => createHash('sha256').update(data).digest('hex');

// The files the worker keeps, as the build wrote them into it.
const cachedFiles = JSON.parse(readFileSync(join(siteFolder, workerFile), 'utf8')
  .match(/^var files = (\[.*\]);$/m)[1].replaceAll("'", '"'));

// A copy of the built site as version `name`: each of `changed` altered (a comment at its end), the
// worker written as the build writes it, and the changed files' times a minute after the version
// before, as a later upload gives them.
let versionsPublished = 0;
function publishVersion(name, changed = []) {
  versionsPublished += 1;
  const copy = join(folder, name);
  cpSync(siteFolder, copy, { recursive: true, preserveTimestamps: true });
  for (const file of changed) {
    appendFileSync(join(copy, file), `<!-- version ${name} -->\n`);
  }
  writeWorker(copy);
  for (const file of [...changed, workerFile]) {
    const later = new Date(statSync(join(copy, file)).mtimeMs + versionsPublished * 60_000);
    utimesSync(join(copy, file), later, later);
  }
  return copy;
}

// Each version's own files by their SHA-256, for telling which version a load used.
function versionsByDigest(versions) {
  const byDigest = new Map();
  for (const [name, copy] of Object.entries(versions)) {
    for (const file of cachedFiles) {
      const digest = sha256(readFileSync(join(copy, file)));
      byDigest.set(digest, byDigest.has(digest) ? null : { name, file });
    }
  }
  return byDigest;
}

// A context whose pages count the worker taking them over.
async function newVisitor() {
  const context = await browser.newContext({ locale: 'de-DE' });
  await context.addInitScript(() => {
    window.takeovers = 0;
    navigator.serviceWorker?.addEventListener('controllerchange', () => { window.takeovers += 1; });
  });
  return context;
}

// Opens `url` in `page` until the form is there, and gives which version each of the files the
// page got belongs to, by the bytes the browser received: { 'tamvelo.html': 'B', ... }.
async function visit(page, url, byDigest = new Map()) {
  const bodies = [];
  const onResponse = (response) => bodies.push(response.body().catch(() => null));
  page.on('response', onResponse);
  await page.goto(url);
  await waitForForm(page);
  page.off('response', onResponse);
  const used = {};
  for (const body of await Promise.all(bodies)) {
    const own = body && byDigest.get(sha256(body));
    if (own) used[own.file] = own.name;
  }
  return used;
}

// The first visit: the form, then the worker installed and in control of the page.
async function firstVisit(page, url) {
  await visit(page, url);
  await page.waitForFunction(() => navigator.serviceWorker.controller);
}

// What the browser does after each visit: it asks the host for the worker, and when the host has
// a new one (its validators make a 200 mean a changed file), that one installs and takes over.
async function settled(page, host, since) {
  const check = await host.answered(workerFile, since);
  if (check.status == 200) await page.waitForFunction(() => window.takeovers > 0);
}

async function calculates(page) {
  await fill(page, oneTwoThree);
  await calculate(page).click();
  await waitForValue(output(page), solvedListing);
}

// Visits `url` again, as a person reloads, each time once the browser has done with the visit
// before, until the page uses version B of every file in `changed` (four visits at most); gives
// the version of each changed file that each visit used, after checking that none mixed two.
async function visitsUntilB(page, host, url, byDigest, changed) {
  const allOfB = (used) => changed.every((file) => used[file] == 'B');
  const visits = [];
  do {
    const since = host.log.length;
    visits.push(await visit(page, url, byDigest));
    await settled(page, host, since);
  } while (!allOfB(visits.at(-1)) && visits.length < 4);
  for (const used of visits) {
    assert.equal(new Set(Object.values(used)).size, 1, JSON.stringify(visits));
  }
  return visits;
}

// The page holds its style and scripts. The font it loads is left out here: where it is not
// preloaded, Firefox's driver reports no answer for it, so a visit cannot tell its version.
const updates = [
  { caching: 'last-modified', at: 'tamvelo.html' },
  { caching: 'no-cache', at: 'tamvelo.html' },
  { caching: 'max-age', at: 'tamvelo.html' },
  { caching: 'last-modified', at: '' },
].map((update) => ({ ...update, changed: ['tamvelo.html'] }));

for (const { caching, at, changed } of updates) {
  test(`a new ${changed.join(', ')} from a ${caching} host arrives at /${at} within two reloads, ` +
    'unmixed, and stays offline', async (t) => {
    if (skippedWithout(t, 'requests')) return;
    const versions = { A: publishVersion('A', changed), B: publishVersion('B', changed) };
    const byDigest = versionsByDigest(versions);
    const host = await serveHost(versions.A, { caching });
    const context = await newVisitor();
    try {
      const page = await context.newPage();
      const url = host.url + at;
      await firstVisit(page, url);
      host.folder = versions.B;
      const visits = await visitsUntilB(page, host, url, byDigest, changed);
      t.diagnostic(`reloads until B: ${visits.length}`);
      assert.ok(visits.length <= 2, JSON.stringify(visits));
      await host.close();
      // Offline, of the changed files that the browser fetches again rather than keeps in its
      // memory for the tab.
      assert.deepEqual(new Set(Object.values(await visit(page, url, byDigest))), new Set(['B']));
      await calculates(page);
    } finally {
      await context.close();
      await host.close();
    }
  });
}

test('a folder that stops giving the page holds no new version up', async (t) => {
  if (skippedWithout(t, 'requests')) return;
  const changed = ['tamvelo.html'];
  const versions = { A: publishVersion('A', changed), B: publishVersion('B', changed) };
  const byDigest = versionsByDigest(versions);
  const host = await serveHost(versions.A);
  const context = await newVisitor();
  try {
    const page = await context.newPage();
    await firstVisit(page, host.url);
    host.folderGivesPage = false;
    host.folder = versions.B;
    const visits = await visitsUntilB(page, host, `${host.url}tamvelo.html`, byDigest, changed);
    assert.ok(visits.length <= 2, JSON.stringify(visits));
  } finally {
    await context.close();
    await host.close();
  }
});

test('a page open when the new version takes over keeps getting its own files', async (t) => {
  if (skippedWithout(t, 'requests')) return;
  // Both in HTML and in SVG a comment may follow the document.
  const changed = ['tamvelo.html', 'tamvelo.svg'];
  const versions = { A: publishVersion('A', changed), B: publishVersion('B', changed) };
  const byDigest = versionsByDigest(versions);
  const host = await serveHost(versions.A);
  const context = await newVisitor();
  try {
    const leftOpen = await context.newPage();
    await firstVisit(leftOpen, host.url);
    host.folder = versions.B;
    const since = host.log.length;
    const reloaded = await context.newPage();
    await visit(reloaded, host.url);
    await settled(reloaded, host, since);
    await leftOpen.waitForFunction(() => window.takeovers > 1);
    const icon = await leftOpen.evaluate(async () => (await fetch('tamvelo.svg')).text());
    assert.equal(byDigest.get(sha256(icon)).name, 'A');
    const used = await visit(reloaded, host.url, byDigest);
    assert.equal(used['tamvelo.html'], 'B');
    assert.deepEqual(new Set(Object.values(used)), new Set(['B']));
  } finally {
    await context.close();
    await host.close();
  }
});

for (const [misbehaviour, answer] of Object.entries(misbehaviours)) {
  test(`with ${misbehaviour} the kept form opens, and still does offline afterwards`, async (t) => {
    if (skippedWithout(t, 'initScript')) return;
    // A host that has every request come to it, where the browser's HTTP cache would hide it.
    const host = await serveHost(siteFolder, { caching: 'no-cache' });
    const context = await newVisitor();
    try {
      const page = await context.newPage();
      await firstVisit(page, host.url);
      host.misbehaviour = answer;
      for (const at of ['', 'tamvelo.html']) {
        await visit(page, host.url + at);
        await calculates(page);
      }
      await host.close();
      await visit(page, host.url);
      await calculates(page);
    } finally {
      await context.close();
      await host.close();
    }
  });
}

// Every entry of every cache of the origin, as URLs.
const cachedEntries = (page) => page.evaluate(async () => {
  const entries = [];
  for (const name of await caches.keys()) {
    for (const request of await (await caches.open(name)).keys()) entries.push(request.url);
  }
  return entries.sort();
});

const firstAndRepeatVisits = [
  { caching: 'last-modified', at: 'tamvelo.html' },
  { caching: 'no-cache', at: '' },
  { caching: 'max-age', at: 'tamvelo.html' },
];

for (const { caching, at } of firstAndRepeatVisits) {
  test(`at /${at} of a ${caching} host the first visit downloads each file once, a repeat visit ` +
    'none', async (t) => {
    if (skippedWithout(t, 'initScript')) return;
    const host = await serveHost(siteFolder, { caching });
    const context = await newVisitor();
    try {
      const page = await context.newPage();
      await firstVisit(page, host.url + at);
      // The page may still ask to revalidate a file that the install has just fetched.
      const downloaded = host.log.filter((entry) => entry.bodyBytes > 0).map((entry) => entry.file);
      assert.deepEqual(downloaded.sort(), [...cachedFiles, workerFile].sort());
      await page.close();
      const since = host.log.length;
      const repeat = await context.newPage();
      await visit(repeat, host.url + at);
      await settled(repeat, host, since);
      const repeated = host.log.slice(since).filter((entry) => entry.file != 'favicon.ico');
      assert.deepEqual(repeated, [{ file: workerFile, status: 304, bodyBytes: 0 }]);
    } finally {
      await context.close();
      await host.close();
    }
  });
}

test('query strings, a folder listing and other servers add nothing to the cache', async (t) => {
  if (skippedWithout(t, 'initScript')) return;
  const host = await serveHost(siteFolder, { folderGivesPage: false });
  const elsewhere = await serveHost(siteFolder);
  const context = await newVisitor();
  try {
    const page = await context.newPage();
    await firstVisit(page, `${host.url}tamvelo.html`);
    const entries = await cachedEntries(page);
    assert.deepEqual(entries, cachedFiles.map((file) => host.url + file).sort());
    for (let visitNumber = 1; visitNumber <= 5; ++visitNumber) {
      await visit(page, `${host.url}tamvelo.html?visit=${visitNumber}`);
    }
    await page.goto(host.url);
    assert.equal(await page.title(), 'Verzeichnis /');
    const since = elsewhere.log.length;
    const otherOrigin = elsewhere.url.replace('127.0.0.1', 'localhost');
    await page.evaluate((url) => fetch(url, { mode: 'no-cors' }), `${otherOrigin}tamvelo.svg`);
    assert.equal((await elsewhere.answered('tamvelo.svg', since)).status, 200);
    assert.deepEqual(await cachedEntries(page), entries);
  } finally {
    await context.close();
    await host.close();
    await elsewhere.close();
  }
});

// Offline, as for a person whose network is gone: the host no longer answers.
async function opensOffline(page, host, url) {
  await host.close();
  await visit(page, url);
  await calculates(page);
}

test('a link with a query string opens from the cache, offline too', async (t) => {
  if (skippedWithout(t, 'initScript')) return;
  // A host whose files the browser's HTTP cache may not give without asking it.
  const host = await serveHost(siteFolder, { caching: 'no-cache' });
  const context = await newVisitor();
  try {
    const page = await context.newPage();
    await firstVisit(page, `${host.url}tamvelo.html`);
    await visit(page, `${host.url}tamvelo.html?x`);
    await calculates(page);
    await opensOffline(page, host, `${host.url}tamvelo.html?x`);
  } finally {
    await context.close();
    await host.close();
  }
});

test('the site served from a subfolder gets its worker there and opens offline', async (t) => {
  if (skippedWithout(t, 'initScript')) return;
  const host = await serveHost(siteFolder, { caching: 'no-cache', under: 'apps/tamvelo/' });
  const context = await newVisitor();
  try {
    const page = await context.newPage();
    await firstVisit(page, host.url);
    assert.equal(await page.evaluate(async () =>
      (await navigator.serviceWorker.getRegistration()).scope), host.url);
    assert.deepEqual((await cachedEntries(page)).filter((url) => !url.startsWith(host.url)), []);
    for (const at of ['', 'tamvelo.html']) await opensOffline(page, host, host.url + at);
  } finally {
    await context.close();
    await host.close();
  }
});

// What a browser that drops the caches leaves the worker, which it keeps.
const evictions = [
  { name: 'gone', evict: async () => {
    for (const name of await caches.keys()) await caches.delete(name);
  } },
  { name: 'short of the module\'s script', evict: async () => {
    for (const name of await caches.keys()) await (await caches.open(name)).delete('tamvelo.js');
  } },
];

for (const { name, evict } of evictions) {
  for (const at of ['', 'tamvelo.html']) {
    test(`a cache ${name} is filled at the next visit to /${at}, which then opens offline`,
      async (t) => {
        if (skippedWithout(t, 'initScript')) return;
        const host = await serveHost(siteFolder, { caching: 'no-cache' });
        const context = await newVisitor();
        try {
          const page = await context.newPage();
          await firstVisit(page, host.url + at);
          const kept = await cachedEntries(page);
          await page.evaluate(evict);
          await visit(page, host.url + at);
          for (const deadline = Date.now() + 10000; ;) {
            const now = await cachedEntries(page);
            if (now.join() == kept.join()) break;
            if (Date.now() > deadline) {
              assert.fail(`within 10 s the cache did not hold its files again: ${kept.filter(
                (url) => !now.includes(url)).join(', ')} missing`);
            }
            await new Promise((done) => setTimeout(done, 100));
          }
          await opensOffline(page, host, host.url + at);
        } finally {
          await context.close();
          await host.close();
        }
      });
  }
}
