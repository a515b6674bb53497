#include "GLPicture.h"

#include <QExposeEvent>

GLPicture::GLPicture()
{
    setSurfaceType(QSurface::OpenGLSurface);
    // The picture is no control: a click into it leaves the keyboard with
    // the control that has it.
    setFlag(Qt::WindowDoesNotAcceptFocus);
}

QSize GLPicture::PixelSize() const { return size() * devicePixelRatio(); }

void GLPicture::exposeEvent(QExposeEvent*)
{
    if (!isExposed() || PixelSize().isEmpty()) return;
    if (OnExpose) OnExpose();
}
