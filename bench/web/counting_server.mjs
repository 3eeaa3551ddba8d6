// A static web server for the benchmark that counts what it sends: every request, whatever its
// name, with its status, its body's bytes, what they come to under gzip -9 and whether a service
// worker asked for it (its script is the request's referrer) rather than the page. It answers
// conditional requests with 304, as ordinary static servers do, so a repeat visit that needs no
// new bytes gets none; and it can be taken off the network, to open the site offline.
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { extname } from 'node:path';
import { gzipSync } from 'node:zlib';
import { contentTypes, siteFile } from '../../tests/web/browser.mjs';

export const gzipSize = (data) => gzipSync(data, { level: 9 }).length;

export async function serveCounting(folder) {
  let requests = [];
  const state = { reachable: true, lastRequestAt: 0 };
  const workerScripts = new Set();
  const server = createServer((request, response) => {
    state.lastRequestAt = performance.now();
    if (!state.reachable) {
      request.socket.destroy();
      return;
    }
    const path = new URL(request.url, 'http://127.0.0.1').pathname;
    if (request.headers['service-worker'] == 'script') workerScripts.add(path);
    const referrer = request.headers.referer;
    const byWorker = referrer != undefined && workerScripts.has(new URL(referrer).pathname);
    // The body is measured when the requests are taken, so that no answer waits for gzip.
    const count = (status, body) => requests.push({ path, status, byWorker, body });
    const found = siteFile(folder, path);
    if (!found) {
      count(404);
      response.writeHead(404).end();
      return;
    }
    const { file, body } = found;
    const etag = `"${createHash('sha1').update(body).digest('hex')}"`;
    const headers = {
      'Content-Type': contentTypes[extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
      ETag: etag,
    };
    if (request.headers['if-none-match'] == etag) {
      count(304);
      response.writeHead(304, headers).end();
      return;
    }
    count(200, body);
    response.writeHead(200, headers);
    response.end(body);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    set reachable(reachable) { state.reachable = reachable; },
    // The requests since the last call, once none has come for `quietMs`: a service worker may
    // still be fetching after the page itself is done.
    async takeRequests(quietMs = 500) {
      while (performance.now() - state.lastRequestAt < quietMs) {
        await new Promise((done) => setTimeout(done, 50));
      }
      const taken = requests.map(({ body, ...request }) =>
        ({ ...request, bytes: body?.length ?? 0, gzipBytes: body ? gzipSize(body) : 0 }));
      requests = [];
      return taken;
    },
    close: () => new Promise((done) => {
      server.closeAllConnections();
      server.close(done);
    }),
  };
}
