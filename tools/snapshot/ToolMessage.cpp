/*
 * Looks up a key's text and fills in the values.
 */
#include "ToolMessage.h"

#include "app/state/texts/FilledText.h"
#include "app/state/texts/Texts.h"

std::string Message(const char* key, std::initializer_list<std::string_view> values)
{
    return Filled(Text(key), values);
}
