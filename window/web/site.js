// Served by a web server, the page can be installed as an app and opens offline once loaded.
if ('serviceWorker' in navigator) navigator.serviceWorker.register('tamvelo-sw.js');
