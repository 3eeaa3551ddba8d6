// The page's behaviour that the module's form does not make itself: the first-line rule on a
// paste, Tab round the form, copying the error report, and installing and offline use. The form
// and its buttons come from the module, made from the layout description.

// A field takes one line: a paste keeps its first line, where the browser would have put a space
// for each line break. Typed text is left as it is.
document.addEventListener('paste', function (event) {
  if (event.target.localName != 'input') return;
  event.preventDefault();
  var pasted = event.clipboardData.getData('text/plain');
  document.execCommand('insertText', false, Module['firstLine'](pasted));
});

// Tab goes round the form, as in a desktop window: from its last control to its first and, with
// Shift, back. Inside the error box the browser keeps the focus itself.
document.addEventListener('keydown', function (event) {
  if (event.key != 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
  var chain = document.querySelectorAll('main > button, fieldset > input, fieldset > textarea');
  var last = chain.length - 1;
  if (document.activeElement != chain[event.shiftKey ? 0 : last]) return;
  event.preventDefault();
  chain[event.shiftKey ? last : 0].focus();
});

// While the error box is up, Ctrl+C copies the whole report, also what its display form leaves
// out.
document.addEventListener('copy', function (event) {
  var box = document.querySelector('dialog[open]');
  if (!box) return;
  event.preventDefault();
  event.clipboardData.setData('text/plain', box.report);
});

// A closed box is gone; the browser gives the focus back to where it was.
document.addEventListener('close', function (event) { event.target.remove(); }, true);

// Served by a web server, the page can be installed as an app and opens offline once loaded; as
// one file opened from the disk it needs neither.
if (location.protocol != 'file:') {
  var manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'tamvelo.webmanifest';
  document.head.append(manifest);
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('tamvelo-sw.js');
}
