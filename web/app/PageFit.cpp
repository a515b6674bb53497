// The page's side of fitting the controls to its size: whether the window's
// layout of the panels serves the page's size (app/state/PanelsFit.h), the
// place of the button that opens the controls folded away, and the box of
// the texts the last frame drew, which neither may cover.
#include "web/app/PageState.h"

#include "app/state/PanelsFit.h"
#include "web/gl/GLState.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <iterator>
#include <vector>

namespace {

// The texts of the last frame in the client area's CSS pixels (left, top,
// width, height), those wholly outside it left out.
const std::vector<PanelRect>& TextBoxesOfLastFrame()
{
    static std::vector<PanelRect> boxes;
    boxes.clear();
    const FrameInputs& in = Shared().inputs;
    if (in.PixelRatio <= 0) return boxes;
    const double r = in.PixelRatio;
    for (const wgl::TextBox& t : wgl::DrawnTexts()) {
        if (t.right <= 0 || t.left >= in.ClientWidth || t.top <= 0 || t.bottom >= in.ClientHeight) continue;
        const int left = static_cast<int>(std::floor(t.left / r));
        const int top = static_cast<int>(std::floor((in.ClientHeight - t.top) / r));
        const int right = static_cast<int>(std::ceil(t.right / r));
        const int bottom = static_cast<int>(std::ceil((in.ClientHeight - t.bottom) / r));
        boxes.push_back({left, top, right - left, bottom - top});
    }
    return boxes;
}

int Part(const PanelRect& r, int part)
{
    return part == 0 ? r.Left : part == 1 ? r.Top : part == 2 ? r.Width : part == 3 ? r.Height : 0;
}

}  // namespace

extern "C" {

// How many texts the last frame drew inside the client area, and the left,
// top, width or height (part 0 .. 3) of each.
EMSCRIPTEN_KEEPALIVE int wg_text_count() { return static_cast<int>(TextBoxesOfLastFrame().size()); }
EMSCRIPTEN_KEEPALIVE int wg_text_box(int text, int part)
{
    const auto& boxes = TextBoxesOfLastFrame();
    return text >= 0 && text < static_cast<int>(boxes.size()) ? Part(boxes[static_cast<std::size_t>(text)], part) : 0;
}

// Whether the window's layout fits the page's outer size with its client
// area clientTop below the top, clear of the last frame's texts, with
// controls large enough for a finger where the pointer is one (touch 1).
EMSCRIPTEN_KEEPALIVE int wg_panels_fit(int outerWidth, int outerHeight, int clientTop, int touch)
{
    return PanelsFit(outerWidth, outerHeight, clientTop, TextBoxesOfLastFrame(), touch ? kTouchTarget : 0) ? 1 : 0;
}

// The panel (its index, as wg_panel_name's) at a place of the folded
// controls' order; -1 past the last.
EMSCRIPTEN_KEEPALIVE int wg_fold_panel(int place)
{
    return place >= 0 && place < static_cast<int>(std::size(kFoldOrder))
               ? static_cast<int>(kFoldOrder[static_cast<std::size_t>(place)])
               : -1;
}

// The fold button's left, top, width or height (part 0 .. 3) in the client area.
EMSCRIPTEN_KEEPALIVE int wg_fold_button_place(int clientWidth, int clientHeight, int width, int height, int part)
{
    return Part(FoldButtonPlace(clientWidth, clientHeight, width, height, TextBoxesOfLastFrame()), part);
}

}  // extern "C"
