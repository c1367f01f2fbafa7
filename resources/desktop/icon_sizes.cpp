// Makes the icon sizes a desktop menu uses from the project's one icon:
//   icon_sizes SOURCE.png OUTPUT_DIR NAME SIZE...
// writes OUTPUT_DIR/SIZExSIZE/apps/NAME.png for every SIZE.
// The icon is flat blocks of colour: it is shrunk smoothly and enlarged
// without smoothing, so its edges stay sharp.
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: icon_sizes SOURCE.png OUTPUT_DIR NAME SIZE...\n");
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QImage source(sourcePath);
    if (source.isNull()) {
        std::fprintf(stderr, "icon_sizes: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString fileName = QString::fromLocal8Bit(argv[3]) + QStringLiteral(".png");
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "icon_sizes: bad size %s\n", argv[i]);
            return 2;
        }
        const Qt::TransformationMode mode = size < argb.width() ? Qt::SmoothTransformation : Qt::FastTransformation;
        const QImage scaled = argb.scaled(size, size, Qt::IgnoreAspectRatio, mode);
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        if (!QDir().mkpath(dir) || !scaled.save(dir + u'/' + fileName, "PNG")) {
            std::fprintf(stderr, "icon_sizes: cannot write the %dx%d icon under %s\n", size, size, argv[2]);
            return 1;
        }
    }
    return 0;
}
