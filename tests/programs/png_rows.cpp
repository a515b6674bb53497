// Helper of the program tests: the rows in which two PNGs of one size differ,
// one number a line, counted from the bottom row 0 as OpenGL counts them.
//   png_rows A B
// Exit 2 when a file cannot be read or the sizes differ.
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_rows A B\n");
        return 2;
    }
    QImage a, b;
    if (!a.load(QString::fromLocal8Bit(argv[1]), "PNG") || !b.load(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "png_rows: cannot read %s or %s\n", argv[1], argv[2]);
        return 2;
    }
    if (a.size() != b.size()) {
        std::fprintf(stderr, "png_rows: the sizes differ\n");
        return 2;
    }
    a = a.convertToFormat(QImage::Format_RGB888);
    b = b.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                std::printf("%d\n", a.height() - 1 - y);
                break;
            }
    return 0;
}
