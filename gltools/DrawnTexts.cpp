/*
 * Defines the one shared pointer to the current text collection, null until a CollectTexts sets
 * it.
 */
#include "DrawnTexts.h"

DrawnTexts* CollectedTexts = nullptr;
