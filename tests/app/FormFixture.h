// A fresh main window on the screen, with a fresh demonstration state, for
// each window test. The timer is stopped so that only the test ticks. Every
// test fails on an OpenGL error in the window's frames and on a matrix stack
// not at depth 1 after them, looked for when the test ends.
#pragma once

#include "app/WUERFELGEOMETRIK_U.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QStringList>

#include <optional>

class FormFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The colour on the screen at a point of a widget (what the user sees).
    static QColor ScreenColor(const QWidget* w, QPoint p);
    // The picture's pixel on the screen at (x, y), y from the bottom.
    QColor PicturePixel(int x, int y) const;

    // The client area as the screen shows it, in device pixels.
    QImage GrabClient() const;
    // The rectangles of the controls over the picture, in device pixels.
    QRegion Covered() const;
    // Runs the snapshot tool with args and reads the PNG it writes to the
    // temporary file it is given with --out; a null image when it fails.
    static QImage RunSnapshotTool(QStringList args);
    // The snapshot tool's arguments for the window's picture of an example:
    // the client size and the outer width as they are now, and --axes.
    QStringList WindowSnapshotArgs(const char* example, bool axes) const;
    // An example (none: the title alone), with the axes or without, drawn by
    // the window as the screen shows it, and the snapshot tool's picture of
    // it (WindowSnapshotArgs and the extra arguments); the tool's is null
    // when it fails.
    struct ScreenAndTool {
        QImage screen, tool;
    };
    ScreenAndTool PictureOnScreenAndFromTool(std::optional<ExampleItem> item, bool axes, QStringList extra = {});

    // Pixels compared outside the covered region, pixels that differ, and
    // pixels of the expected picture that are not the pale background.
    struct PictureDiff {
        int compared = 0, differing = 0, nonBackground = 0;
    };
    static PictureDiff ComparePictures(const QImage& actual, const QImage& expected, const QRegion& covered);

    TForm1* form = nullptr;
};
