// The desktop's estimate writer on the desktop's reading of a file: what
// the window saves after opening it. scripts/make-web-fixtures builds this
// against the default preset's libraries to write down the bytes that the
// web core's writer must give.
//   desktop_save FILE > SAVED

#include <QCoreApplication>
#include <QString>

#include <cstdio>

#include "estimate_file.h"
#include "exception.h"

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("desktop_save FILE\n", stderr);
        return 1;
    }
    try {
        const QByteArray saved =
            tessarin::SerializeEstimate(tessarin::ReadEstimateFile(QString::fromLocal8Bit(argv[1])));
        return std::fwrite(saved.constData(), 1, static_cast<std::size_t>(saved.size()), stdout) ==
                       static_cast<std::size_t>(saved.size())
                   ? 0
                   : 1;
    } catch (const tessarin::Exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
