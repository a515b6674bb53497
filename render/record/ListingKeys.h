// The keys of the listing's lines ("Ausprobieren"), the same in the window
// Transformationen and the page's listing: Delete switches the selected call
// off (and on again), Alt+Up and Alt+Down move it past its neighbour, Enter
// opens its arguments. Any other modifier held, or any other key, is no
// listing key and goes on to the list (selection, scrolling).
#pragma once

enum class ListingKey { Delete, Up, Down, Enter, Other };

struct ListingKeyPress {
    ListingKey Key = ListingKey::Other;
    bool Alt = false, Ctrl = false, Shift = false, Meta = false;
};

enum class ListingKeyAction { None, SwitchOff, MoveUp, MoveDown, Edit };

ListingKeyAction ListingKeyActionFor(const ListingKeyPress& press);
