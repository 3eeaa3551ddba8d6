// Keeps the site for use offline and serves the page from it: one cache for each version of the
// site, holding every file checked against its SHA-256. The page thus opens at once and the same
// with a slow, failing or strange network as with none, and never mixes the files of two versions.
// A new version comes as a new worker: the build writes each file's SHA-256 into this script, the
// browser looks for a changed script at every visit, and the new worker takes over once it has all
// of its files; the visit after that shows the new version.
// The files kept, the version and each file's SHA-256: written in as the site is built, by
// write_worker.mjs.
var files = [];
var site = {};

var folder = new URL('./', location).href;
// The caches of this folder's site, named by version; other caches of the server are left alone.
var cachePrefix = 'tamvelo ' + folder + ' ';
var cacheName = cachePrefix + site.version;
var page = files.filter(function (file) { return /\.html$/.test(file); })[0];

// A file as this version has it, fetched once: the browser's HTTP cache has it when the page has
// just been loaded from the server, but may hold an older version's, so the server is asked when
// the copy there does not match.
function fetchVerified(url, integrity) {
  if (!integrity) return Promise.reject(new Error(url + ' has no SHA-256'));
  return fetch(url, { cache: 'force-cache', integrity: integrity }).catch(function () {
    return fetch(url, { cache: 'reload', integrity: integrity });
  });
}

