// The module as the site loads it: compiled while it streams in, on the request the page's
// preload made; a file that is missing, cut short or served as anything but WebAssembly stops the
// start, which window/web/load_failure.js then reports.
Module['instantiateWasm'] = function (imports, receiveInstance) {
  WebAssembly.instantiateStreaming(fetch('tamvelo.wasm', { credentials: 'same-origin' }), imports)
    .then(function (result) { receiveInstance(result.instance); });
  return {};
};

// Served by a web server, the page can be installed as an app and opens offline once loaded.
if ('serviceWorker' in navigator) navigator.serviceWorker.register('tamvelo-sw.js');
