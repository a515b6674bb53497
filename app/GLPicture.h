// The native OpenGL window that carries the picture over the whole client
// area of the main window.
#pragma once

#include <QWindow>

#include <functional>

class GLPicture : public QWindow {
    Q_OBJECT
public:
    GLPicture();

    // Runs on every expose of the window with a non-empty size.
    std::function<void()> OnExpose;

    // The client size in device pixels.
    QSize PixelSize() const;

protected:
    void exposeEvent(QExposeEvent* event) override;
};
