// Served by a web server, the page can be installed as an app and opens offline once loaded. The
// worker is registered once the page has loaded, so that its install does not compete with it.
if ('serviceWorker' in navigator) {
  addEventListener('load', function () {
    navigator.serviceWorker.register('tamvelo-sw.js');
  });
}
