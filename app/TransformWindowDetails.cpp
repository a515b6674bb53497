// The window Transformationen: the details of the selected line.
#include "TransformWindow.h"

#include "app/MatrixView.h"
#include "render/record/CallListing.h"
#include "render/record/LineDetails.h"

#include <QLabel>

#include <optional>
#include <string>
#include <utility>

namespace {

// A label's text, set where it changed: shown holds what it shows (the
// details are written at every frame, and most of the time they stay).
void SetText(QLabel* label, std::string& shown, std::string text)
{
    if (text == shown) return;
    label->setText(QString::fromStdString(text));
    shown = std::move(text);
}

}  // namespace

void TransformWindow::ShowDetails()
{
    static const CallRecord kNone;
    const CallRecord& record = shown ? *shown : kNone;
    const int row = SelectedRow();
    SetText(MatrixCaption, shownTexts.heading, LineHeading(record, row));
    const int at = DetailRow(record, row);
    const RecordedCall* call = at >= 0 ? &record.Calls()[static_cast<std::size_t>(at)] : nullptr;
    Modelview->Show(call ? &call->modelview : nullptr);
    Projection->Show(call ? &call->projection : nullptr);
    SetText(Viewport, shownTexts.viewport, call ? ViewportText(*call) : std::string());
    std::string state = call ? StateHeading() + StateInForceText(call->state) : std::string();
    if (!state.empty() && state.back() == '\n') state.pop_back();  // no empty line below it
    SetText(StateText, shownTexts.state, std::move(state));
    // For a selected matrix call: before × own = after.
    const std::optional<Matrix4> own = call && at == row ? OwnMatrix(*call) : std::nullopt;
    OwnPart->setVisible(own.has_value());
    if (!own) return;
    const auto index = static_cast<std::size_t>(at);
    const Matrix4 before = MatrixBefore(record, index);
    SetText(OwnCaption, shownTexts.own, OwnCaptions(*call).before);
    Before->Show(&before);
    Own->Show(&*own);
    After->Show(&MatrixAfter(*call));
}
