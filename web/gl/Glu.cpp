// The GLU calls: the camera (gluLookAt) and the perspective in single and
// double precision as GLU computes them, and the quadrics with GLU's own
// tessellation (its angle tables in single precision, its strips and fans
// in its order), for the smooth normals and outside orientation the program
// uses, filled or as lines.
#include "GLState.h"

#include <GL/glu.h>

#include <cmath>

// Builds camera and projection matrices and turns cylinders, spheres and disks into vertices for
// the layer's immediate mode. The matrix calls multiply onto the matrix in force, so the matrix
// mode must be chosen before them. A quadric only carries three settings; a shape call reads them
// when it draws, so they must be set beforehand. The shapes clamp and check their counts, fill
// sine and cosine tables on the stack, then branch on the draw style: filled, points, and lines
// for what is left. Angles start at +y and turn towards +x, because x takes the sine and y the
// cosine.
struct GLUquadric {
    GLenum normals = GLU_SMOOTH;
    GLenum orientation = GLU_OUTSIDE;
    GLenum drawStyle = GLU_FILL;
};

using namespace wgl;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Size of the tables on the stack. The shapes clamp their counts to 239, since a table also needs
// the entry at index count: 239 slices use the indices 0 to 239.
constexpr int kCacheSize = 240;

void Normalise(float v[3])
{
    const float r = static_cast<float>(std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
    // A zero vector stays zero instead of being divided by its length, which would fill it with
    // NaN.
    if (r == 0.0f) return;
    v[0] /= r;
    v[1] /= r;
    v[2] /= r;
}

// r must not be the same array as a or b: its elements are written while a and b are still being
// read.
void Cross(const float a[3], const float b[3], float r[3])
{
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
}

// The angle is already rounded to single precision when it comes in; only the sine itself is
// computed in double and then rounded. Passing a double angle through would shift the vertices
// slightly.
float Sin(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }
float Cos(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }

// Only GLU_NONE is told apart; any other setting gives normals for a smooth surface. With GLU_NONE
// no normal is sent, so the vertices use whatever normal is current.
bool Normals(const GLUquadric* q) { return q->normals != GLU_NONE; }

}  // namespace

extern "C" {

void gluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY, GLdouble centerZ,
               GLdouble upX, GLdouble upY, GLdouble upZ)
{
    // The difference is taken in double before it is rounded, so an eye and a centre far from the
    // origin but close together keep their direction.
    float forward[3] = {static_cast<float>(centerX - eyeX), static_cast<float>(centerY - eyeY),
                        static_cast<float>(centerZ - eyeZ)};
    float up[3] = {static_cast<float>(upX), static_cast<float>(upY), static_cast<float>(upZ)};
    float side[3];
    Normalise(forward);
    Cross(forward, up, side);
    Normalise(side);
    // The up vector is made anew from the two others, so the caller's need not have length one or
    // stand at a right angle to the view. It needs no normalising: side and forward are
    // perpendicular unit vectors.
    Cross(side, forward, up);
    // Column-major, so the lines here read as columns: the rows of the matrix are side, up and
    // minus forward. The minus makes the view look along negative z, as OpenGL's eye coordinates
    // do.
    float m[16] = {side[0], up[0], -forward[0], 0, side[1], up[1], -forward[1], 0,
                   side[2], up[2], -forward[2], 0, 0,       0,     0,           1};
    MultMatrix(m);
    // Comes after the rotation in the calls and therefore acts first on a vertex: the eye moves to
    // the origin, then the axes turn. Swapped, the eye position would be taken along the turned
    // axes.
    Translate(static_cast<float>(-eyeX), static_cast<float>(-eyeY), static_cast<float>(-eyeZ));
}

