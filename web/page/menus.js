// The menu bar: the example menus and their items as the table of the
// examples lists them (app/state/Examples.h, through Page.cpp), the empty
// sixth entry, "Ende", and the page's own tool buttons. Opening an example
// menu writes its start values to the value fields, choosing an item then
// selects the example (app/state/ExampleChoice.h).
//
// From the keyboard it is a menu bar as the desktop's: F10, or Alt pressed
// and let go alone, gives it the keyboard at its first entry, and again
// takes the keyboard back where it was; Left and Right walk its entries,
// Down, Enter or Space open a menu at its first item (Up at its last), Up
// and Down, Home and End walk the items, Enter or Space chooses one, Escape
// closes the menu at its entry, and Escape there goes back where the
// keyboard was. The bar is one Tab stop, at the entry last walked to.
'use strict';

var Menus = (function () {
  var core;
  var menus = [];          // the top-level menus: the example menus, and "Extras" (the tool buttons folded)
  var entries = [];        // the bar's entries the keyboard walks, in their order
  var current = 0;         // the entry that is the bar's Tab stop
  var openMenu = null;
  var before = null;       // what had the keyboard before the bar took it

  function $(id) { return document.getElementById(id); }

  var int = 'number';
  Page.calls({
    menu_count: [int, []], example_count: [int, []], menu_title: [int, [int]], end_title: [int, []],
    example_menu: [int, [int]], example_text: [int, [int]], example_number: [int, [int]],
    field_count: [int, []], field_name: [int, [int]], menu_writes: [int, [int, int]],
    menu_start_value: [int, [int, int]], fall1: [null, [int]]
  });

  function close() {
    var m = openMenu;
    if (!m) return;
    openMenu = null;
    m.dropdown.remove();
    m.button.classList.remove('open');
    m.button.setAttribute('aria-expanded', 'false');
  }

  // Opening an example menu writes its start values to the value fields.
  function writeStartValues(menu) {
    for (var k = 0, n = core.field_count(); k < n; ++k)
      if (core.menu_writes(menu, k)) Page.fields[Page.latin1(core.field_name(k))].setValue(core.menu_start_value(menu, k));
  }

  function show(m) {
    close();
    if (Page.isEnded()) return;
    if (m.index >= 0) writeStartValues(m.index);
    var dropdown = document.createElement('div');
    dropdown.className = 'dropdown';
    dropdown.setAttribute('role', 'menu');
    dropdown.setAttribute('aria-label', m.button.textContent);
    m.items.forEach(function (item) {
      var b = document.createElement('button');
      b.type = 'button';
      b.tabIndex = -1;
      b.setAttribute('role', 'menuitem');
      b.textContent = item.text;
      if (item.number) b.dataset.example = item.number;
      if (item.tool) b.dataset.tool = item.tool;
      if (item.lang) b.lang = item.lang;
      b.addEventListener('click', function () {
        close();
        item.choose();
      });
      dropdown.appendChild(b);
    });
    $('menubar').appendChild(dropdown);
    placeDropdown(dropdown, m.button);
    m.button.classList.add('open');
    m.button.setAttribute('aria-expanded', 'true');
    openMenu = {button: m.button, dropdown: dropdown, menu: m};
  }

  // An opened menu hangs below its entry (in whatever row of the bar it
  // stands) and stays inside the page: no wider than the page, its border
  // outside, and moved left as far as it must.
  function placeDropdown(dropdown, button) {
    dropdown.style.top = (button.offsetTop + button.offsetHeight) + 'px';
    var room = document.documentElement.clientWidth;
    dropdown.style.maxWidth = (room - (dropdown.offsetWidth - dropdown.clientWidth)) + 'px';
    dropdown.style.left = Math.max(0, Math.min(button.offsetLeft, room - dropdown.offsetWidth)) + 'px';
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
    b.setAttribute('role', 'menuitem');
    b.textContent = text;
    b.addEventListener('mousedown', function (e) { e.preventDefault(); });
    return b;
  }

  function exampleMenu(m) {
    var menu = {index: m, items: [], button: topButton(Page.latin1(core.menu_title(m)))};
    menu.button.setAttribute('aria-haspopup', 'menu');
    menu.button.setAttribute('aria-expanded', 'false');
    menu.button.dataset.menu = String(m);
    menu.button.id = 'menu-' + m;
    for (var i = 0, n = core.example_count(); i < n; ++i)
      if (core.example_menu(i) === m)
        menu.items.push({index: i, text: Page.latin1(core.example_text(i)), number: Page.latin1(core.example_number(i)),
                         choose: chooseItem.bind(null, i)});
    opens(menu);
    return menu;
  }

  // A menu opens and closes with a click, and opens when the mouse comes
  // over it while another is open.
  function opens(menu) {
    menu.button.addEventListener('click', function () {
      if (openMenu && openMenu.menu === menu) close(); else show(menu);
    });
    menu.button.addEventListener('mouseenter', function () {
      if (openMenu && openMenu.menu !== menu) show(menu);
    });
  }

  // "Extras": the tool buttons as a menu, shown instead of them where the
  // bar does not hold them in one row (layout.js).
  function toolsMenu(tools) {
    var menu = {index: -1, button: topButton(Language.text('page.tools')), items: tools.map(function (b) {
      return {text: b.textContent, lang: b.dataset.lang, tool: b.id, choose: function () { b.click(); }};
    })};
    menu.button.id = 'tools-button';
    menu.button.hidden = true;
    menu.button.setAttribute('aria-haspopup', 'menu');
    menu.button.setAttribute('aria-expanded', 'false');
    opens(menu);
    return menu;
  }

  function build() {
    core = Page.core;
    var bar = $('menubar');
    for (var m = 0, n = core.menu_count(); m < n; ++m) {
      var menu = exampleMenu(m);
      bar.appendChild(menu.button);
      menus.push(menu);
      entries.push(menu.button);
    }
    var empty = document.createElement('span');   // the sixth entry: empty, it does nothing
    empty.className = 'top empty';
    empty.setAttribute('role', 'none');
    bar.appendChild(empty);
    var end = topButton(Page.latin1(core.end_title()));
    end.id = 'Ende1';
    end.addEventListener('click', function () { close(); Page.end(); });
    bar.appendChild(end);
    entries.push(end);
    var tools = [];
    var spacer = document.createElement('span');
    spacer.className = 'spacer';
    spacer.setAttribute('role', 'none');
    bar.appendChild(spacer);
    var language = Language.switchTool();
    [['listing-button', Language.text('page.tool.listing'), function () { if (!Page.isEnded()) Listing.toggle(); }],
     ['copy-address', Language.text('page.tool.address'), function () { Address.copy(); }],
     [language.id, language.text, language.choose]].forEach(function (t) {
      var b = document.createElement('button');
      b.type = 'button';
      b.className = 'tool';
      b.id = t[0];
      b.tabIndex = -1;
      b.setAttribute('role', 'menuitem');
      b.textContent = t[1];
      b.addEventListener('mousedown', function (e) { e.preventDefault(); });
      b.addEventListener('click', t[2]);
      bar.appendChild(b);
      tools.push(b);
    });
    Language.dressSwitch($(language.id));
    var extras = toolsMenu(tools);
    bar.insertBefore(extras.button, spacer);
    menus.push(extras);
    entries = entries.concat([extras.button], tools);
    bar.setAttribute('aria-label', Language.text('page.menubar'));
    rove(0);
    bar.addEventListener('keydown', barKey);
    bar.addEventListener('focusout', function (e) {
      if (bar.contains(e.relatedTarget)) return;
      // The keyboard went elsewhere: an open menu it was in closes.
      before = null;
      if (openMenu && openMenu.dropdown.contains(e.target)) close();
    });
    document.addEventListener('keydown', pageKey, true);
    document.addEventListener('keyup', pageKeyUp, true);
    document.addEventListener('mousedown', function (e) {
      if (openMenu && !openMenu.dropdown.contains(e.target) && e.target !== openMenu.button) close();
    });
  }

  // ------------------------------------------------------------ the keyboard

  function menuOf(entry) {
    for (var i = 0; i < menus.length; ++i) if (menus[i].button === entry) return menus[i];
    return null;
  }

  // The entry i becomes the bar's Tab stop.
  function rove(i) {
    current = i;
    entries.forEach(function (b, k) { b.tabIndex = k === i ? 0 : -1; });
  }

  // The first shown entry from i on, going by step (1 right, n - 1 left).
  function shownFrom(i, step) {
    var n = entries.length;
    for (var k = 1; k <= n; ++k) {
      var to = (i + k * step) % n;
      if (!entries[to].hidden) return to;
    }
    return i;
  }

  function focusEntry(i) {
    rove(i);
    entries[i].focus();
  }

  function items() { return openMenu ? Array.prototype.slice.call(openMenu.dropdown.children) : []; }

  // The menu of an entry opened with the keyboard at its first item (or its last).
  function openAt(menu, last) {
    focusEntry(entries.indexOf(menu.button));   // first: the open menu's item goes with its menu
    show(menu);
    if (!openMenu) return;
    var list = items();
    list[last ? list.length - 1 : 0].focus();
  }

  function hasKeyboard() { return $('menubar').contains(document.activeElement); }

  // The keyboard to the bar's first entry, keeping what had it.
  function enter() {
    var active = document.activeElement;
    before = active && active !== document.body ? active : null;
    focusEntry(0);
  }

  // The keyboard back where it was before the bar took it (or to nothing).
  function leave() {
    var back = before;
    before = null;
    close();
    if (back && back.isConnected && !back.disabled) back.focus();
    else if (hasKeyboard()) document.activeElement.blur();
  }

  function toggle() {
    if (hasKeyboard()) leave(); else enter();
  }

  // The keys of the bar and of its open menu.
  function barKey(e) {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    var inMenu = !!openMenu && openMenu.dropdown.contains(e.target);
    var at = entries.indexOf(e.target);
    if (!inMenu && at < 0) return;
    var n = entries.length;
    var list = items(), i = list.indexOf(e.target);
    switch (e.key) {
    case 'ArrowRight':
    case 'ArrowLeft': {
      var to = shownFrom(current, e.key === 'ArrowRight' ? 1 : n - 1);
      var menu = menuOf(entries[to]);
      if (inMenu && menu) openAt(menu, false);
      else {
        focusEntry(to);
        close();
      }
      break;
    }
    case 'ArrowDown':
    case 'ArrowUp': {
      var down = e.key === 'ArrowDown';
      if (inMenu) list[(i + (down ? 1 : list.length - 1)) % list.length].focus();
      else if (menuOf(e.target)) openAt(menuOf(e.target), !down);
      break;
    }
    case 'Home':
    case 'End':
      if (inMenu) list[e.key === 'Home' ? 0 : list.length - 1].focus();
      else focusEntry(e.key === 'Home' ? shownFrom(n - 1, 1) : shownFrom(0, n - 1));
      break;
    case 'Enter':
    case ' ':
      if (inMenu) {
        var item = openMenu.menu.items[i];
        openMenu.button.focus();
        leave();
        item.choose();
      } else if (menuOf(e.target)) {
        openAt(menuOf(e.target), false);
      } else {
        e.target.click();
      }
      break;
    case 'Escape':
      if (inMenu) {
        openMenu.button.focus();
        close();
      } else {
        leave();
      }
      break;
    case 'Tab':
      // Tab goes on from the bar (the page's ring), the menu closed.
      if (inMenu) {
        openMenu.button.focus();
        close();
      }
      return;
    default:
      return;
    }
    e.preventDefault();
  }

  // F10, and Alt pressed and let go with no other key, give the bar the
  // keyboard or take it back. In a menu opened with the mouse, Up and Down
  // walk its items.
  var altAlone = false;
  function pageKey(e) {
    altAlone = e.key === 'Alt' && !e.repeat && !e.ctrlKey && !e.shiftKey && !e.metaKey;
    if (e.key === 'F10' && !e.altKey && !e.ctrlKey && !e.shiftKey && !e.metaKey) {
      e.preventDefault();
      toggle();
    } else if (openMenu && (e.key === 'ArrowDown' || e.key === 'ArrowUp') && !hasKeyboard()) {
      e.preventDefault();
      e.stopPropagation();
      var active = document.activeElement;
      var menu = openMenu.menu;
      openAt(menu, e.key === 'ArrowUp');
      before = active && active !== document.body ? active : null;
    }
  }
  function pageKeyUp(e) {
    if (e.key !== 'Alt' || !altAlone) return;
    altAlone = false;
    e.preventDefault();
    toggle();
  }
  document.addEventListener('mousedown', function () { altAlone = false; }, true);

  return {
    build: build, close: close, chooseExample: chooseExample,
    // The element of the bar's Tab stop.
    tabStop: function () { return entries[entries[current].hidden ? shownFrom(current, 1) : current]; }
  };
})();
