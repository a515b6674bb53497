/*
 * Compares a reading with its range, both ends counting as inside.
 */
#include "ValueFields.h"

bool RewritesOnLeaving(const SpinRange& range, std::int32_t reading, FocusGoes to)
{
    if (to != FocusGoes::ToControl || !range.HasRange()) return false;
    return reading < range.Min || reading > range.Max;
}
