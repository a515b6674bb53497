#include "GLPicture.h"

#include <QExposeEvent>

GLPicture::GLPicture() { setSurfaceType(QSurface::OpenGLSurface); }

QSize GLPicture::PixelSize() const { return size() * devicePixelRatio(); }

void GLPicture::exposeEvent(QExposeEvent*)
{
    if (!isExposed() || PixelSize().isEmpty()) return;
    if (OnExpose) OnExpose();
}
