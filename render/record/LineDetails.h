// What the window "Transformationen" shows for the selected line of a record,
// and the text its "Kopieren" and the snapshot tool's --explain write: the
// heading of the line, the matrices in force there (for a matrix call also
// the matrix before it and the call's own matrix, so that "before × own =
// after" reads), the viewport and the state in force. UTF-8.
#pragma once

#include "render/record/CallChanges.h"
#include "render/record/CallRecord.h"

#include <optional>
#include <string>

// The matrix of the call's matrix mode (modelview or projection) after the
// call, and before it: that of the line before (identity before the first).
const Matrix4& MatrixAfter(const RecordedCall& call);
Matrix4 MatrixBefore(const CallRecord& record, std::size_t index);

// The heading of the line at row (in the record's order) with the whole line
// ("In Kraft bei Zeile 21: DrawColorCube(1.00)  — Farbwürfel"), or with no
// line selected (row < 0 or beyond the last) "In Kraft am Ende des Bildes".
std::string LineHeading(const CallRecord& record, int row);
// The line the heading and the details are for: row, or the last line when
// none is selected; -1 for an empty record.
int DetailRow(const CallRecord& record, int row);

// The captions of "before × own = after" over the three matrices of a
// matrix call's line: "Matrix davor (GL_MODELVIEW)", "× eigene Matrix des
// Aufrufs", "= Matrix danach".
struct OwnMatrixCaptions {
    std::string before, own, after;
};
OwnMatrixCaptions OwnCaptions(const RecordedCall& call);

// The state as the window shows it below the matrices, one line each:
// lighting and the lights switched on, face culling, the polygon mode, the
// line width, the point size and the depth test; each line ended by a
// newline.
std::string StateInForceText(const StateInForce& state);
// The heading above it: "Zustand:" and a newline.
std::string StateHeading();

// A matrix as four rows of four cells to three decimals.
std::string MatrixText(const Matrix4& m);

// The details of the line at row (or of the end of the frame) as text: the
// heading, the matrices, the viewport and the state in force.
std::string LineDetailsText(const CallRecord& record, int row);

// What "Kopieren" copies and --explain writes: the heading (what the frame
// shows, made by the caller), an empty line, the numbered listing as plain
// text (PlainListingText: the state lines marked, with changes the changed
// lines with what was made of them), an empty line and the details of the
// selected line.
std::string CopyText(const std::string& heading, const CallRecord& record, int row,
                     const CallChanges* changes = nullptr);
