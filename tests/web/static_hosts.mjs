// Static web servers as the site meets them, on 127.0.0.1, for the service worker's tests: the
// three usual ways of caching, the folder's address giving the page or a listing, and hosts that
// misbehave (a missing file, a failing server, a captive portal, a page that is not the
// calculator, a server that accepts and never answers). Each request is logged with its answer.
import { createServer } from 'node:http';
import { readFileSync, statSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { extname, join } from 'node:path';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
};

// What a host says about keeping a file: always with its Last-Modified, as static servers send it.
const cachingHeaders = {
  // Python's http.server, which scripts/serve-web uses.
  'last-modified': () => ({}),
  'no-cache': (etag) => ({ 'Cache-Control': 'no-cache', ETag: etag }),
  'max-age': (etag) => ({ 'Cache-Control': 'public, max-age=31536000', ETag: etag }),
};

const htmlPage = (text) => ({
  status: 200,
  headers: { 'Content-Type': contentTypes['.html'] },
  body: `<!doctype html><html lang="de"><title>${text}</title><p>${text}</p></html>`,
});

// Answers in place of the site's: null leaves the request to the site, 'hang' never answers.
export const misbehaviours = {
  'a missing tahoma.woff2': (file) => (file == 'tahoma.woff2' ? { status: 404, body: '' } : null),
  'a failing server': () => ({ status: 503, headers: { 'Retry-After': '60' }, body: '' }),
  'a captive portal': () => htmlPage('Bitte melden Sie sich am WLAN an'),
  'a page that is not the calculator': (file) =>
    (file.endsWith('.html') ? htmlPage('Diese Seite ist umgezogen') : null),
  'a server that never answers': () => 'hang',
};

// Serves `host.folder` (reassign it to publish another version) with `caching` from
// cachingHeaders; `host.folderGivesPage` decides whether "/" is tamvelo.html or a listing, as
// Python's http.server gives. `host.misbehaviour` (from misbehaviours, or null) takes over while
// set.
// `host.log` holds { file, status, bodyBytes } for each request answered; `host.answered(file,
// since)` waits for the first answer to `file` logged at or after index `since`. With `under`
// ("apps/tamvelo/"), the site is served from that subfolder, and nothing outside it.
export async function serveHost(folder,
  { caching = 'last-modified', folderGivesPage = true, under = '' } = {}) {
  const waiting = [];
  const host = {
    folder,
    folderGivesPage,
    misbehaviour: null,
    log: [],
    answered: (file, since = 0) => new Promise((done) => {
      const logged = host.log.slice(since).find((entry) => entry.file == file);
      if (logged) done(logged);
      else waiting.push({ file, done });
    }),
  };
  const server = createServer((request, response) => {
    const served = new URL(request.url, 'http://127.0.0.1').pathname;
    if (!served.startsWith(`/${under}`)) {
      response.writeHead(404).end();
      return;
    }
    const path = `/${served.slice(under.length + 1)}`;
    const file = path == '/' && host.folderGivesPage ?
      'tamvelo.html' : decodeURIComponent(path.slice(1));
    const answer = host.misbehaviour?.(file) ?? siteAnswer(host.folder, file, request, caching);
    if (answer == 'hang') return;
    const body = Buffer.from(answer.body);
    const entry = { file, status: answer.status, bodyBytes: body.length };
    host.log.push(entry);
    for (const waiter of waiting.filter((waiter) => waiter.file == file)) {
      waiting.splice(waiting.indexOf(waiter), 1);
      waiter.done(entry);
    }
    response.writeHead(answer.status, answer.headers).end(body);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  host.url = `http://127.0.0.1:${server.address().port}/${under}`;
  host.close = () => new Promise((done) => {
    server.closeAllConnections();
    server.close(done);
  });
  return host;
}

function siteAnswer(folder, file, request, caching) {
  if (file == '') {
    return htmlPage('Verzeichnis /');
  }
  let body, mtime;
  try {
    if (file.includes('/') || file.startsWith('.')) throw new Error('outside the site');
    body = readFileSync(join(folder, file));
    mtime = statSync(join(folder, file)).mtime;
  } catch {
    return { status: 404, body: '' };
  }
  const lastModified = mtime.toUTCString();
  const etag = `"${createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
  const headers = { 'Last-Modified': lastModified, ...cachingHeaders[caching](etag) };
  const since = request.headers['if-modified-since'];
  const unchanged = request.headers['if-none-match'] ?
    request.headers['if-none-match'] == etag :
    since !== undefined && Math.floor(mtime.getTime() / 1000) <= Date.parse(since) / 1000;
  if (unchanged) return { status: 304, headers, body: '' };
  return {
    status: 200,
    headers: {
      ...headers, 'Content-Type': contentTypes[extname(file)] ?? 'application/octet-stream',
    },
    body,
  };
}
