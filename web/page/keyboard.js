// The keyboard over the whole page: Tab and Shift+Tab go round the page's
// ring of stops (the program's core, app/state/PageFocusRing.h): the menu
// bar, the eight controls in their cycle, the listing's controls, the
// note's close button, the restart button; passing over each stop that is
// not there now (hidden, inert, disabled or covered). A click into the
// picture or beside the controls leaves the keyboard where it is, as on the
// desktop, where only the controls take it; and the listing closed gives the keyboard back to
// where it was before it went into the listing.
'use strict';

var Keyboard = (function () {
  var core;
  var lastOutsideListing = null;   // what last had the keyboard outside the listing

  function $(id) { return document.getElementById(id); }

  var int = 'number';
  Page.calls({page_stop_count: [int, []], page_stop_name: [int, [int]], page_stop_control: [int, [int]],
              next_page_stop: [int, [int, int, int]]});

  // The element that takes the keyboard at the ring's stop i.
  function stopElement(i) {
    core = Page.core;
    var control = core.page_stop_control(i);
    if (control >= 0) return Controls.stopElement(control);
    var name = Page.latin1(core.page_stop_name(i));
    return name === 'menubar' ? Menus.tabStop() : $(name);
  }

  // The stop an element belongs to, or -1.
  function stopOf(element) {
    if (!element) return -1;
    for (var i = 0, n = Page.core.page_stop_count(); i < n; ++i) {
      var control = Page.core.page_stop_control(i);
      if (control >= 0) {
        if (Controls.stopIndex(element) === control) return i;
        continue;
      }
      var name = Page.latin1(Page.core.page_stop_name(i));
      var e = name === 'menubar' ? $('menubar') : $(name);
      if (e && (e === element || e.contains(element))) return i;
    }
    return -1;
  }

  // Whether the keyboard may go to an element now: in the page, enabled,
  // shown (not hidden, not inside something hidden or inert) and not covered
  // by another part of the page at its middle. One out of sight counts as
  // not covered (it is scrolled into sight when it gets the keyboard).
  function reachable(element) {
    if (!element || !element.isConnected || element.disabled) return false;
    if (element.closest('[hidden], [inert]')) return false;
    if (!element.checkVisibility({visibilityProperty: true, checkVisibilityCSS: true})) return false;
    var r = element.getBoundingClientRect();
    if (r.width === 0 && r.height === 0) return false;
    var at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    if (!at || at === element || element.contains(at)) return true;
    // A check box or radio item is reached through its label too.
    return Array.prototype.some.call(element.labels || [], function (label) { return label.contains(at); });
  }

  // Tab and Shift+Tab from a stop, from the picture or from nothing go round
  // the ring; from another element of the page (a line being edited) Tab is
  // the browser's.
  function tabKey(e) {
    var active = document.activeElement;
    var at = stopOf(active);
    var none = !active || active === document.body || active === $('picture');
    if (at < 0 && !none) return;
    var present = 0;
    for (var i = 0, n = Page.core.page_stop_count(); i < n; ++i)
      if (reachable(stopElement(i))) present |= 1 << i;
    var next = Page.core.next_page_stop(at, e.shiftKey ? 0 : 1, present);
    if (next < 0) return;
    e.preventDefault();
    stopElement(next).focus();
  }

  document.addEventListener('DOMContentLoaded', function () {
    // A press on the picture, on a panel or on a control's caption takes the
    // keyboard from nothing, as on the desktop: a value field keeps it and
    // is corrected only when another control takes it (a caption's click
    // gives its radio item or check box the keyboard).
    $('client').addEventListener('mousedown', function (e) {
      if (!e.target.closest('input, button, [tabindex]')) e.preventDefault();
    });
    document.addEventListener('focusin', function (e) {
      if (!$('listing').contains(e.target)) lastOutsideListing = e.target;
    });
    Listing.onClose.push(function () {
      var active = document.activeElement;
      if (active && active !== document.body && !$('listing').contains(active)) return;
      var back = reachable(lastOutsideListing) ? lastOutsideListing : $('listing-button');
      if (reachable(back)) back.focus();
    });
  });

  return {tabKey: tabKey, reachable: reachable};
})();
