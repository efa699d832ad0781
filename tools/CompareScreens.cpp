// Compares two folders of PNG screens, such as two runs of render_screens before and after a
// change, pixel for pixel, and lists every file that differs: missing on one side, another size,
// or other pixels (with how many and the first one).
//
//   compare_screens <before folder> <after folder>
//
// Prints one line per differing file and a count; exits 0 when every picture is the same.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSet>

#include <cstdio>

namespace {

// What differs between two pictures, or an empty string when nothing does.
QString difference(const QImage& before, const QImage& after)
{
    if (before.isNull() || after.isNull())
        return QStringLiteral("cannot be read");
    if (before.size() != after.size())
        return QStringLiteral("size %1x%2 became %3x%4")
            .arg(before.width()).arg(before.height()).arg(after.width()).arg(after.height());
    const QImage a = before.convertToFormat(QImage::Format_ARGB32);
    const QImage b = after.convertToFormat(QImage::Format_ARGB32);
    qsizetype differing = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] == rowB[x])
                continue;
            if (differing++ == 0)
                first = { x, y };
        }
    }
    if (differing == 0)
        return {};
    return QStringLiteral("%1 pixels differ, the first at (%2, %3)").arg(differing).arg(first.x()).arg(first.y());
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: compare_screens <before folder> <after folder>\n");
        return 2;
    }
    const QDir before(arguments.at(1));
    const QDir after(arguments.at(2));
    for (const QDir& dir : { before, after }) {
        if (!dir.exists()) {
            std::fprintf(stderr, "compare_screens: no folder %s\n", qPrintable(dir.path()));
            return 2;
        }
    }

    const QStringList png { QStringLiteral("*.png") };
    const QStringList beforeNames = before.entryList(png, QDir::Files);
    const QStringList afterNames = after.entryList(png, QDir::Files);
    const QSet<QString> inBefore(beforeNames.begin(), beforeNames.end());
    const QSet<QString> inAfter(afterNames.begin(), afterNames.end());
    QStringList names = (inBefore + inAfter).values();
    names.sort();

    int differing = 0;
    for (const QString& name : std::as_const(names)) {
        QString why;
        if (!inBefore.contains(name))
            why = QStringLiteral("only in %1").arg(after.path());
        else if (!inAfter.contains(name))
            why = QStringLiteral("only in %1").arg(before.path());
        else
            why = difference(QImage(before.filePath(name)), QImage(after.filePath(name)));
        if (why.isEmpty())
            continue;
        ++differing;
        std::printf("%s: %s\n", qPrintable(name), qPrintable(why));
    }
    std::printf("%d of %lld pictures differ\n", differing, static_cast<long long>(names.size()));
    return differing == 0 ? 0 : 1;
}
