// The page as delivered: the one-file page from file:// with no server, the site installable as
// an app and opening offline once loaded, and the error box's title taken from the page's file
// name.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import {
  allOnesListing, buildFolder, calculate, cannot, engine, errorBox, fill, formCaption,
  launchBrowser, launchWithProfile, oneFilePage, oneTwoThree, openForm, output, programTitle, serve,
  siteFolder, skippedWithout, solvedListing, waitForForm, waitForValue, waitForWorker, waitUntil,
} from './browser.mjs';

let browser, folder;
before(async () => {
  browser = await launchBrowser();
  folder = mkdtempSync(join(tmpdir(), 'tamvelo-web-'));
});
after(async () => {
  await browser?.close();
  rmSync(folder, { recursive: true, force: true });
});

// Runs `check` with the site served; the server stops also when the check fails, so that a
// failing test cannot keep the test process alive.
async function withSite(check) {
  const server = await serve();
  try {
    await check(server);
  } finally {
    await server.close();
  }
}

// The font the form's text is drawn with: "Tahoma loaded" once the page's own Tahoma is in.
const formFont = (page) => page.locator('main').evaluate(async (form) => {
  await document.fonts.ready;
  const family = getComputedStyle(form).fontFamily.split(',')[0].replaceAll('"', '');
  const face = [...document.fonts].find((f) => f.family.replaceAll('"', '') == family);
  return `${family} ${face?.status ?? 'not the page\'s own'}`;
});

// The box's title after a conversion error on the page.
async function boxTitle(page) {
  await fill(page, { Edit1: '1-2' });
  await calculate(page).click();
  const title = await errorBox(page).getByRole('heading').textContent();
  await page.keyboard.press('Escape');
  return title;
}

// A new page that records, from before it loads, every request it makes and every answer of 400
// or more, where the engine's driver reports them; console and page errors fail any test anyway.
async function watchedPage(t, url) {
  const requests = [];
  const complaints = [];
  const listen = cannot('requests') ? () => t.diagnostic(`${engine}: ${cannot('requests')}`) :
    (page) => {
      page.on('request', (request) => requests.push(request.url()));
      page.on('response', (response) => {
        if (response.status() >= 400) complaints.push(`${response.status()} ${response.url()}`);
      });
    };
  const { page, context } = await openForm(browser, url, {}, { beforeLoad: listen });
  return { page, context, requests, complaints };
}

test('the one-file page opens from file:// by itself, in its own Tahoma, and calculates', async (t) => {
  const url = pathToFileURL(oneFilePage).href;
  const { page, context, requests, complaints } = await watchedPage(t, url);
  await calculate(page).click();
  await waitForValue(output(page), allOnesListing);
  await fill(page, oneTwoThree);
  await calculate(page).click();
  await waitForValue(output(page), solvedListing);
  assert.equal(await boxTitle(page), programTitle);
  assert.equal(await page.locator('link[rel=manifest]').count(), 0);
  assert.equal(await page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
  assert.deepEqual(complaints, []);
  assert.deepEqual(requests.filter((address) => !address.startsWith('data:') && address != url), []);
  assert.equal(await formFont(page), 'Tahoma loaded');
  await context.close();
});

test('neither page, served or opened, gives an error answer or a console error', (t) => withSite(async (server) => {
  const oneFileFolder = join(folder, 'served');
  mkdirSync(oneFileFolder, { recursive: true });
  copyFileSync(oneFilePage, join(oneFileFolder, 'tamvelo.html'));
  const oneFileServer = await serve(oneFileFolder);
  try {
    for (const url of [server.url, `${server.url}tamvelo.html`, oneFileServer.url]) {
      const { page, context, complaints } = await watchedPage(t, url);
      // Once the page has loaded, and the site's worker, registered then, has fetched its files.
      await waitUntil(`${url} to have loaded`,
        () => page.evaluate(() => document.readyState == 'complete'));
      if (url != oneFileServer.url) await waitForWorker(page);
      assert.deepEqual(complaints, [], url);
      assert.equal(await page.getByRole('alert').count(), 0, 'the message of a failed start');
      await context.close();
    }
  } finally {
    await oneFileServer.close();
  }
}));

const renamedPages = [
  { file: 'ReCHNER.Neu.html', title: 'Rechner' },
  { file: 'Ärger mit X.html', title: 'Ärger mit x' },
  // A title is text: markup in the file name is shown as it stands, never read as markup.
  { file: 'x&lt;b&gt;y.html', title: 'x&lt;b&gt;y' },
  // Names that leave nothing to show before the extension give the rule's fallback.
  { file: '..html', title: programTitle },
  { file: ' .html', title: programTitle },
];

for (const { file, title } of renamedPages) {
  test(`the box of a page saved as "${file}" is titled "${title}"`, async () => {
    copyFileSync(oneFilePage, join(folder, file));
    const { page, context } = await openForm(browser, pathToFileURL(join(folder, file)).href);
    assert.equal(await boxTitle(page), title);
    await context.close();
  });
}

test('an address that names no file counts as tamvelo.html', () => withSite(async (server) => {
  const { page } = await openForm(browser, server.url);
  assert.equal(await boxTitle(page), programTitle);
}));

test('the site names its manifest, whose icons and start page it serves', () => withSite(async (server) => {
  const { page } = await openForm(browser, `${server.url}tamvelo.html`);
  const href = await page.locator('link[rel=manifest]').evaluate((link) => link.href);
  const manifest = await (await page.request.get(href)).json();
  assert.equal(manifest.name, formCaption);
  assert.equal(manifest.display, 'standalone');
  for (const url of [manifest.start_url, ...manifest.icons.map((icon) => icon.src)]) {
    assert.equal((await page.request.get(new URL(url, href).href)).status(), 200, url);
  }
}));

// A launcher cuts a maskable icon to its own shape, keeping at least the circle of 80 % of the
// icon's size about its centre: the artwork lies inside it, on an opaque background of one colour
// out to the edges.
test('the manifest names a maskable icon whose artwork lies inside the safe zone', () =>
  withSite(async (server) => {
    const { page } = await openForm(browser, `${server.url}tamvelo.html`);
    const href = await page.locator('link[rel=manifest]').evaluate((link) => link.href);
    const manifest = await (await page.request.get(href)).json();
    const maskable = manifest.icons.filter((icon) => icon.purpose == 'maskable');
    assert.equal(maskable.length, 1, 'maskable icons');
    const [size] = maskable[0].sizes.split('x').map(Number);
    const figures = await page.evaluate(async ({ src, size }) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = canvas.height = size;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const bytes = context.getImageData(0, 0, size, size).data;
      const pixels = new Uint32Array(bytes.buffer);
      let outside = 0, translucent = 0, artwork = 0;
      for (let y = 0; y < size; ++y) {
        for (let x = 0; x < size; ++x) {
          const differs = pixels[y * size + x] != pixels[0];
          if (bytes[(y * size + x) * 4 + 3] != 255) ++translucent;
          if (Math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) > 0.4 * size) outside += differs;
          else artwork += differs;
        }
      }
      return { size: [image.naturalWidth, image.naturalHeight], outside, translucent, artwork };
    }, { src: new URL(maskable[0].src, href).href, size });
    assert.deepEqual(figures.size, [size, size]);
    assert.equal(figures.translucent, 0, 'pixels not opaque');
    assert.equal(figures.outside, 0, 'pixels of artwork outside the safe zone');
    assert.ok(figures.artwork > 0, 'the icon shows no artwork');
  }));

