/*
 * Maps a key and its modifiers to one action by exact match, so a single extra modifier yields
 * None.
 */
#include "ListingKeys.h"

ListingKeyAction ListingKeyActionFor(const ListingKeyPress& press)
{
    const bool plain = !press.Alt && !press.Ctrl && !press.Shift && !press.Meta;
    // Alt+Shift+Up is therefore None, as is Up alone, which leaves it to the list.
    const bool altOnly = press.Alt && !press.Ctrl && !press.Shift && !press.Meta;
    switch (press.Key) {
    case ListingKey::Delete: return plain ? ListingKeyAction::SwitchOff : ListingKeyAction::None;
    case ListingKey::Enter: return plain ? ListingKeyAction::Edit : ListingKeyAction::None;
    case ListingKey::Up: return altOnly ? ListingKeyAction::MoveUp : ListingKeyAction::None;
    case ListingKey::Down: return altOnly ? ListingKeyAction::MoveDown : ListingKeyAction::None;
    case ListingKey::Other: break;
    }
    return ListingKeyAction::None;
}
