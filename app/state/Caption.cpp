#include "Caption.h"

// The caption is UTF-8 (the state's texts are compiled to Latin-1 bytes, so
// the dash and the umlaut are written as their UTF-8 bytes).
std::string WindowCaption(bool paused, bool changed)
{
    std::string caption = "Projekt WUERFELGEOMETRIK";
    if (changed) caption += " \xE2\x80\x93 ver\xC3\xA4ndert";
    if (paused) caption += " \xE2\x80\x93 angehalten";
    return caption;
}