void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar)
{
    // Half the opening angle, from degrees to radians: fovy 90 gives 45 degrees, whose cotangent
    // is 1.
    const double radians = fovy / 2 * kPi / 180;
    const double deltaZ = zFar - zNear;
    const double sine = std::sin(radians);
    // These would divide by zero below. The call then returns with the current matrix untouched
    // and sets no error.
    if (deltaZ == 0 || sine == 0 || aspect == 0) return;
    const double cotangent = std::cos(radians) / sine;
    float m[16] = {};
    m[0] = static_cast<float>(cotangent / aspect);
    m[5] = static_cast<float>(cotangent);
    // With m[14] this maps the near plane to -1 and the far plane to 1 after the division by w.
    // For zNear 1 and zFar 3, m[10] is -2 and m[14] is -3: z = -1 gives -1 / 1 = -1, and z = -3
    // gives 3 / 3 = 1.
    m[10] = static_cast<float>(-(zFar + zNear) / deltaZ);
    // Puts minus the eye's z into w, so that the later division by w makes distant things smaller.
    m[11] = -1.0f;
    m[14] = static_cast<float>(-2 * zNear * zFar / deltaZ);
    MultMatrix(m);
}

void gluOrtho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top)
{
    glOrtho(left, right, bottom, top, -1.0, 1.0);
}

// The caller owns the quadric and gives it back with gluDeleteQuadric.
GLUquadric* gluNewQuadric() { return new GLUquadric; }
void gluDeleteQuadric(GLUquadric* q) { delete q; }
// The value is stored unchecked. The shapes compare it with GLU_FILL and GLU_POINT, and anything
// else ends in their line branch.
void gluQuadricDrawStyle(GLUquadric* q, GLenum draw) { q->drawStyle = draw; }
void gluQuadricNormals(GLUquadric* q, GLenum normals) { q->normals = normals; }
void gluQuadricOrientation(GLUquadric* q, GLenum orientation) { q->orientation = orientation; }

