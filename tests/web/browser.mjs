// What the page tests and the web benchmark share: the built site served on 127.0.0.1 by Node,
// Debian's chromium headless driven through playwright-core, and the form opened in it.
import { createServer } from 'node:http';
import { accessSync, constants, readFileSync } from 'node:fs';
import { delimiter, extname, join, resolve } from 'node:path';
import { chromium } from 'playwright-core';

// The web build's folder, given by the test's registration; `build/web` for a run by hand.
export const buildFolder = resolve(process.env.TAMVELO_WEB_BUILD ?? 'build/web');
export const siteFolder = join(buildFolder, 'site');
export const oneFilePage = join(buildFolder, 'tamvelo.html');

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ttf': 'font/ttf',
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
export function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumOnPath(),
    headless: true,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run'],
  });
}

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
