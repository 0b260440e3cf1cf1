// Turns a rendered icon into the bare pixels the program makes its window
// icon of: premultiplied 32-bit ARGB in the machine's byte order, row after
// row, nothing around them. Carried in place of the PNG files, they give the
// program its icon without an image to decode while it starts.
//
//   IconPixels PNG OUTPUT

#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PNG OUTPUT\n", argv[0]);
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1]))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read the image %s\n", argv[0], argv[1]);
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    bool written = output.open(QIODevice::WriteOnly);
    const qint64 rowBytes = qint64(image.width()) * 4;
    for (int y = 0; written && y < image.height(); ++y)
        written = output.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes)
            == rowBytes;
    if (!written || !output.flush()) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[2],
            qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
