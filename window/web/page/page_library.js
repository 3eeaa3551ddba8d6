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

  // A text area as high as its lines where the form flows, and as designed where it does not: the
  // form flows by its grid.
  $tamveloShowAllLines: function (control) {
    control.style.height = '';
    if (getComputedStyle(control.closest('main')).display != 'grid') return;
    if (control.scrollHeight > control.clientHeight) {
      control.style.height = control.scrollHeight + control.offsetHeight - control.clientHeight +
        'px';
    }
  },

  // The end of a control in view, as the result line after a calculation: all of its lines shown
  // where the form flows, scrolled to inside the control, and the page scrolled only when the
  // control's end lies outside the window.
  tamvelo_show_control_end__deps:
    ['$tamveloShowAllLines'].concat(tamveloRuntime(['$UTF8ToString'])),
  tamvelo_show_control_end: function (id, idLength) {
    var control = document.getElementById(UTF8ToString(id, idLength));
    tamveloShowAllLines(control);
    control.scrollTop = control.scrollHeight;
    var box = control.getBoundingClientRect();
    if (box.top < 0 || box.bottom > innerHeight) {
      control.scrollIntoView({ block: 'end', inline: 'nearest' });
    }
  },

  // The form flows, in class `flowing`, where its text no longer fits the designed places: a
  // caption out of its group box or over another control, a button's caption out of the button,
  // or text set in another size than `fontPixels`, as the reader's text spacing, text zoom or
  // minimum font size make it. Looked at again whenever a group's caption changes size, which
  // any change to the text's size or spacing does, and when the window does; each time in the
  // next frame, where it changes nothing of the frame being observed. The output area then shows
  // all of its lines. Where the screen makes the form flow already, the class stays off.
  tamvelo_keep_text_readable__deps:
    ['$tamveloShowAllLines'].concat(tamveloRuntime(['$UTF8ToString'])),
  tamvelo_keep_text_readable: function (form, formLength, flowing, flowingLength, output,
    outputLength, fontPixels) {
    var formElement = document.getElementById(UTF8ToString(form, formLength));
    var flowingClass = UTF8ToString(flowing, flowingLength);
    var outputArea = document.getElementById(UTF8ToString(output, outputLength));
    function textBox(element) {
      var text = document.createRange();
      text.selectNodeContents(element);
      return text.getBoundingClientRect();
    }
    function inside(inner, outer) {
      return inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5 &&
        inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;
    }
    function overlap(a, b) {
      return Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
        Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
    }
    function textFits() {
      var boxes = [];
      var formBox = formElement.getBoundingClientRect();
      // The form's own controls, not the error box's.
      var elements = formElement.querySelectorAll(
        ':scope > button, fieldset > :is(input, textarea, label, legend)');
      for (var i = 0; i < elements.length; ++i) {
        var element = elements[i];
        if (parseFloat(getComputedStyle(element).fontSize) != fontPixels) return false;
        var own = element.getBoundingClientRect();
        var box = own;
        if (element.localName == 'label' || element.localName == 'legend') {
          box = textBox(element);
          if (!inside(box, element.closest('fieldset').getBoundingClientRect())) return false;
        } else if (element.localName == 'button' && !inside(textBox(element), own)) {
          return false;
        }
        if (!inside(box, formBox) || boxes.some(function (other) { return overlap(box, other); })) {
          return false;
        }
        boxes.push(box);
      }
      return true;
    }
    var pending = false;
    function fit() {
      pending = false;
      formElement.classList.remove(flowingClass);
      if (getComputedStyle(formElement).display != 'grid' && !textFits()) {
        formElement.classList.add(flowingClass);
      }
      tamveloShowAllLines(outputArea);
    }
    function fitSoon() {
      if (!pending) requestAnimationFrame(fit);
      pending = true;
    }
    // Not before the page's font is in: text set in the font that stands in for it until then
    // would have the form flow for a moment on a first visit.
    document.fonts.ready.then(function () {
      var captions = new ResizeObserver(fitSoon);
      formElement.querySelectorAll('legend').forEach(function (legend) {
        captions.observe(legend);
      });
      addEventListener('resize', fitSoon);
    });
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

  // A modal dialog in the form, OK focused. A form of method "dialog" closes it when OK is
  // pressed, by Enter, Space or a click; Escape closes a modal dialog by itself. While it is up,
  // Ctrl+C copies the whole report, also what the shown form leaves out; once closed it is gone,
  // the report with it, and the browser gives the focus back to where it was.
  // A dialog, not an alert dialog: a reader speaks its title and message as the focus enters it,
  // where an alert is read out once more as it appears (in Chromium twice), and Orca, reading it
  // there, moves the focus from OK to the box, where Enter no longer closes it.
  tamvelo_show_error_box__deps: tamveloRuntime(['$UTF8ToString']),
  tamvelo_show_error_box: function (parent, parentLength, title, titleLength, message,
    messageLength, report, reportLength, okCaption, okCaptionLength) {
    var box = document.createElement('dialog');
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
    document.querySelectorAll('[aria-live]').forEach(function (region) {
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
