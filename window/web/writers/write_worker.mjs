// Writes the site's service worker from its source: the files it keeps for offline use, the
// SHA-256 of each file of the site (as subresource integrity gives it) and, made from them, the
// version that names the worker's cache. Any change to any file thus changes tamvelo-sw.js, which
// is what makes a browser take the new version. The build calls it with the worker's source and
// the files to keep; the page tests call it on a changed copy of the built site, to publish a
// version exactly as the build would.
//
//   node write_worker.mjs SITE_FOLDER [WORKER_SOURCE FILE_TO_KEEP...]
//   (without a source, the site's own tamvelo-sw.js is written anew with the files it keeps)
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

export const workerFile = 'tamvelo-sw.js';

function replaceLine(text, name, value, source) {
  const line = new RegExp(`^var ${name} = .*;$`, 'm');
  if (!line.test(text)) throw new Error(`${source} has no line "var ${name} = ...;"`);
  return text.replace(line, () => `var ${name} = ${JSON.stringify(value)};`);
}

export function writeWorker(siteFolder, source = join(siteFolder, workerFile), kept = null) {
  const digests = {};
  const names = readdirSync(siteFolder, { withFileTypes: true })
    .filter((entry) => entry.isFile() && entry.name != workerFile).map((entry) => entry.name);
  for (const name of names.sort()) {
    const digest = createHash('sha256').update(readFileSync(join(siteFolder, name)));
    digests[name] = `sha256-${digest.digest('base64')}`;
  }
  const version = createHash('sha256').update(JSON.stringify(digests)).digest('hex').slice(0, 16);
  let text = readFileSync(source, 'utf8');
  if (kept) text = replaceLine(text, 'files', kept, source);
  writeFileSync(join(siteFolder, workerFile),
    replaceLine(text, 'site', { version, digests }, source));
  return version;
}

if (import.meta.url == pathToFileURL(process.argv[1]).href) {
  const [siteFolder, source, ...kept] = process.argv.slice(2);
  writeWorker(siteFolder, source, source ? kept : null);
}
