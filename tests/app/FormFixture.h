// A fresh main window on the screen, with a fresh demonstration state, for
// each window test. The timer is stopped so that only the test ticks.
#pragma once

#include "app/WUERFELGEOMETRIK_U.h"

#include <gtest/gtest.h>

#include <QColor>

class FormFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The colour on the screen at a point of a widget (what the user sees).
    static QColor ScreenColor(const QWidget* w, QPoint p);
    // The picture's pixel on the screen at (x, y), y from the bottom.
    QColor PicturePixel(int x, int y) const;

    TForm1* form = nullptr;
};
