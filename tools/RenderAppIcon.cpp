// Renders the program's icon into a hicolor icon theme tree at the sizes desktops look for:
//   render_app_icon <output folder> <icon name> <size>...
// writes <output folder>/<size>x<size>/apps/<icon name>.png, each drawn for its own size from
// the same drawing the program's windows use.

#include "art/AppIcon.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fputs("usage: render_app_icon <output folder> <icon name> <size>...\n", stderr);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "render_app_icon: not a size: %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        quenlow::paintAppIcon(painter, image.rect());
        painter.end();

        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, name);
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "render_app_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