void gluCylinder(GLUquadric* q, GLdouble baseRadius, GLdouble topRadius, GLdouble height, GLint slices, GLint stacks)
{
    if (slices >= kCacheSize) slices = kCacheSize - 1;
    // Unusable sizes draw nothing and set no error. Too many slices are not an error: the line
    // above has already reduced them.
    if (slices < 2 || stacks < 1 || baseRadius < 0.0 || topRadius < 0.0 || height < 0.0) return;
    const float deltaRadius = static_cast<float>(baseRadius - topRadius);
    const float length = static_cast<float>(std::sqrt(deltaRadius * deltaRadius + height * height));
    // Equal radii with height 0 leave no side to draw, and the normal below would be divided by
    // zero.
    if (length == 0.0f) return;
    // The normal leans by the slope of the side. Base radius 3, top radius 0 and height 4 give the
    // length 5, so zNormal is 0.6 and the share in x and y 0.8, together of length one.
    const float zNormal = deltaRadius / length;
    const float xyNormalRatio = static_cast<float>(height / length);
    float sinCache[kCacheSize], cosCache[kCacheSize], sinCache2[kCacheSize], cosCache2[kCacheSize];
    const float sign = q->orientation == GLU_OUTSIDE ? 1.0f : -1.0f;
    for (int i = 0; i < slices; ++i) {
        const float angle = static_cast<float>(2 * kPi * i / slices);
        sinCache2[i] = sign * xyNormalRatio * Sin(angle);
        cosCache2[i] = sign * xyNormalRatio * Cos(angle);
        sinCache[i] = Sin(angle);
        cosCache[i] = Cos(angle);
    }
    // The closing entry is copied, not computed: the sine of a rounded full turn is not exactly 0,
    // and the seam would show a gap.
    sinCache[slices] = sinCache[0];
    cosCache[slices] = cosCache[0];
    sinCache2[slices] = sinCache2[0];
    cosCache2[slices] = cosCache2[0];

    if (q->drawStyle == GLU_FILL) {
        for (int j = 0; j < stacks; ++j) {
            const float zLow = static_cast<float>(j * height / stacks);
            const float zHigh = static_cast<float>((j + 1) * height / stacks);
            // The radius runs straight from base to top: base 3, top 1 and 4 stacks give 3, 2.5,
            // 2, 1.5 and 1.
            const float radiusLow = static_cast<float>(baseRadius - deltaRadius * (static_cast<float>(j) / stacks));
            const float radiusHigh =
                static_cast<float>(baseRadius - deltaRadius * (static_cast<float>(j + 1) / stacks));
            Begin(GL_QUAD_STRIP);
            for (int i = 0; i <= slices; ++i) {
                if (Normals(q)) Normal(sinCache2[i], cosCache2[i], zNormal);
                // The order within a pair decides which way the quads wind. Low before high makes
                // them counter-clockwise seen from outside; the other order turns the front face
                // inwards.
                if (q->orientation == GLU_OUTSIDE) {
                    Vertex(radiusLow * sinCache[i], radiusLow * cosCache[i], zLow);
                    Vertex(radiusHigh * sinCache[i], radiusHigh * cosCache[i], zHigh);
                } else {
                    Vertex(radiusHigh * sinCache[i], radiusHigh * cosCache[i], zHigh);
                    Vertex(radiusLow * sinCache[i], radiusLow * cosCache[i], zLow);
                }
            }
            End();
        }
        return;
    }
    if (q->drawStyle == GLU_POINT) {
        Begin(GL_POINTS);
        // Stops before the closing entry, which would repeat the points of slice 0.
        for (int i = 0; i < slices; ++i) {
            if (Normals(q)) Normal(sinCache2[i], cosCache2[i], zNormal);
            for (int j = 0; j <= stacks; ++j) {
                const float z = static_cast<float>(j * height / stacks);
                const float radius = static_cast<float>(baseRadius - deltaRadius * (static_cast<float>(j) / stacks));
                Vertex(radius * sinCache[i], radius * cosCache[i], z);
            }
        }
        End();
        return;
    }
    // Lines: the rings between the ends (not for a silhouette), the two end
    // rings, and one line along the side at each slice.
    const auto ring = [&](int j) {
        const float zLow = static_cast<float>(j * height / stacks);
        const float radiusLow = static_cast<float>(baseRadius - deltaRadius * (static_cast<float>(j) / stacks));
        Begin(GL_LINE_STRIP);
        for (int i = 0; i <= slices; ++i) {
            if (Normals(q)) Normal(sinCache2[i], cosCache2[i], zNormal);
            Vertex(radiusLow * sinCache[i], radiusLow * cosCache[i], zLow);
        }
        End();
    };
    // The two end rings are left to the calls below, so they are not drawn twice.
    if (q->drawStyle == GLU_LINE)
        for (int j = 1; j < stacks; ++j) ring(j);
    ring(0);
    ring(stacks);
    for (int i = 0; i < slices; ++i) {
        if (Normals(q)) Normal(sinCache2[i], cosCache2[i], 0.0f);
        Begin(GL_LINE_STRIP);
        Vertex(static_cast<float>(baseRadius) * sinCache[i], static_cast<float>(baseRadius) * cosCache[i], 0.0f);
        Vertex(static_cast<float>(topRadius) * sinCache[i], static_cast<float>(topRadius) * cosCache[i],
               static_cast<float>(height));
        End();
    }
}

