// The page's language: German unless its address asks for English
// ("sprache=en", read with the rest of the address before anything is
// placed, address.js). The page's own texts come from the program's
// catalogue (PageLanguage.cpp): those of index.html by the keys they name
// (data-text for the text, data-label for the aria-label, data-title for
// the tooltip), the others where the parts make them. The switch in the menu bar opens the same state in
// the other language.
'use strict';

var Language = (function () {
  var text = 'string';
  var core = Page.calls({text: [text, [text]], language: [text, []], other_language: [text, []],
                         other_language_name: [text, []], address_in_other_language: ['number', []]});

  // The text of a catalogue key in the page's language.
  function get(key) { return core.text(key); }

  // The document's language and title and the texts of index.html.
  function fill() {
    document.documentElement.lang = core.language();
    document.title = get('page.title');
    document.querySelectorAll('[data-text]').forEach(function (e) { e.textContent = get(e.dataset.text); });
    document.querySelectorAll('[data-label]').forEach(function (e) { e.setAttribute('aria-label', get(e.dataset.label)); });
    document.querySelectorAll('[data-title]').forEach(function (e) { e.title = get(e.dataset.title); });
  }

  // The address of the state shown, in the other language.
  function otherAddress() {
    return location.origin + location.pathname + '?' + Module.UTF8ToString(core.address_in_other_language());
  }

  // The switch, one of the menu bar's tools: named by the other language's
  // name in that language, which says so (lang), with a title in this one.
  function switchTool() {
    return {id: 'language-switch', text: core.other_language_name(),
            choose: function () { location.assign(otherAddress()); }};
  }
  function dressSwitch(button) {
    var name = document.createElement('span');
    name.lang = button.dataset.lang = core.other_language();
    name.textContent = button.textContent;
    button.replaceChildren(name);
    button.title = get('page.tool.language');
  }

  return {text: get, fill: fill, otherAddress: otherAddress, switchTool: switchTool, dressSwitch: dressSwitch};
})();
