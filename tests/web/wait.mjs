// How the page tests wait: for a state, never for a time. Every wait has the one limit below, long
// enough for a browser that shares a busy machine's cores with a build, short enough that a fault
// is reported, with what was waited for, long before ctest ends the test after 300 s.
export const waitLimit = 15000;

// Once a wait of a test file has failed, its run has failed: the waits after it take a shorter
// limit, so that a fault every test of a file meets is still reported for each of them before
// ctest's limit for the whole file.
const limitAfterFailure = 3000;
let failed = false;
const limitNow = (limit) => (failed ? Math.min(limit, limitAfterFailure) : limit);

function failure(message) {
  failed = true;
  return new Error(message);
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// A value as a failure shows it: quoted, and a long text by its start and its length.
function shown(value) {
  if (value instanceof Error) return `the last look failed: ${value.message.split('\n')[0]}`;
  const text = JSON.stringify(value) ?? String(value);
  return text.length > 200 ? `${text.slice(0, 160)}… (${text.length} characters)` : text;
}

// Asks `probe()` until what it gives passes `until`, and resolves to that; after `limit` ms it
// fails with "waited … for `what`" and what it saw last. A probe that throws counts as not yet.
export async function waitUntil(what, probe, { until = Boolean, limit: wanted = waitLimit } = {}) {
  const limit = limitNow(wanted);
  const deadline = Date.now() + limit;
  for (;;) {
    let seen;
    try {
      seen = await probe();
      if (until(seen)) return seen;
    } catch (error) {
      seen = error;
    }
    if (Date.now() > deadline) throw failure(`waited ${limit} ms for ${what}; saw ${shown(seen)}`);
    await sleep(20);
  }
}

// `promise`, or a failure saying what it waited for once `limit` ms have passed without it.
export function withinLimit(what, promise, wanted = waitLimit) {
  const limit = limitNow(wanted);
  let timer;
  const late = new Promise((_, fail) => {
    timer = setTimeout(() => fail(failure(`waited ${limit} ms for ${what}`)), limit);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}
