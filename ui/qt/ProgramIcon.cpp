#include "ui/qt/ProgramIcon.h"

#include <QImageReader>
#include <QPixmap>

namespace zel {

namespace {

// Named as PNG with detection off, a picture is read by Qt's own PNG reader
// without loading every image format plugin to ask it first.
QPixmap ReadPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon ReadIcon()
{
    QIcon icon;
    for (int size : {ZEL_WINDOW_ICON_SIZES})
        icon.addPixmap(ReadPng(QStringLiteral(":/icons/zelipsetting-%1.png").arg(size)));
    return icon;
}

} // namespace

QIcon ProgramIcon()
{
    // Read once: the application and the main window both set it at start.
    static const QIcon icon = ReadIcon();
    return icon;
}

} // namespace zel
