#include "Caption.h"

#include "texts/Texts.h"

// UTF-8 for the window system and the page's title.
std::string WindowCaption(bool paused, bool changed)
{
    std::string caption = Text("caption");
    if (changed) caption += Text("caption.changed");
    if (paused) caption += Text("caption.paused");
    return caption;
}