void gluSphere(GLUquadric* q, GLdouble radius, GLint slices, GLint stacks)
{
    // Both counts are clamped, since the tables for the slices and those for the stacks have the
    // same fixed size.
    if (slices >= kCacheSize) slices = kCacheSize - 1;
    if (stacks >= kCacheSize) stacks = kCacheSize - 1;
    if (slices < 2 || stacks < 1 || radius < 0.0) return;
    float sinCache1a[kCacheSize], cosCache1a[kCacheSize], sinCache2a[kCacheSize], cosCache2a[kCacheSize];
    float sinCache1b[kCacheSize], cosCache1b[kCacheSize], sinCache2b[kCacheSize], cosCache2b[kCacheSize];
    // The sign goes into the stack tables of the normals only. A normal's x and y are products of
    // a slice and a stack entry, so a sign in both would cancel out.
    const float sign = q->orientation == GLU_OUTSIDE ? 1.0f : -1.0f;
    for (int i = 0; i < slices; ++i) {
        const float angle = static_cast<float>(2 * kPi * i / slices);
        sinCache1a[i] = Sin(angle);
        cosCache1a[i] = Cos(angle);
        sinCache2a[i] = sinCache1a[i];
        cosCache2a[i] = cosCache1a[i];
    }
    // From the +z pole (j = 0) down to the -z pole (j = stacks), half a turn, so no entry has to
    // be copied to close it. The tables ending in 1b carry the radius and give positions; those
    // ending in 2b give normals.
    for (int j = 0; j <= stacks; ++j) {
        const float angle = static_cast<float>(kPi * j / stacks);
        sinCache2b[j] = sign * Sin(angle);
        cosCache2b[j] = sign * Cos(angle);
        sinCache1b[j] = static_cast<float>(radius * Sin(angle));
        cosCache1b[j] = static_cast<float>(radius * Cos(angle));
    }
    // It comes to a point at both poles.
    sinCache1b[0] = 0;
    // The sine of the rounded half turn is not exactly 0; without this the last ring would be a
    // tiny circle instead of the pole.
    sinCache1b[stacks] = 0;
    sinCache1a[slices] = sinCache1a[0];
    cosCache1a[slices] = cosCache1a[0];
    sinCache2a[slices] = sinCache2a[0];
    cosCache2a[slices] = cosCache2a[0];

    if (q->drawStyle == GLU_FILL) {
        // The caps as fans, the rest as quad strips.
        const int start = 1, finish = stacks - 1;
        // Ring 1, the rim of the cap around the +z pole.
        float sintemp2 = sinCache1b[1];
        float zHigh = cosCache1b[1];
        float sintemp3 = sinCache2b[1], costemp3 = cosCache2b[1];
        if (Normals(q)) Normal(sinCache2a[0] * sinCache2b[0], cosCache2a[0] * sinCache2b[0], cosCache2b[0]);
        Begin(GL_TRIANGLE_FAN);
        Vertex(0.0f, 0.0f, static_cast<float>(radius));
        // Runs backwards so that the fan is counter-clockwise seen from above the pole. The other
        // cap is seen from below and runs forwards for the same reason.
        for (int i = slices; i >= 0; --i) {
            if (Normals(q)) Normal(sinCache2a[i] * sintemp3, cosCache2a[i] * sintemp3, costemp3);
            Vertex(sintemp2 * sinCache1a[i], sintemp2 * cosCache1a[i], zHigh);
        }
        End();

        sintemp2 = sinCache1b[stacks - 1];
        zHigh = cosCache1b[stacks - 1];
        sintemp3 = sinCache2b[stacks - 1];
        costemp3 = cosCache2b[stacks - 1];
        if (Normals(q))
            Normal(sinCache2a[stacks] * sinCache2b[stacks], cosCache2a[stacks] * sinCache2b[stacks],
                   cosCache2b[stacks]);
        Begin(GL_TRIANGLE_FAN);
        Vertex(0.0f, 0.0f, static_cast<float>(-radius));
        for (int i = 0; i <= slices; ++i) {
            if (Normals(q)) Normal(sinCache2a[i] * sintemp3, cosCache2a[i] * sintemp3, costemp3);
            Vertex(sintemp2 * sinCache1a[i], sintemp2 * cosCache1a[i], zHigh);
        }
        End();

        // The fans cover the first and the last band, the strips those between: 4 stacks give the
        // strips 1 to 2 and 2 to 3. With 2 stacks the fans meet at the equator and no strip is
        // drawn.
        for (int j = start; j < finish; ++j) {
            const float zLow = cosCache1b[j];
            // Ring j + 1 lies below ring j, since the tables run down from the +z pole: despite
            // its name, zHigh is the lower of the two.
            zHigh = cosCache1b[j + 1];
            const float sintemp1 = sinCache1b[j];
            sintemp2 = sinCache1b[j + 1];
            sintemp3 = sinCache2b[j + 1];
            costemp3 = cosCache2b[j + 1];
            const float sintemp4 = sinCache2b[j], costemp4 = cosCache2b[j];
            Begin(GL_QUAD_STRIP);
            for (int i = 0; i <= slices; ++i) {
                if (Normals(q)) Normal(sinCache2a[i] * sintemp3, cosCache2a[i] * sintemp3, costemp3);
                Vertex(sintemp2 * sinCache1a[i], sintemp2 * cosCache1a[i], zHigh);
                if (Normals(q)) Normal(sinCache2a[i] * sintemp4, cosCache2a[i] * sintemp4, costemp4);
                Vertex(sintemp1 * sinCache1a[i], sintemp1 * cosCache1a[i], zLow);
            }
            End();
        }
        return;
    }
    if (q->drawStyle == GLU_POINT) {
        Begin(GL_POINTS);
        // Includes both poles, where the points of the slices fall on one spot.
        for (int j = 0; j <= stacks; ++j)
            for (int i = 0; i < slices; ++i) {
                if (Normals(q)) Normal(sinCache2a[i] * sinCache2b[j], cosCache2a[i] * sinCache2b[j], cosCache2b[j]);
                Vertex(sinCache1a[i] * sinCache1b[j], cosCache1a[i] * sinCache1b[j], cosCache1b[j]);
            }
        End();
        return;
    }
    // Lines: the circles of latitude, then the meridians.
    for (int j = 1; j < stacks; ++j) {
        const float sintemp1 = sinCache1b[j], costemp1 = cosCache1b[j];
        const float sintemp2 = sinCache2b[j], costemp2 = cosCache2b[j];
        Begin(GL_LINE_STRIP);
        for (int i = 0; i <= slices; ++i) {
            if (Normals(q)) Normal(sinCache2a[i] * sintemp2, cosCache2a[i] * sintemp2, costemp2);
            Vertex(sintemp1 * sinCache1a[i], sintemp1 * cosCache1a[i], costemp1);
        }
        End();
    }
    for (int i = 0; i < slices; ++i) {
        const float sintemp1 = sinCache1a[i], costemp1 = cosCache1a[i];
        const float sintemp2 = sinCache2a[i], costemp2 = cosCache2a[i];
        Begin(GL_LINE_STRIP);
        for (int j = 0; j <= stacks; ++j) {
            if (Normals(q)) Normal(sintemp2 * sinCache2b[j], costemp2 * sinCache2b[j], cosCache2b[j]);
            Vertex(sintemp1 * sinCache1b[j], costemp1 * sinCache1b[j], cosCache1b[j]);
        }
        End();
    }
}

}  // extern "C"

