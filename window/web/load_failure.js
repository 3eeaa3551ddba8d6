// Shows the page's message in place of the form when its script or module cannot be loaded or
// started: a script that is missing or cut short, a module that does not compile, a browser too
// old for either. Until the module starts the form, it stays inert. Written for any browser that
// runs scripts at all.
(function () {
  var form = document.querySelector('main');
  function showFailure() {
    if (!form.hasAttribute('inert')) return;
    form.hidden = true;
    document.getElementById('LoadFailure').hidden = false;
  }
  // An error of the page's own code, or a script that could not be loaded.
  addEventListener('error', function (event) {
    if (event.target == window || event.target.localName == 'script') showFailure();
  }, true);
  addEventListener('unhandledrejection', showFailure);
  if (typeof WebAssembly != 'object') showFailure();
})();
