#include "Caption.h"

// The texts are UTF-8 for the window system; the escapes keep them so in a
// folder whose literals are compiled to Latin-1 ("\xe2\x80\x93" is the dash,
// "\xc3\xa4" is "ä").
std::string WindowCaption(bool paused, bool changed)
{
    std::string caption = "Projekt WUERFELGEOMETRIK";
    if (changed) caption += " \xe2\x80\x93 ver\xc3\xa4ndert";
    if (paused) caption += " \xe2\x80\x93 angehalten";
    return caption;
}
