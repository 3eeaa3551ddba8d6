// What the module asks of the page (dom.h declares it): the form's elements by their
// ids, the error box, the paste rule's hook and the address. Every text goes to the page as
// textContent or a value, never as markup.

// Emscripten's string functions that the page calls. Newer emscripten keeps them in its library and
// includes only those declared; older releases carry them in every runtime, and there a declared
// name that their library lacks fails the link.
function tamveloRuntime(names) {
  return names.filter(function (name) {
    return name in LibraryManager.library;
  });
}

mergeInto(LibraryManager.library, {
  // A control's text in two steps, its size and then the copy into room the module made for it,
  // so that a huge text is in the module's memory once.
  tamvelo_control_text_size__deps: tamveloRuntime(['$UTF8ToString', '$lengthBytesUTF8']),
  tamvelo_control_text_size: function (id, idLength) {
    return lengthBytesUTF8(document.getElementById(UTF8ToString(id, idLength)).value);
  },

  tamvelo_copy_control_text__deps: tamveloRuntime(['$UTF8ToString', '$stringToUTF8']),
  tamvelo_copy_control_text: function (id, idLength, buffer, size) {
    stringToUTF8(document.getElementById(UTF8ToString(id, idLength)).value, buffer, size + 1);
  },

  tamvelo_set_control_text__deps: tamveloRuntime(['$UTF8ToString']),
  tamvelo_set_control_text: function (id, idLength, text, textLength) {
    document.getElementById(UTF8ToString(id, idLength)).value = UTF8ToString(text, textLength);
  },

  tamvelo_append_control_line__deps: tamveloRuntime(['$UTF8ToString']),
  tamvelo_append_control_line: function (id, idLength, line, lineLength) {
    var control = document.getElementById(UTF8ToString(id, idLength));
    var text = UTF8ToString(line, lineLength);
    control.value = control.value ? control.value + '\n' + text : text;
  },

  // A reader takes a line inserted twice in a row for one message repeated by mistake and says it
  // once, so every other line ends in a no-break space, which it does not speak.
  tamvelo_speak_line__deps: tamveloRuntime(['$UTF8ToString']),
  tamvelo_speak_line: function (id, idLength, line, lineLength) {
    var region = document.getElementById(UTF8ToString(id, idLength));
    region.tamvelo_marked = !region.tamvelo_marked;
    var text = UTF8ToString(line, lineLength) + (region.tamvelo_marked ? '\u00a0' : '');
    region.replaceChildren(document.createTextNode(text));
  },

  // The end of a control in view, as the result line after a calculation: scrolled to inside the
  // control, and the page scrolled only when the control's end lies outside the window.
  tamvelo_show_control_end__deps: tamveloRuntime(['$UTF8ToString']),
  tamvelo_show_control_end: function (id, idLength) {
    var control = document.getElementById(UTF8ToString(id, idLength));
    control.scrollTop = control.scrollHeight;
    var box = control.getBoundingClientRect();
    if (box.top < 0 || box.bottom > innerHeight) {
      control.scrollIntoView({ block: 'end', inline: 'nearest' });
    }
  },

  tamvelo_on_click__deps: ['$getWasmTableEntry'].concat(tamveloRuntime(['$UTF8ToString'])),
  tamvelo_on_click: function (id, idLength, callback, data) {
    document.getElementById(UTF8ToString(id, idLength)).addEventListener('click', function () {
      getWasmTableEntry(callback)(data);
    });
  },

  // The form takes input from here on. Tab goes round it, as in a desktop window: from the last
  // control of its chain to the first and, with Shift, back; inside the error box the browser keeps
  // the focus itself.
  tamvelo_start_form__deps: tamveloRuntime(['$UTF8ToString']),
  tamvelo_start_form: function (form, formLength, first, firstLength, last, lastLength) {
    var firstControl = document.getElementById(UTF8ToString(first, firstLength));
    var lastControl = document.getElementById(UTF8ToString(last, lastLength));
    document.addEventListener('keydown', function (event) {
      if (event.key != 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
      if (document.activeElement != (event.shiftKey ? firstControl : lastControl)) return;
      event.preventDefault();
      (event.shiftKey ? lastControl : firstControl).focus();
    });
    // A field that holds a character the page's font lacks is set wholly in the browser's sans
    // font: a long line whose characters change between two fonts takes Chromium seconds, at a
    // megabyte minutes, to lay out. Text that brings one is seen before the browser lays it out.
    if (Module['beyondFont']) {
      var beyondFont = new RegExp(Module['beyondFont'], 'u');
      document.addEventListener('beforeinput', function (event) {
        if (event.data && beyondFont.test(event.data)) {
          event.target.setAttribute('data-beyond-font', '');
        }
      });
      document.addEventListener('input', function (event) {
        event.target.toggleAttribute('data-beyond-font', beyondFont.test(event.target.value));
      });
    }
    document.getElementById(UTF8ToString(form, formLength)).removeAttribute('inert');
    // The first control takes the focus with the next frame, together with the layout that the
    // frame does anyway: focusing now would lay the page out once more before it is painted. A
    // control that someone focused before then keeps the focus.
    requestAnimationFrame(function () {
      if (!document.activeElement || document.activeElement == document.body) firstControl.focus();
    });
  },

  // A modal alert dialog in the form, OK focused. A form of method "dialog" closes it when OK is
  // pressed, by Enter, Space or a click; Escape closes a modal dialog by itself. While it is up,
  // Ctrl+C copies the whole report, also what the shown form leaves out; once closed it is gone,
  // the report with it, and the browser gives the focus back to where it was.
  tamvelo_show_error_box__deps: tamveloRuntime(['$UTF8ToString']),
  tamvelo_show_error_box: function (parent, parentLength, title, titleLength, message,
    messageLength, report, reportLength, okCaption, okCaptionLength) {
    var box = document.createElement('dialog');
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-labelledby', 'ErrorBoxTitle');
    box.setAttribute('aria-describedby', 'ErrorBoxMessage');
    var heading = document.createElement('h2');
    heading.id = 'ErrorBoxTitle';
    heading.textContent = UTF8ToString(title, titleLength);
    var text = document.createElement('p');
    text.id = 'ErrorBoxMessage';
    text.textContent = UTF8ToString(message, messageLength);
    var buttons = document.createElement('form');
    buttons.method = 'dialog';
    var ok = document.createElement('button');
    ok.textContent = UTF8ToString(okCaption, okCaptionLength);
    buttons.append(ok);
    box.append(heading, text, buttons);

    var wholeReport = UTF8ToString(report, reportLength);
    function copyReport(event) {
      event.preventDefault();
      event.clipboardData.setData('text/plain', wholeReport);
    }
    document.addEventListener('copy', copyReport);
    box.addEventListener('close', function () {
      document.removeEventListener('copy', copyReport);
      box.remove();
    });
    // The form turns inert under the box and back after it, which a reader may take for the live
    // region's line appearing anew; it is said once, after its calculation.
    document.querySelectorAll('[role=status]').forEach(function (region) {
      region.replaceChildren();
    });
    document.getElementById(UTF8ToString(parent, parentLength)).append(box);
    box.showModal();
    ok.focus();
  },

  // A field takes one line: a paste keeps its first line, where the browser would have put a
  // space for each line break; typed text is left as it is. The module finds the line's end in
  // pieces of the pasted text handed over in `chunk`, so a huge paste never has to fit into it.
  tamvelo_listen_for_pastes__deps: ['$getWasmTableEntry'],
  tamvelo_listen_for_pastes: function (chunk, capacity, lineLength) {
    var lengthOf = getWasmTableEntry(lineLength);
    document.addEventListener('paste', function (event) {
      if (event.target.localName != 'input') return;
      event.preventDefault();
      var pasted = event.clipboardData.getData('text/plain');
      var end = 0;
      for (;;) {
        var piece = Math.min(capacity, pasted.length - end);
        for (var i = 0; i < piece; ++i) HEAPU16[(chunk >> 1) + i] = pasted.charCodeAt(end + i);
        var kept = lengthOf(chunk, piece);
        end += kept;
        if (kept < piece || end == pasted.length) break;
      }
      document.execCommand('insertText', false, pasted.slice(0, end));
    });
  },

  // The page's path with its percent escapes decoded, or as it is where it holds none that decode.
  tamvelo_page_path__deps: tamveloRuntime(['$stringToNewUTF8']),
  tamvelo_page_path: function () {
    var path = location.pathname;
    try {
      path = decodeURIComponent(path);
    } catch (error) {
      // an escape that is no UTF-8 stays as written
    }
    return stringToNewUTF8(path);
  },

  tamvelo_lower_case__deps: tamveloRuntime(['$UTF8ToString', '$stringToNewUTF8']),
  tamvelo_lower_case: function (text, length) {
    return stringToNewUTF8(UTF8ToString(text, length).toLowerCase());
  },
});
