// The program's icon, read as it is at start: every size of a window's icon, and no
// image format plugin loaded to read it (Qt reads PNG itself).
#include "ui/qt/ProgramIcon.h"

#include <QFile>
#include <QList>
#include <QSize>

#include <gtest/gtest.h>

#include <string>

namespace zel::test {

namespace {

// The lines of /proc/self/maps that map an image format plugin.
std::string MappedImagePlugins()
{
    QFile maps("/proc/self/maps");
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    std::string plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/"))
            plugins += line.toStdString() + '\n';
    }
    return plugins;
}

TEST(ProgramIcon, HoldsEverySizeReadWithoutImagePlugins)
{
    const QIcon icon = ProgramIcon();

    // A picture that cannot be read adds no size.
    const QList<QSize> expected{{16, 16}, {24, 24}, {32, 32}, {48, 48}};
    EXPECT_EQ(icon.availableSizes(), expected);
    EXPECT_EQ(MappedImagePlugins(), "");
}

} // namespace

} // namespace zel::test
