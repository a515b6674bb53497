// The arguments typed into a line of the window "Transformationen" ("3,
// 1.1, 1.1"): numbers with a decimal point, whatever the locale, separated
// by commas, with or without spaces.
#pragma once

#include "render/record/CallChanges.h"

#include <string>
#include <vector>

// The numbers of text, in order; nothing typed gives none. False, with why
// naming the argument (its place and what was typed), for a part that is no
// number ("abc", "nan", "inf", nothing between two commas) or a number
// beyond a double's range ("1e400"). A number too close to 0 for a double
// reads as 0. How many numbers the call takes is CallChanges' to check.
bool ReadTypedArguments(const std::string& text, std::vector<double>& args, ChangeRefusal& why);
