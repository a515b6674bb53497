// Reading the window "Transformationen" in the window tests: a line's call
// without its number, the row of a call, and a matrix table's cells.
#pragma once

#include "app/MatrixView.h"
#include "support/Projection.h"

#include <QListWidget>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

// A line of the listing without its number in front (" 9  glPushMatrix()").
inline QString CallOf(const QListWidgetItem* item)
{
    static const QRegularExpression number(QStringLiteral("^ *[0-9]+  "));
    return item->text().remove(number);
}

// The row of the first line whose call starts with prefix; -1 if none.
inline int RowStartingWith(const QListWidget* list, const QString& prefix)
{
    for (int i = 0; i < list->count(); ++i)
        if (CallOf(list->item(i)).startsWith(prefix)) return i;
    return -1;
}

// The table shows m (row r, column c) to three decimals.
inline ::testing::AssertionResult TableShows(const MatrixView* t, const testmath::Mat4& m)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const QString text = t->Cell(r, c);
            bool ok = false;
            const double shown = text.toDouble(&ok);
            if (!ok || text.section('.', 1).size() != 3 || std::fabs(shown - m.at(r, c)) > 0.0006)
                return ::testing::AssertionFailure() << "cell (" << r << ", " << c << ") shows \"" << text.toStdString()
                                                     << "\", expected " << m.at(r, c);
        }
    return ::testing::AssertionSuccess();
}

