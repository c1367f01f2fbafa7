// The native (x87 long double) and the portable (Boost.Multiprecision)
// backend of the extended type give the same results and the same faults on
// a large fixed list of generated cases: checked operations on operands from
// the whole extended range, powers of ten, ParseNumber texts, RoundDecimals,
// FormatNumber and whole calculations. Each backend runs in its own build of
// the numeric code; their outputs are compared line by line. The cases
// themselves are the same whatever the compiler: their inputs match a
// checked-in record.

#include <QtTest>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Run {
    QList<QByteArray> lines;
    QByteArray errors;
    int exitCode = -1;
};

// The summary line: "summary cases=N name=count ...".
QMap<QByteArray, long> Summary(const QList<QByteArray>& lines)
{
    QMap<QByteArray, long> counts;
    if (lines.isEmpty() || !lines.last().startsWith("summary "))
        return counts;
    for (const QByteArray& field : lines.last().split(' ').mid(1)) {
        const qsizetype equals = field.indexOf('=');
        counts.insert(field.left(equals), field.mid(equals + 1).toLong());
    }
    return counts;
}

// The lines that start with prefix.
QList<QByteArray> LinesOf(const QList<QByteArray>& lines, const QByteArray& prefix)
{
    QList<QByteArray> found;
    for (const QByteArray& line : lines) {
        if (line.startsWith(prefix))
            found.append(line);
    }
    return found;
}

} // namespace

class TestBackendAgreement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void bothBackendsWorkOutEveryCase();
    void casesReachFaultsAndDenormals_data();
    void casesReachFaultsAndDenormals();
    void backendsAgree_data();
    void backendsAgree();
    void casesMatchTheCheckedInInputs();

private:
    Run native_;
    Run portable_;
};

void TestBackendAgreement::initTestCase()
{
    // Both at once, one per core, each writing to a file of its own.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess native;
    QProcess portable;
    const std::pair<QProcess*, Run*> runs[] = {{&native, &native_}, {&portable, &portable_}};
    native.setProgram(QStringLiteral(TESSARIN_CASES_NATIVE));
    portable.setProgram(QStringLiteral(TESSARIN_CASES_PORTABLE));
    for (auto [process, run] : runs) {
        process->setStandardOutputFile(dir.filePath(QFileInfo(process->program()).fileName()));
        process->start();
    }
    for (auto [process, run] : runs) {
        QVERIFY2(process->waitForFinished(600'000), qPrintable(process->program() + " did not finish"));
        run->exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
        run->errors = process->readAllStandardError();
        QFile output(dir.filePath(QFileInfo(process->program()).fileName()));
        QVERIFY(output.open(QIODevice::ReadOnly));
        run->lines = output.readAll().split('\n');
        if (!run->lines.isEmpty() && run->lines.last().isEmpty())
            run->lines.removeLast();
    }
}

void TestBackendAgreement::bothBackendsWorkOutEveryCase()
{
    for (const Run* run : {&native_, &portable_}) {
        QVERIFY2(run->exitCode == 0, run->errors.constData());
        const long cases = Summary(run->lines).value("cases", -1);
        QCOMPARE(cases, static_cast<long>(run->lines.size() - LinesOf(run->lines, "inputs ").size()) - 1);
        QVERIFY2(cases >= 200'000, QByteArray::number(static_cast<qlonglong>(cases)).constData());
    }
}

void TestBackendAgreement::casesReachFaultsAndDenormals_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("some cases divide by zero") << QByteArray("EZeroDivide");
    QTest::newRow("some cases are invalid operations") << QByteArray("EInvalidOp");
    QTest::newRow("some cases overflow") << QByteArray("EOverflow");
    QTest::newRow("some results are extended denormals") << QByteArray("denormal");
}

void TestBackendAgreement::casesReachFaultsAndDenormals()
{
    QFETCH(QByteArray, name);
    QVERIFY2(Summary(native_.lines).value(name) >= 100, qPrintable(native_.lines.value(native_.lines.size() - 1)));
}

void TestBackendAgreement::backendsAgree_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("checked operations, conversions and rounding of extended operands") << QByteArray("op ");
    QTest::newRow("powers of ten up to past the extended range") << QByteArray("pow10 ");
    QTest::newRow("ParseNumber on typed texts and halfway decimals") << QByteArray("parse ");
    QTest::newRow("RoundDecimals to units, hundredths and thousandths") << QByteArray("round ");
    QTest::newRow("FormatNumber of doubles and extended values") << QByteArray("format ");
    QTest::newRow("whole calculations") << QByteArray("calc ");
    QTest::newRow("summary of faults and denormals") << QByteArray("summary ");
}

void TestBackendAgreement::backendsAgree()
{
    QFETCH(QByteArray, kind);
    const QList<QByteArray> native = LinesOf(native_.lines, kind);
    const QList<QByteArray> portable = LinesOf(portable_.lines, kind);
    QVERIFY(!native.isEmpty());
    QCOMPARE(portable.size(), native.size());

    qsizetype differences = 0;
    for (qsizetype i = 0; i < native.size(); ++i) {
        if (native[i] == portable[i])
            continue;
        if (++differences <= 5)
            qWarning("native:   %s\nportable: %s", native[i].left(600).constData(), portable[i].left(600).constData());
    }
    QVERIFY2(differences == 0, qPrintable(QStringLiteral("%1 of %2 cases differ").arg(differences).arg(native.size())));
}

// Where C++ leaves the order of two draws open, compilers differ (GCC and
// Clang did): each build checks its cases' inputs against a record that one
// build wrote, so that builds by different compilers prove that they
// generate the same cases. After a deliberate change of the cases:
//   backend_cases_native | grep '^inputs ' > tests/differential/case_inputs.txt
void TestBackendAgreement::casesMatchTheCheckedInInputs()
{
    QFile file(QStringLiteral(TESSARIN_CASE_INPUTS));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    QList<QByteArray> expected;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.trimmed().isEmpty())
            expected.append(line.trimmed());
    }
    QVERIFY(!expected.isEmpty());
    const std::pair<const char*, const Run*> runs[] = {{"native", &native_}, {"portable", &portable_}};
    for (auto [backend, run] : runs) {
        const QList<QByteArray> inputs = LinesOf(run->lines, "inputs ");
        if (inputs != expected)
            QFAIL(qPrintable(QStringLiteral("The %1 backend's cases differ from %2.\nExpected:\n%3\nGenerated:\n%4")
                                 .arg(backend, file.fileName(), expected.join('\n'), inputs.join('\n'))));
    }
}

QTEST_GUILESS_MAIN(TestBackendAgreement)
#include "test_backend_agreement.moc"
