// The menu bar's texts in the current language, Latin-1 as the menus hold
// them: an example's item, an example menu's title and the last entry.
#pragma once

#include "Examples.h"

const char* ExampleMenuText(const ExampleInfo& example);
const char* ExampleMenuTitle(const ExampleMenuInfo& menu);
const char* EndEntryTitle();
