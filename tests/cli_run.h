/*
 * Starts the executable with the parent's environment minus the display variables, writes the
 * given input, waits up to a minute, and keeps the exit code and both output streams; Describe
 * formats such a run for a failure message.
 */
#pragma once
// Runs the built tessarin executable as a script would: no display, no
// platform chosen, standard input given, everything it writes kept.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct CliRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline CliRun RunTessarin(const QStringList& arguments, const QByteArray& input = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSARIN_EXECUTABLE), arguments);
    CliRun run;
    if (!process.waitForStarted(10000))
        return run;
    process.write(input);
    // Closing standard input lets a program that reads to its end finish instead of waiting.
    process.closeWriteChannel();
    run.finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    // After a timeout or a crash, the process is killed and reaped; exitCode stays -1 and both
    // outputs stay empty.
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// For failure messages.
inline QString Describe(const CliRun& run)
{
    return QStringLiteral("exit %1, stdout:\n%2\nstderr:\n%3")
        .arg(run.exitCode)
        .arg(QString::fromUtf8(run.out), QString::fromUtf8(run.err));
}