namespace {

// Called by gluDisk too, as GLU does, without going through the public name
// (which the recorder of the listing sees).
void PartialDisk(GLUquadric* q, GLdouble innerRadius, GLdouble outerRadius, GLint slices, GLint loops,
                 GLdouble startAngle, GLdouble sweepAngle)
{
    if (slices >= kCacheSize) slices = kCacheSize - 1;
    if (slices < 2 || loops < 1 || outerRadius <= 0.0 || innerRadius < 0.0 || innerRadius > outerRadius) return;
    // A sweep of more than a turn either way becomes exactly 360, the value the comparisons below
    // test for.
    if (sweepAngle < -360.0) sweepAngle = 360.0;
    if (sweepAngle > 360.0) sweepAngle = 360.0;
    // The same sector from its other end: start 90 and sweep -30 become start 60 and sweep 30.
    if (sweepAngle < 0) {
        startAngle += sweepAngle;
        sweepAngle = -sweepAngle;
    }
    // An open sector has one more edge than it has slices: sweep 90 in 3 slices needs the angles
    // 0, 30, 60 and 90. In a full turn the last would fall on the first.
    const int slices2 = sweepAngle == 360.0 ? slices : slices + 1;
    const float deltaRadius = static_cast<float>(outerRadius - innerRadius);
    float sinCache[kCacheSize], cosCache[kCacheSize];
    const float angleOffset = static_cast<float>(startAngle / 180.0 * kPi);
    for (int i = 0; i <= slices; ++i) {
        const float angle = static_cast<float>(angleOffset + ((kPi * sweepAngle) / 180.0) * i / slices);
        sinCache[i] = Sin(angle);
        cosCache[i] = Cos(angle);
    }
    if (sweepAngle == 360.0) {
        sinCache[slices] = sinCache[0];
        cosCache[slices] = cosCache[0];
    }
    // One normal serves the whole disk, as it is flat; it stays current for the vertices that
    // follow.
    if (Normals(q)) Normal(0.0f, 0.0f, q->orientation == GLU_OUTSIDE ? 1.0f : -1.0f);
    // Counts from the outer edge inwards: j = 0 is the outer radius, j = loops the inner one.
    auto radiusAt = [&](int j) {
        return static_cast<float>(outerRadius - deltaRadius * (static_cast<float>(j) / loops));
    };

    if (q->drawStyle == GLU_FILL) {
        int finish = loops;
        // Without a hole the innermost loop is a fan around the centre, and the strips stop one
        // loop earlier. Outer radius 2 with 4 loops gives a fan of radius 0.5 and strips from 2 to
        // 1.5, 1 and 0.5.
        if (innerRadius == 0.0) {
            finish = loops - 1;
            Begin(GL_TRIANGLE_FAN);
            Vertex(0.0f, 0.0f, 0.0f);
            const float radiusLow = radiusAt(loops - 1);
            for (int i = slices; i >= 0; --i) Vertex(radiusLow * sinCache[i], radiusLow * cosCache[i], 0.0f);
            End();
        }
        for (int j = 0; j < finish; ++j) {
            const float radiusLow = radiusAt(j), radiusHigh = radiusAt(j + 1);
            Begin(GL_QUAD_STRIP);
            for (int i = 0; i <= slices; ++i) {
                Vertex(radiusLow * sinCache[i], radiusLow * cosCache[i], 0.0f);
                Vertex(radiusHigh * sinCache[i], radiusHigh * cosCache[i], 0.0f);
            }
            End();
        }
        return;
    }
    if (q->drawStyle == GLU_POINT) {
        Begin(GL_POINTS);
        for (int i = 0; i < slices2; ++i)
            for (int j = 0; j <= loops; ++j) {
                const float r = radiusAt(j);
                Vertex(r * sinCache[i], r * cosCache[i], 0.0f);
            }
        End();
        return;
    }
    // With equal radii the rings coincide and the spokes have no length, so a single arc is
    // enough.
    if (innerRadius == outerRadius) {
        Begin(GL_LINE_STRIP);
        for (int i = 0; i <= slices; ++i)
            Vertex(static_cast<float>(innerRadius) * sinCache[i], static_cast<float>(innerRadius) * cosCache[i], 0.0f);
        End();
        return;
    }
    for (int j = 0; j <= loops; ++j) {
        const float r = radiusAt(j);
        Begin(GL_LINE_STRIP);
        for (int i = 0; i <= slices; ++i) Vertex(r * sinCache[i], r * cosCache[i], 0.0f);
        End();
    }
    // The spokes from the outer to the inner edge, including both straight edges of an open
    // sector.
    for (int i = 0; i < slices2; ++i) {
        Begin(GL_LINE_STRIP);
        for (int j = 0; j <= loops; ++j) {
            const float r = radiusAt(j);
            Vertex(r * sinCache[i], r * cosCache[i], 0.0f);
        }
        End();
    }
}

}  // namespace

extern "C" {

void gluPartialDisk(GLUquadric* q, GLdouble inner, GLdouble outer, GLint slices, GLint loops, GLdouble start,
                    GLdouble sweep)
{
    PartialDisk(q, inner, outer, slices, loops, start, sweep);
}

void gluDisk(GLUquadric* q, GLdouble inner, GLdouble outer, GLint slices, GLint loops)
{
    // A full turn passes as exactly 360, so the seam is closed with copied entries.
    PartialDisk(q, inner, outer, slices, loops, 0.0, 360.0);
}

}  // extern "C"
