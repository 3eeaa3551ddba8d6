// Writes the site's version into its service worker: the SHA-256 of each file of the site (as
// subresource integrity gives it) and, made from them, the version that names the worker's cache.
// Any change to any file thus changes tamvelo-sw.js, which is what makes a browser take the new
// version. The build calls it with the worker as CMake configured it; the page tests call it on a
// changed copy of the site, to publish a version exactly as the build would.
//
//   node write_worker.mjs SITE_FOLDER [WORKER]    (WORKER defaults to SITE_FOLDER/tamvelo-sw.js)
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

export const workerFile = 'tamvelo-sw.js';
const siteLine = /^var site = .*;$/m;

export function writeWorker(siteFolder, worker = join(siteFolder, workerFile)) {
  const digests = {};
  const names = readdirSync(siteFolder, { withFileTypes: true })
    .filter((entry) => entry.isFile() && entry.name != workerFile).map((entry) => entry.name);
  for (const name of names.sort()) {
    const digest = createHash('sha256').update(readFileSync(join(siteFolder, name)));
    digests[name] = `sha256-${digest.digest('base64')}`;
  }
  const version = createHash('sha256').update(JSON.stringify(digests)).digest('hex').slice(0, 16);
  const text = readFileSync(worker, 'utf8');
  if (!siteLine.test(text)) throw new Error(`${worker} has no line "var site = ...;"`);
  writeFileSync(join(siteFolder, workerFile),
    text.replace(siteLine, () => `var site = ${JSON.stringify({ version, digests })};`));
  return version;
}

if (import.meta.url == pathToFileURL(process.argv[1]).href) {
  writeWorker(process.argv[2], process.argv[3]);
}
