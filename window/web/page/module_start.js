// The module travels inside the page's script as base64, which write_pages.mjs writes in place of
// the mark below, and is compiled as the script runs; the form starts as soon as it is up.
Module['wasmBinary'] = (function (base64) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
  var text = atob(base64);
  var bytes = new Uint8Array(text.length);
  for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
})('@TAMVELO_MODULE_BASE64@');
// The characters the page's font lacks, as a pattern that write_pages.mjs writes in place of the
// mark below; empty where the page ships no font.
Module['beyondFont'] = '@TAMVELO_BEYOND_FONT@';
Module['onRuntimeInitialized'] = function () {
  _tamvelo_start_page();
};
