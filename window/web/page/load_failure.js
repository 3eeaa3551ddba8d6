// Shows the page's message in place of the form when its module cannot be started: a policy that
// refuses the module, a module that does not compile, a browser without WebAssembly. Until the
// module starts the form, it stays inert. Where no script of the page runs, or its script is cut
// short, the page's style brings the message up after a few seconds instead. Written for any
// browser that runs scripts at all.
(function () {
  var form = document.querySelector('main');
  var message = document.getElementById('LoadFailure');
  function showFailure() {
    if (form.hasAttribute('inert')) form.hidden = true;
  }
  // An error of the page's own code; a font or icon that fails to load does not reach here.
  addEventListener('error', showFailure);
  addEventListener('unhandledrejection', showFailure);
  // The page's scripts have all run once it has loaded: a form still inert then did not start. A
  // form that started needs the message no more, also where the page's style is refused.
  addEventListener('load', function () {
    if (form.hasAttribute('inert')) showFailure();
    else message.remove();
  });
  if (typeof WebAssembly != 'object') showFailure();
})();
