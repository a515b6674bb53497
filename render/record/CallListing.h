// The text of a record: the one place that writes the calls, their numbers
// and the names of their enums, for the window "Transformationen", its
// "Kopieren" and the snapshot tool's --explain. All text is UTF-8.
#pragma once

#include "render/record/CallChanges.h"
#include "render/record/CallRecord.h"
#include "render/record/ListingNumber.h"

#include <string>

// The call as the frame made it, e.g. "glScalef(1.90, 1.10, 1.10)" (numbers
// to two decimals).
std::string CallText(const RecordedCall& call);
// What a drawing line draws, in German ("Farbwürfel"); empty for matrix calls.
std::string DrawnText(const RecordedCall& call);
// The listing's line: indentation, call and what it draws.
std::string ListingLine(const RecordedCall& call);
// The listing's line of the call at index with its number in front, the
// numbers right-aligned to the widest of the record: " 9  glPushMatrix()".
std::string NumberedLine(const CallRecord& record, std::size_t index);
// All numbered lines, one per call, each ended by a newline.
std::string ListingText(const CallRecord& record);
// An enum's name as the listing shows it ("GL_LIGHTING"), or its number.
std::string GLEnumName(GLenum value);

// A line that changes made (CallChanges.h): the call as the example passed
// it ("glScalef(1.90, 1.10, 1.10)"), and what was made of it, in German
// ("ausgeschaltet", "verschoben von Zeile 14", "vorher glScalef(1.90, 1.10,
// 1.10)", joined by commas).
std::string PassedText(const RecordedCall& call, const ChangeNote& note);
std::string ChangeText(const RecordedCall& call, const ChangeNote& note);
// The listing's line, followed by "  ← " and the ChangeText where a change
// made something of it (note not null).
std::string ListingLine(const RecordedCall& call, const ChangeNote* note);
// The numbered line as the listing shows it, with what the change made of
// it where one did (note not null): NumberedLine, "  ← " and the ChangeText.
std::string MarkedLine(const CallRecord& record, std::size_t index, const ChangeNote* note);

// What sets glClear and the state calls apart in plain text, where the
// window's grey does not: "  — Zustand" after the call, as a drawing line
// has what it draws.
std::string StateMark();
// The listing as plain text for lecture notes, what "Kopieren" copies and
// --explain writes: the numbered lines of ListingText, the state lines with
// StateMark, and with changes (not null) the changed lines followed by
// what was made of them.
std::string PlainListingText(const CallRecord& record, const CallChanges* changes);

// A number to the given decimals; a tiny negative number shows as 0
// ("0.00", not "-0.00").
std::string Decimals(double v, int places);
// A cell of a matrix table: element (row, column) to three decimals.
std::string MatrixCell(const Matrix4& m, int row, int column);
// The viewport and the matrix mode in force at a line, a line each:
// "Viewport: x 0, y 0, Breite 1200, Höhe 700\nMatrixmodus: GL_MODELVIEW".
std::string ViewportText(const RecordedCall& call);
