// The menu bar: the example menus and their items as the table of the
// examples lists them (app/state/Examples.h, through Page.cpp), the empty
// sixth entry, "Ende", and the page's own tool buttons. Opening an example
// menu writes its start values to the value fields, choosing an item then
// selects the example (app/state/ExampleChoice.h).
'use strict';

var Menus = (function () {
  var core;
  var menus = [];          // the top-level example menus
  var openMenu = null;

  function $(id) { return document.getElementById(id); }

  var int = 'number';
  Page.calls({
    menu_count: [int, []], example_count: [int, []], menu_title: [int, [int]], end_title: [int, []],
    example_menu: [int, [int]], example_text: [int, [int]], example_number: [int, [int]],
    field_count: [int, []], field_name: [int, [int]], menu_writes: [int, [int, int]],
    menu_start_value: [int, [int, int]], fall1: [null, [int]]
  });

  function close() {
    if (!openMenu) return;
    openMenu.dropdown.remove();
    openMenu.button.classList.remove('open');
    openMenu.button.setAttribute('aria-expanded', 'false');
    openMenu = null;
  }

  // Opening an example menu writes its start values to the value fields.
  function writeStartValues(menu) {
    for (var k = 0, n = core.field_count(); k < n; ++k)
      if (core.menu_writes(menu, k)) Page.fields[Page.latin1(core.field_name(k))].setValue(core.menu_start_value(menu, k));
  }

  function show(m) {
    close();
    if (Page.isEnded()) return;
    writeStartValues(m.index);
    var dropdown = document.createElement('div');
    dropdown.className = 'dropdown';
    dropdown.setAttribute('role', 'menu');
    dropdown.style.left = m.button.offsetLeft + 'px';
    m.items.forEach(function (item) {
      var b = document.createElement('button');
      b.type = 'button';
      b.setAttribute('role', 'menuitem');
      b.textContent = item.text;
      b.dataset.example = item.number;
      b.addEventListener('click', function () {
        close();
        chooseItem(item.index);
      });
      dropdown.appendChild(b);
    });
    $('menubar').appendChild(dropdown);
    m.button.classList.add('open');
    m.button.setAttribute('aria-expanded', 'true');
    openMenu = {button: m.button, dropdown: dropdown, menu: m};
  }

  function chooseItem(item) {
    core.fall1(item);
    Page.paint();
  }

  // Choosing an item as from its menu without opening it (an address):
  // its menu's start values, then the item.
  function chooseExample(item) {
    writeStartValues(core.example_menu(item));
    core.fall1(item);
  }

  function topButton(text) {
    var b = document.createElement('button');
    b.type = 'button';
    b.className = 'top';
    b.tabIndex = -1;
    b.textContent = text;
    b.addEventListener('mousedown', function (e) { e.preventDefault(); });
    return b;
  }

  function exampleMenu(m) {
    var menu = {index: m, items: [], button: topButton(Page.latin1(core.menu_title(m)))};
    menu.button.setAttribute('aria-haspopup', 'true');
    menu.button.dataset.menu = String(m);
    for (var i = 0, n = core.example_count(); i < n; ++i)
      if (core.example_menu(i) === m)
        menu.items.push({index: i, text: Page.latin1(core.example_text(i)), number: Page.latin1(core.example_number(i))});
    menu.button.addEventListener('click', function () {
      if (openMenu && openMenu.menu === menu) close(); else show(menu);
    });
    menu.button.addEventListener('mouseenter', function () {
      if (openMenu && openMenu.menu !== menu) show(menu);
    });
    return menu;
  }

  function build() {
    core = Page.core;
    var bar = $('menubar');
    for (var m = 0, n = core.menu_count(); m < n; ++m) {
      var menu = exampleMenu(m);
      bar.appendChild(menu.button);
      menus.push(menu);
    }
    var empty = document.createElement('span');   // the sixth entry: empty, it does nothing
    empty.className = 'top empty';
    bar.appendChild(empty);
    var end = topButton(Page.latin1(core.end_title()));
    end.id = 'Ende1';
    end.addEventListener('click', function () { close(); Page.end(); });
    bar.appendChild(end);
    var spacer = document.createElement('span');
    spacer.className = 'spacer';
    bar.appendChild(spacer);
    [['listing-button', 'Transformationen (F1)', function () { if (!Page.isEnded()) Listing.toggle(); }],
     ['copy-address', 'Adresse kopieren', function () { Address.copy(); }]].forEach(function (t) {
      var b = document.createElement('button');
      b.type = 'button';
      b.className = 'tool';
      b.id = t[0];
      b.tabIndex = -1;
      b.textContent = t[1];
      b.addEventListener('mousedown', function (e) { e.preventDefault(); });
      b.addEventListener('click', t[2]);
      bar.appendChild(b);
    });
    document.addEventListener('mousedown', function (e) {
      if (openMenu && !openMenu.dropdown.contains(e.target) && e.target !== openMenu.button) close();
    });
  }

  return {build: build, close: close, chooseExample: chooseExample};
})();