// Whether the server gives the page at the folder's address: it gave it with the version before,
// or the page that registers this worker is open there.
function folderGivesPage() {
  return Promise.all([caches.match(folder), self.clients.matchAll({ includeUncontrolled: true })])
    .then(function (found) {
      return Boolean(found[0]) || found[1].some(function (client) {
        return client.url.replace(/[?#].*/, '') == folder;
      });
    });
}

// The page, fetched at the folder's address where the server gives it there (a first visit there
// has just loaded it) and otherwise by its name, as { response, atFolder }.
function fetchPage(folderGivesIt) {
  var integrity = site.digests[page];
  var byName = function () {
    return fetchVerified(page, integrity).then(function (response) {
      return { response: response, atFolder: false };
    });
  };
  if (!folderGivesIt) return byName();
  return fetchVerified(folder, integrity).then(function (response) {
    return { response: response, atFolder: true };
  }, byName);
}

// The cache is written only once every file has arrived, so that it never holds part of a version.
self.addEventListener('install', function (event) {
  event.waitUntil(folderGivesPage().then(fetchPage).then(function (fetched) {
    return Promise.all(files.map(function (file) {
      return file == page ? fetched.response : fetchVerified(file, site.digests[file]);
    })).then(function (responses) {
      return caches.open(cacheName).then(function (cache) {
        var stored = files.map(function (file, index) {
          return cache.put(file, responses[index].clone());
        });
        if (fetched.atFolder) stored.push(cache.put(folder, fetched.response));
        return Promise.all(stored);
      });
    });
  }).then(function () { return self.skipWaiting(); }));
});

// The pages open when this worker takes over were loaded from the version before it. While they
// stay open, what they still fetch comes from that version's cache. The browser may send them
// here before the activate event and may restart the worker at any time, so the first event that
// needs it lists them, in that cache; older caches go then.
var openPagesKey = location.href + '?open-pages';
var noVersion = { cacheName: '', pages: [] };

// The version before this one, as { cacheName, pages }, found once for each start of the worker.
// Caches are listed in the order they were made: one made after this version's is a newer
// version's, still being installed.
var previous = null;
function previousVersion() {
  previous = previous || caches.keys().then(function (names) {
    var older = names.slice(0, Math.max(0, names.indexOf(cacheName))).filter(function (name) {
      return name.indexOf(cachePrefix) == 0;
    });
    var before = older.pop();
    if (!before) return noVersion;
    return Promise.all(older.map(function (name) { return caches.delete(name); }))
      .then(function () { return caches.open(before); })
      .then(function (cache) {
        return cache.match(openPagesKey).then(function (list) {
          if (list) return list.json();
          return self.clients.matchAll({ includeUncontrolled: true }).then(function (open) {
            var pages = open.map(function (client) { return client.id; });
            return cache.put(openPagesKey, new Response(JSON.stringify(pages)))
              .then(function () { return pages; });
          });
        });
      })
      .then(function (pages) { return { cacheName: before, pages: pages }; });
  });
  return previous;
}

function forgetClosedPreviousPages() {
  return previousVersion().then(function (version) {
    return Promise.all(version.pages.map(function (id) { return self.clients.get(id); }))
      .then(function (open) {
        if (!version.cacheName || open.some(Boolean)) return;
        previous = Promise.resolve(noVersion);
        return caches.delete(version.cacheName);
      });
  });
}

self.addEventListener('activate', function (event) {
  event.waitUntil(forgetClosedPreviousPages().then(function () { return self.clients.claim(); }));
});

// The cache a request is answered from: a navigation's clientId is the page it leaves, and the new
// page is of this version.
function cacheFor(event) {
  return previousVersion().then(function (version) {
    var fromPrevious = version.pages.indexOf(event.clientId) >= 0;
    return fromPrevious && event.request.mode != 'navigate' ? version.cacheName : cacheName;
  });
}

// Whether a response is the calculator's page, of any version: HTML that links its manifest.
function isCalculatorPage(response) {
  if (!response.ok || !/^text\/html/.test(response.headers.get('Content-Type'))) {
    return Promise.resolve(false);
  }
  return response.text().then(function (html) {
    return /<link[^>]*\shref="?tamvelo\.webmanifest"?/.test(html);
  });
}

// Servers that give tamvelo.html at the folder's address give it there the same as tamvelo.html,
// in this version. Whether one does is learnt from the server at the first visit there; a listing,
// an error or a portal's page there is passed on and not kept.
function folderPage(cache, request) {
  return cache.match(folder).then(function (cached) {
    return cached || fetch(request).then(function (response) {
      return isCalculatorPage(response.clone()).then(function (isPage) {
        if (!isPage) return response;
        return cache.match(page).then(function (ours) {
          if (!ours) return response;
          return cache.put(folder, ours.clone()).then(function () { return ours; });
        });
      });
    });
  });
}

// A browser may drop the caches and keep the worker. A request that finds its file missing then
// has this version's cache filled again with every file it lacks, fetched and checked as at the
// install; until all have arrived, nothing is added. One filling runs at a time, and a visit
// offline leaves the next online one to try again.
var filling = null;
function fillCache() {
  filling = filling || caches.open(cacheName).then(function (cache) {
    return Promise.all(files.map(function (file) { return cache.match(file); }))
      .then(function (found) {
        var missing = files.filter(function (file, index) { return !found[index]; });
        return Promise.all(missing.map(function (file) {
          return fetchVerified(file, site.digests[file]);
        })).then(function (responses) {
          return Promise.all(missing.map(function (file, index) {
            return cache.put(file, responses[index]);
          }));
        });
      })
      // The page at the folder's address, where the server gives it there, as the install keeps it.
      .then(folderGivesPage)
      .then(function (atFolder) {
        return atFolder && cache.match(page).then(function (ours) {
          return cache.put(folder, ours);
        });
      });
  }).catch(function () {}).then(function () { filling = null; });
  return filling;
}

// The site's files come from the cache, whatever the query string; anything else, of this server
// or another, goes to the network as without the worker and is not kept.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method != 'GET' || request.url.indexOf(folder) != 0) return;
  var name = request.url.slice(folder.length).replace(/[?#].*/, '');
  if (name == '') {
    event.respondWith(previousVersion().then(function () { return caches.open(cacheName); })
      .then(function (cache) { return folderPage(cache, request); }));
  } else if (files.indexOf(name) >= 0) {
    event.respondWith(cacheFor(event).then(function (from) {
      return caches.match(name, { cacheName: from });
    }).then(function (cached) {
      if (cached) return cached;
      event.waitUntil(fillCache());
      return fetch(request);
    }));
  }
  if (request.mode == 'navigate') event.waitUntil(forgetClosedPreviousPages());
});
