// Shows the page's message in place of the form when its script or module cannot be started: a
// page cut short in its script, a policy that refuses the script, a module that does not compile,
// a browser too old for either. Until the module starts the form, it stays inert. Written for any
// browser that runs scripts at all.
(function () {
  var form = document.querySelector('main');
  // The message where scripts are off, which then takes its place as an alert.
  function showFailure() {
    var unshown = document.querySelector('noscript#LoadFailure');
    if (!form.hasAttribute('inert') || !unshown) return;
    var message = document.createElement('p');
    message.id = unshown.id;
    message.setAttribute('role', 'alert');
    message.textContent = unshown.textContent;
    unshown.replaceWith(message);
    form.hidden = true;
  }
  // An error of the page's own code; a font or icon that fails to load does not reach here.
  addEventListener('error', showFailure);
  addEventListener('unhandledrejection', showFailure);
  // The page's scripts have all run once it has loaded: a form still inert then did not start,
  // whatever stopped it, such as a script cut short, which the page's policy refuses to run.
  addEventListener('load', showFailure);
  if (typeof WebAssembly != 'object') showFailure();
})();