test('the browser finds the site installable as an app', (t) => withSite(async (server) => {
  if (skippedWithout(t, 'cdp')) return;
  const context = await launchWithProfile(join(folder, 'profile'));
  try {
    const page = await context.newPage();
    await page.goto(`${server.url}tamvelo.html`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await context.newCDPSession(page);
    assert.deepEqual((await cdp.send('Page.getAppManifest')).errors, []);
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  } finally {
    await context.close();
  }
}));

test('after a first visit the page opens and calculates with the server stopped', () => withSite(async (server) => {
  const { page } = await openForm(browser, `${server.url}tamvelo.html`);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done));
    }
  });
  await server.close();
  await assert.rejects(page.request.get(`${server.url}tamvelo.html`));
  await page.reload();
  await waitForForm(page);
  await fill(page, oneTwoThree);
  await calculate(page).click();
  await waitForValue(output(page), solvedListing);
  // The installed app's icons too, each named by the manifest.
  const manifest = JSON.parse(readFileSync(join(siteFolder, 'tamvelo.webmanifest'), 'utf8'));
  for (const { src } of manifest.icons) {
    assert.equal(await page.evaluate(async (icon) => (await fetch(icon)).status, src), 200, src);
  }
}));

test('the zip holds the site', () => {
  const [zipName] = readdirSync(buildFolder).filter((name) => /^tamvelo-[\d.]+-web\.zip$/.test(name));
  const zip = readFileSync(join(buildFolder, zipName));
  for (const name of ['tamvelo.html', 'tamvelo-sw.js', 'tamvelo.webmanifest', 'tamvelo-192.png']) {
    assert.ok(zip.includes(Buffer.from(name)), name);
  }
});

// As a browser from before Uint8Array.fromBase64 has it: the module is decoded the older way.
test('both pages start where the browser cannot decode base64 into bytes itself', async (t) => {
  if (skippedWithout(t, 'initScript')) return;
  await withSite(async (server) => {
    for (const url of [`${server.url}tamvelo.html`, pathToFileURL(oneFilePage).href]) {
      const context = await browser.newContext({ locale: 'de-DE', serviceWorkers: 'block' });
      try {
        await context.addInitScript(() => { delete Uint8Array.fromBase64; });
        const page = await context.newPage();
        await page.goto(url);
        assert.equal(await page.evaluate(() => 'fromBase64' in Uint8Array), false);
        await waitForForm(page);
        await fill(page, oneTwoThree);
        await calculate(page).click();
        await waitForValue(output(page), solvedListing);
      } finally {
        await context.close();
      }
    }
  });
});
