/*
 * Draws a string by calling one display list per byte, after noting it in the collection if one is
 * set.
 */
#include "GLTools.h"
#include "DrawnTexts.h"

#include <cstring>

void PrintText(GLuint ListBase, const char* Text, double X, double Y)
{
    if (CollectedTexts) CollectedTexts->emplace_back(Text);
    const GLboolean blendWasOn = glIsEnabled(GL_BLEND);
    const GLboolean lightingWasOn = glIsEnabled(GL_LIGHTING);
    if (blendWasOn) glDisable(GL_BLEND);
    if (lightingWasOn) glDisable(GL_LIGHTING);

    glListBase(ListBase);
    // The raster position takes its colour at this moment, so lighting must already be off.
    glRasterPos2f(static_cast<GLfloat>(X), static_cast<GLfloat>(Y));
    // Bytes are read as unsigned, so 0xFC calls list ListBase+252.
    glCallLists(static_cast<GLsizei>(std::strlen(Text)), GL_UNSIGNED_BYTE, Text);

    if (blendWasOn) glEnable(GL_BLEND);
    if (lightingWasOn) glEnable(GL_LIGHTING);
}
