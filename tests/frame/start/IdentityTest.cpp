#include "frame/start/Identity.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>

namespace {

// The program carries its window icon as bare pixels taken from the
// rendered icon files; every size must be the rendered icon, pixel for
// pixel, edges and transparency included.
TEST(ProgramIcon, IsTheRenderedIconPixelForPixelAtEverySizeItCarries) {
    const QIcon icon = ProgramIcon();
    const QList<int> sizes {16, 32, 48, 64, 128};
    QList<QSize> expected;
    for (const int size : sizes)
        expected.append(QSize(size, size));
    EXPECT_EQ(icon.availableSizes(), expected);

    for (const int size : sizes) {
        const QImage rendered = QImage(QStringLiteral(TARVEK_ICON_DIR "/%1.png").arg(size))
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(rendered.isNull()) << size;
        const QImage carried = icon.pixmap(QSize(size, size))
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(carried, rendered) << size << " pixels";
    }
}

} // namespace
