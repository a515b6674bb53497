// Helper of the program tests: reads a PNG and prints its size and, for each
// colour given as R,G,B, how many pixels have exactly that colour.
//   png_probe FILE [R,G,B ...]
// Output: "size W H" then one line "R,G,B N" per colour. Exit 2 when the
// file cannot be read.
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: png_probe FILE [R,G,B ...]\n");
        return 2;
    }
    QImage image;
    if (!image.load(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "png_probe: cannot read %s\n", argv[1]);
        return 2;
    }
    image = image.convertToFormat(QImage::Format_RGB888);
    std::printf("size %d %d\n", image.width(), image.height());
    for (int a = 2; a < argc; ++a) {
        int r = -1, g = -1, b = -1;
        if (std::sscanf(argv[a], "%d,%d,%d", &r, &g, &b) != 3) {
            std::fprintf(stderr, "png_probe: bad colour %s\n", argv[a]);
            return 2;
        }
        long n = 0;
        for (int y = 0; y < image.height(); ++y) {
            const uchar* row = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x)
                if (row[3 * x] == r && row[3 * x + 1] == g && row[3 * x + 2] == b) ++n;
        }
        std::printf("%s %ld\n", argv[a], n);
    }
    return 0;
}
