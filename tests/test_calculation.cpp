// Whole reports of the calculation for the inputs a builder meets, and the
// floating-point faults that stop it. The expected reports were worked out
// independently, in exact arithmetic rounded the way the calculator rounds.
#include <QtTest>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calculation.h"
#include "exception.h"

using tessarin::CalcInputs;
using tessarin::CalcReport;

namespace {

// The window's texts and states right after start-up.
CalcInputs StartUpInputs()
{
    // Every field is set as the text a user would type, so the calculation's own reading of text
    // is what gets exercised: the comma in "0,5", blanks, "abc", "+INF" and numbers past the
    // double range all arrive through these strings.
    CalcInputs in;
    // Length 7 and width 8 with height 3 give the start-up perimeter 2 × (7 + 8) = 30 m and wall
    // area 30 × 3 = 90 m2.
    in.length = "7";
    in.width = "8";
    in.height = "3";
    in.totalArea = "0";
    // Each opening group is a count, two sizes, a typed total and a flag that picks the total. A
    // count of 0 puts no lines for the group into the report, as the start-up report shows.
    in.gables = {0, "0", "0", "0", false};
    in.windows = {0, "0", "0", "0", false};
    in.doors = {0, "0", "0", "0", false};
    // The thickness is in blocks, with a comma as the decimal point; the report shows it as "0.5
    // бл.".
    in.wallThickness = "0,5";
    // The joint and the block sizes are in millimetres: the report gives the joint as 0.01 m, and
    // a course with its joint is 250 + 10 = 260 mm, so 3000 / 260 = 11.54 courses round to the 12
    // reported.
    in.jointThickness = "10";
    in.blockLength = "500";
    in.blockWidth = "150";
    in.blockHeight = "250";
    // Per-block weight: 679 blocks × 11.5 = 7808.5 kg on the start-up report.
    in.blockWeight = "11.5";
    in.blockPrice = "0";
    // Index 0 gives 30 × 3000 / 260 = 346.15 m of mesh, six times the 57.69 m that index 5 gives
    // here.
    in.meshIndex = 5;
    return in;
}

// The report of the start-up inputs, each line as Calculate gives it.
const QStringList kStartUpReport{"Периметр ограждающих конструкций: 30 м",
                                 "Площадь стен: 90 м2",
                                 "",
                                 "Общая площадь стен: 90 м2",
                                 "",
                                 "Размер блока: 0.5х0.15х0.25 м",
                                 "Толщина стен: 0.5 бл.",
                                 "Толщина раствора в кладке: 0.01 м",
                                 "",
                                 "Общее количество блоков: 679 шт",
                                 "Общий вес блоков: 7808.5 кг",
                                 "Общий объем блоков: 12.731 м3",
                                 "Количество блоков в 1 м3: 53 шт",
                                 "Вес 1 м3 блоков: 609.5 кг",
                                 "Общая цена блоков: 0 р",
                                 "",
                                 "Общее количество раствора: 0.764 м3",
                                 "Общий вес раствора: 1451.362 кг",
                                 "",
                                 "Общий вес: 9259.862 кг",
                                 "",
                                 "Толщина стены: 150 мм",
                                 "Количество рядов с учетом швов: 12 шт",
                                 "Количество кладочной сетки: 57.69 м",
                                 "Оптимальная высота стен: 3000 мм",
                                 "Нагрузка на фундамент от стен: 0.206 кг/см2",
                                 ""};

// A case's report: the start-up report with the opening lines inserted
// before the net wall area, and the values of the lines named by their
// labels replaced. Each case still compares the whole report.
struct ReportCase {
    // Also the data row's name, and the name a table fault is reported under.
    const char* name;
    // Applied to a copy of the start-up inputs before the calculation runs.
    std::function<void(CalcInputs&)> change;
    // Inserted in this order just above the net wall area line; empty for a case with no openings.
    QStringList openingLines;
    // Matched by the whole label followed by ": ", so "Общий вес" cannot hit "Общий вес блоков".
    std::vector<std::pair<const char*, const char*>> values; // label, the text after ": "
};

// Each entry runs in wholeReport and again under every x87 control word, so one expected report
// must hold for both. In the last entry 2 × (7 + 8.333) = 30.666 shows as 30.67 m, while the mesh
// takes the unrounded 30.666 × 3000 / 260 / 6 = 58.97 m; 30.67 would give 58.98.
const ReportCase kReports[] = {
    {"start-up inputs", [](CalcInputs&) {}, {}, {}},
    {"block row 3: same count, other volumes",
     [](CalcInputs& in) {
         // Doubling the width keeps the block's face and so the count of 679; the weight is 679 ×
         // 22.5 = 15277.5 kg.
         in.blockWidth = "300";
         in.blockWeight = "22.5";
     },
     {},
     {{"Размер блока", "0.5х0.3х0.25 м"},
      {"Общий вес блоков", "15277.5 кг"},
      {"Общий объем блоков", "25.462 м3"},
      {"Количество блоков в 1 м3", "27 шт"},
      {"Вес 1 м3 блоков", "607.5 кг"},
      {"Общее количество раствора", "1.528 м3"},
      {"Общий вес раствора", "2902.725 кг"},
      {"Общий вес", "18180.225 кг"},
      {"Толщина стены", "300 мм"},
      {"Нагрузка на фундамент от стен", "0.202 кг/см2"}}},
    {"thickness 2,5, joint 20, row 4 at price 150, mesh every course",
     [](CalcInputs& in) {
         // Thickness 2,5 with width 400 and joint 20 gives a wall of 5 × 400 + 4 × 20 = 2080 mm
         // and 3000 / 270 = 11.11, so 11 courses.
         in.wallThickness = "2,5";
         in.jointThickness = "20";
         in.blockWidth = "400";
         in.blockWeight = "30";
         // 3214 blocks × 150 = 482100 р on the price line.
         in.blockPrice = "150";
         in.meshIndex = 0;
     },
     {},
     {{"Размер блока", "0.5х0.4х0.25 м"},
      {"Толщина стен", "2.5 бл."},
      {"Толщина раствора в кладке", "0.02 м"},
      {"Общее количество блоков", "3214 шт"},
      {"Общий вес блоков", "96420 кг"},
      {"Общий объем блоков", "160.7 м3"},
      {"Количество блоков в 1 м3", "20 шт"},
      {"Вес 1 м3 блоков", "600 кг"},
      {"Общая цена блоков", "482100 р"},
      {"Общее количество раствора", "25.712 м3"},
      {"Общий вес раствора", "48852.8 кг"},
      {"Общий вес", "145272.8 кг"},
      {"Толщина стены", "2080 мм"},
      {"Количество рядов с учетом швов", "11 шт"},
      {"Количество кладочной сетки", "333.33 м"},
      {"Нагрузка на фундамент от стен", "0.233 кг/см2"}}},
    {"mesh every course -> divisor 1",
     [](CalcInputs& in) { in.meshIndex = 0; },
     {},
     {{"Количество кладочной сетки", "346.15 м"}}},
    {"total area 120: no perimeter, courses, mesh or load",
     [](CalcInputs& in) {
         // In total mode the perimeter, wall area, courses, mesh, optimal height and load all read
         // 0, and the net area starts from the typed 120 m2.
         in.envelopeTotalMode = true;
         in.totalArea = "120";
     },
     {},
     {{"Периметр ограждающих конструкций", "0 м"},
      {"Площадь стен", "0 м2"},
      {"Общая площадь стен", "120 м2"},
      {"Общее количество блоков", "906 шт"},
      {"Общий вес блоков", "10419 кг"},
      {"Общий объем блоков", "16.988 м3"},
      {"Общее количество раствора", "1.019 м3"},
      {"Общий вес раствора", "1936.575 кг"},
      {"Общий вес", "12355.575 кг"},
      {"Количество рядов с учетом швов", "0 шт"},
      {"Количество кладочной сетки", "0 м"},
      {"Оптимальная высота стен", "0 мм"},
      {"Нагрузка на фундамент от стен", "0 кг/см2"}}},
    {"total area left at 0: only per-block lines keep values",
     [](CalcInputs& in) { in.envelopeTotalMode = true; },
     {},
     {{"Периметр ограждающих конструкций", "0 м"},
      {"Площадь стен", "0 м2"},
      {"Общая площадь стен", "0 м2"},
      {"Общее количество блоков", "0 шт"},
      {"Общий вес блоков", "0 кг"},
      {"Общий объем блоков", "0 м3"},
      {"Общее количество раствора", "0 м3"},
      {"Общий вес раствора", "0 кг"},
      {"Общий вес", "0 кг"},
      {"Количество рядов с учетом швов", "0 шт"},
      {"Количество кладочной сетки", "0 м"},
      {"Оптимальная высота стен", "0 мм"},
      {"Нагрузка на фундамент от стен", "0 кг/см2"}}},
    {"window total 100 -> net -10, negative counts",
     [](CalcInputs& in) {
         // With the flag set only the typed total is reported, as one line, and the net area
         // becomes 90 − 100 = −10 m2, which carries negative counts and weights down the report.
         in.windows = {1, "0", "0", "100", true};
     },
     {"Общая площадь окон: 100 м2", ""},
     {{"Общая площадь стен", "-10 м2"},
      {"Общее количество блоков", "-75 шт"},
      {"Общий вес блоков", "-862.5 кг"},
      {"Общий объем блоков", "-1.406 м3"},
      {"Общее количество раствора", "-0.084 м3"},
      {"Общий вес раствора", "-160.312 кг"},
      {"Общий вес", "-1022.813 кг"},
      {"Нагрузка на фундамент от стен", "-0.023 кг/см2"}}},
    {"4 windows 0.85 x 1.15",
     [](CalcInputs& in) {
         // Each window is 0.85 × 1.15 = 0.9775, shown as 0.98 m2; the four make 3.91 m2, and the
         // net area is 90 − 3.91 = 86.09 m2.
         in.windows = {4, "0.85", "1.15", "0", false};
     },
     {"Окна: 4 шт", "Площадь окна: 0.98 м2", "Общая площадь окон: 3.91 м2", ""},
     {{"Общая площадь стен", "86.09 м2"},
      {"Общее количество блоков", "650 шт"},
      {"Общий вес блоков", "7475 кг"},
      {"Общий объем блоков", "12.188 м3"},
      {"Общее количество раствора", "0.731 м3"},
      {"Общий вес раствора", "1389.375 кг"},
      {"Общий вес", "8864.375 кг"},
      {"Нагрузка на фундамент от стен", "0.197 кг/см2"}}},
    {"2 gables 6 x 2 and 2 doors 0.6 x 2",
     [](CalcInputs& in) {
         // A gable of 6 by 2 is reported as 6 m2, half the product. The net area adds the gables
         // and takes off the doors: 90 + 12 − 2.4 = 99.6 m2.
         in.gables = {2, "6", "2", "0", false};
         in.doors = {2, "0.6", "2", "0", false};
     },
     {"Фронтоны: 2 шт", "Площадь фронтона: 6 м2", "Общая площадь фронтонов: 12 м2", "", "Двери: 2 шт",
      "Площадь двери: 1.2 м2", "Общая площадь дверей: 2.4 м2", ""},
     {{"Общая площадь стен", "99.6 м2"},
      {"Общее количество блоков", "752 шт"},
      {"Общий вес блоков", "8648 кг"},
      {"Общий объем блоков", "14.1 м3"},
      {"Общее количество раствора", "0.846 м3"},
      {"Общий вес раствора", "1607.4 кг"},
      {"Общий вес", "10255.4 кг"},
      {"Нагрузка на фундамент от стен", "0.228 кг/см2"}}},
    {"total area 120: gables reported but not added, window total 7,5",
     [](CalcInputs& in) {
         // The gable lines are printed but the net area is only 120 − 7.5 = 112.5 m2. The window
         // total is typed with a comma and reported as 7.5.
         in.envelopeTotalMode = true;
         in.totalArea = "120";
         in.gables = {2, "6", "2", "0", false};
         in.windows = {3, "1", "1", "7,5", true};
     },
     {"Фронтоны: 2 шт", "Площадь фронтона: 6 м2", "Общая площадь фронтонов: 12 м2", "", "Общая площадь окон: 7.5 м2",
      ""},
     {{"Периметр ограждающих конструкций", "0 м"},
      {"Площадь стен", "0 м2"},
      {"Общая площадь стен", "112.5 м2"},
      {"Общее количество блоков", "849 шт"},
      {"Общий вес блоков", "9763.5 кг"},
      {"Общий объем блоков", "15.919 м3"},
      {"Общее количество раствора", "0.955 м3"},
      {"Общий вес раствора", "1814.737 кг"},
      {"Общий вес", "11578.237 кг"},
      {"Количество рядов с учетом швов", "0 шт"},
      {"Количество кладочной сетки", "0 м"},
      {"Оптимальная высота стен", "0 мм"},
      {"Нагрузка на фундамент от стен", "0 кг/см2"}}},
    {"window count -2: no lines, still enters the net area",
     [](CalcInputs& in) {
         // A negative count prints no window lines, yet it still enters the net area: 90 − (−2 ×
         // 1) = 92 m2.
         in.windows = {-2, "1", "1", "0", false};
     },
     {},
     {{"Общая площадь стен", "92 м2"},
      {"Общее количество блоков", "694 шт"},
      {"Общий вес блоков", "7981 кг"},
      {"Общий объем блоков", "13.012 м3"},
      {"Общее количество раствора", "0.781 м3"},
      {"Общий вес раствора", "1483.425 кг"},
      {"Общий вес", "9464.425 кг"},
      {"Нагрузка на фундамент от стен", "0.21 кг/см2"}}},
    {"width 8.333: rounded for display, unrounded further on",
     [](CalcInputs& in) { in.width = "8.333"; },
     {},
     {{"Периметр ограждающих конструкций", "30.67 м"},
      {"Площадь стен", "92 м2"},
      {"Общая площадь стен", "92 м2"},
      {"Общее количество блоков", "694 шт"},
      {"Общий вес блоков", "7981 кг"},
      {"Общий объем блоков", "13.012 м3"},
      {"Общее количество раствора", "0.781 м3"},
      {"Общий вес раствора", "1483.425 кг"},
      {"Общий вес", "9464.425 кг"},
      {"Количество кладочной сетки", "58.97 м"}}},
};

// The whole report a case expects. A label that names no line of the
// start-up report is a fault of the table and stops the run.
QStringList ExpectedReport(const ReportCase& entry)
{
    // Starts from the start-up report; each replacement keeps its line's label, so the net area
    // line is still present for the search below.
    QStringList lines = kStartUpReport;
    for (const auto& [label, value] : entry.values) {
        const QString prefix = QString::fromUtf8(label) + QStringLiteral(": ");
        const auto at =
            std::find_if(lines.begin(), lines.end(), [&](const QString& line) { return line.startsWith(prefix); });
        // A label that matches no line means the table is wrong rather than the calculation, so
        // the run stops instead of failing one row.
        if (at == lines.end())
            qFatal("%s: no line %s", entry.name, label);
        *at = prefix + QString::fromUtf8(value);
    }
    // The search has no end check and relies on the net area line, which every start-up based
    // report contains.
    qsizetype netArea = 0;
    while (!lines.at(netArea).startsWith(QStringLiteral("Общая площадь стен: ")))
        ++netArea;
    // Inserting at netArea + i keeps the opening lines in their order, all above the net area. For
    // the gables and doors case eight lines go in at indices 3 to 10, and the net area moves to
    // 11.
    for (qsizetype i = 0; i < entry.openingLines.size(); ++i)
        lines.insert(netArea + i, entry.openingLines.at(i));
    return lines;
}

// Lines as a list, so that a mismatch names the first line that differs.
QStringList Lines(const std::vector<std::string>& lines)
{
    // Turned into a QStringList so that QCOMPARE shows the first line that differs.
    QStringList list;
    for (const std::string& line : lines)
        list << QString::fromStdString(line);
    return list;
}

// Expected lines: each ended by a line feed.
QStringList Lines(const QString& text)
{
    // Splitting "a\nb\n" gives "a", "b" and an empty piece, which removeLast drops; an empty text
    // gives one empty piece and so an empty list.
    QStringList list = text.split(u'\n');
    list.removeLast();
    return list;
}

// The message of the fault that stopped a calculation, empty for none.
QString FaultMessage(const CalcReport& report)
{
    // An empty string stands for no fault, so comparing against QString() checks that no fault
    // happened.
    return report.fault ? QString::fromStdString(report.fault->message) : QString();
}

// No window is involved: the inputs go straight to Calculate.
CalcReport Run(const std::function<void(CalcInputs&)>& change)
{
    CalcInputs in = StartUpInputs();
    change(in);
    return tessarin::Calculate(in);
}

// The messages are compared exactly, with no final full stop.
const QString kZeroDivide = QStringLiteral("Floating point division by zero");
const QString kInvalidOp = QStringLiteral("Invalid floating point operation");
const QString kOverflow = QStringLiteral("Floating point overflow");

// The kind that goes with each of the three messages.
tessarin::FaultKind KindOf(const QString& message)
{
    // Stops the run for any other text, so a misspelt message in the fault table cannot pass as
    // some kind.
    if (message == kZeroDivide)
        return tessarin::FaultKind::ZeroDivide;
    if (message == kInvalidOp)
        return tessarin::FaultKind::InvalidOp;
    if (message != kOverflow)
        qFatal("no fault has the message %s", qPrintable(message));
    return tessarin::FaultKind::Overflow;
}

// The report up to and including the empty line after the net wall area,
// where a fault in the block section leaves it.
const char* const kUpToNetArea =
    "Периметр ограждающих конструкций: 30 м\nПлощадь стен: 90 м2\n\nОбщая площадь стен: 90 м2\n\n";

} // namespace

// Checks the calculation alone: each test builds inputs from the start-up ones, runs Calculate and
// checks the lines, the fault and whether the pane was cleared.
class TestCalculation : public QObject {
    Q_OBJECT

private slots:
    void wholeReport_data()
    {
        QTest::addColumn<int>("index");
        // The table carries only an index into kReports, and wholeReport looks the case up by it.
        for (int i = 0; i < static_cast<int>(std::size(kReports)); ++i)
            QTest::newRow(kReports[i].name) << i;
    }

    void wholeReport()
    {
        QFETCH(int, index);
        const CalcReport report = Run(kReports[index].change);
        // The fault is checked before the lines, so a failing case prints the fault's message
        // rather than just a mismatched line.
        QCOMPARE(FaultMessage(report), QString());
        // A run without a fault clears the pane.
        QVERIFY(report.cleared);
        QCOMPARE(Lines(report.lines), ExpectedReport(kReports[index]));
    }

    // The block count multiplies by the leaves before rounding, and the wall
    // thickness adds a joint between neighbouring leaves.
    void wallThickness_data()
    {
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("blocks");
        QTest::addColumn<QString>("wallMillimetres");
        QTest::newRow("0,5 -> 679 / 150") << "0,5"
                                          << "679"
                                          << "150";
        QTest::newRow("1 -> 1358 / 310") << "1"
                                         << "1358"
                                         << "310";
        // 2038 rather than 3 × 679 = 2037 shows that the count per leaf is multiplied before
        // rounding.
        QTest::newRow("1,5 -> 2038, not 3 x 679 / 470") << "1,5"
                                                        << "2038"
                                                        << "470";
        QTest::newRow("2 -> 2717 / 630") << "2"
                                         << "2717"
                                         << "630";
        // Wall millimetres are 150 per half block plus 10 per joint between leaves: 5 × 150 + 4 ×
        // 10 = 790.
        QTest::newRow("2,5 -> 3396 / 790") << "2,5"
                                           << "3396"
                                           << "790";
    }

    void wallThickness()
    {
        QFETCH(QString, thickness);
        QFETCH(QString, blocks);
        QFETCH(QString, wallMillimetres);
        const CalcReport report = Run([&](CalcInputs& in) { in.wallThickness = thickness.toStdString(); });
        // Without openings no lines are inserted, so the fixed indices below name the block count,
        // wall thickness and thickness in blocks.
        QCOMPARE(report.lines.size(), std::size_t{27});
        QCOMPARE(QString::fromStdString(report.lines[9]), "Общее количество блоков: " + blocks + " шт");
        QCOMPARE(QString::fromStdString(report.lines[21]), "Толщина стены: " + wallMillimetres + " мм");
        // The typed comma comes back as a point.
        QCOMPARE(QString::fromStdString(report.lines[6]),
                 "Толщина стен: " + QString(thickness).replace(u',', u'.') + " бл.");
    }

    void faults_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("message");
        using Change = std::function<void(CalcInputs&)>;
        // Static so that the functions outlive this call; faults reads them later through
        // faultChanges, and the table itself holds only each function's index.
        static std::vector<Change> changes;
        const auto row = [](const char* name, Change change, bool cleared, const QString& lines,
                            const QString& message) {
            changes.push_back(std::move(change));
            // The index is the position just pushed, so rows and functions stay paired.
            QTest::newRow(name) << static_cast<int>(changes.size() - 1) << cleared << lines << message;
        };
        const QString upToNet = QString::fromUtf8(kUpToNetArea);
        // Each row gives the change, whether the pane was cleared, the lines left in it, each
        // ended by a line feed, and the message.
        row(
            "block height 0 -> blocks per m3 divide by zero, no block line",
            [](CalcInputs& in) { in.blockHeight = "0"; }, true, upToNet, kZeroDivide);
        row(
            "block length and height empty -> block count divides by zero",
            [](CalcInputs& in) {
                in.blockLength = "";
                in.blockHeight = "  ";
            },
            true, upToNet, kZeroDivide);
        row(
            "block width 'abc' reads as 0 -> division by zero", [](CalcInputs& in) { in.blockWidth = "abc"; }, true,
            upToNet, kZeroDivide);
        // A height of −10 plus the 10 mm joint gives a course of 0 mm, and the course count
        // divides by it.
        row(
            "negative height cancels the joint -> courses divide by zero",
            [](CalcInputs& in) { in.blockHeight = "-10"; }, true, upToNet, kZeroDivide);
        // With no perimeter the wall area is 0, and the load divides a weight of 0 by an area of
        // 0.
        row(
            "length and width 0 -> 0 / 0 at the load",
            [](CalcInputs& in) {
                in.length = "0";
                in.width = "0";
            },
            true, "Периметр ограждающих конструкций: 0 м\nПлощадь стен: 0 м2\n\nОбщая площадь стен: 0 м2\n\n",
            kInvalidOp);
        row(
            "total area 0 and block length and height 0 -> 0 / 0 at the block count",
            [](CalcInputs& in) {
                in.envelopeTotalMode = true;
                in.blockLength = "0";
                in.blockHeight = "0";
            },
            true, "Периметр ограждающих конструкций: 0 м\nПлощадь стен: 0 м2\n\nОбщая площадь стен: 0 м2\n\n",
            kInvalidOp);
        // The fault comes after the perimeter line, so only that one line is left.
        row(
            "height +INF -> infinite wall area faults at its rounding, first line stays",
            [](CalcInputs& in) { in.height = "+INF"; }, true, "Периметр ограждающих конструкций: 30 м\n", kInvalidOp);
        // The pane was cleared, but no line was written before the fault.
        row(
            "length 1e17 -> 2 decimals beyond 64 bits, pane emptied", [](CalcInputs& in) { in.length = "1e17"; }, true,
            "", kInvalidOp);
        row(
            "price +NAN flows to its own line, the lines before it stay",
            [](CalcInputs& in) { in.blockPrice = "+NAN"; }, true,
            upToNet + "Размер блока: 0.5х0.15х0.25 м\nТолщина стен: 0.5 бл.\nТолщина раствора в кладке: 0.01 м\n\n"
                      "Общее количество блоков: 679 шт\nОбщий вес блоков: 7808.5 кг\nОбщий объем блоков: 12.731 м3\n"
                      "Количество блоков в 1 м3: 53 шт\nВес 1 м3 блоков: 609.5 кг\n",
            kInvalidOp);
        // A failure while reading leaves the pane uncleared and writes no line.
        row(
            "length 2e4932 -> overflow while reading, pane left alone", [](CalcInputs& in) { in.length = "2e4932"; },
            false, "", kOverflow);
        // Each length fits in a double, but 2 × (1e308 + 1e308) exceeds the largest double.
        row(
            "lengths 1e308 + 1e308 -> perimeter overflows the double range",
            [](CalcInputs& in) {
                in.length = "1e308";
                in.width = "1e308";
            },
            false, "", kOverflow);
        // Stays null until faults_data has run, which QtTest does before each row of faults.
        faultChanges = &changes;
    }

    void faults()
    {
        QFETCH(int, index);
        QFETCH(bool, cleared);
        QFETCH(QString, lines);
        QFETCH(QString, message);
        // The row's change runs on fresh start-up inputs, like the whole-report cases.
        const CalcReport report = Run((*faultChanges)[static_cast<std::size_t>(index)]);
        QCOMPARE(FaultMessage(report), message);
        QVERIFY(report.fault);
        // The kind must match the message, not only the text.
        QVERIFY(report.fault->kind == KindOf(message));
        QCOMPARE(report.cleared, cleared);
        QCOMPARE(Lines(report.lines), Lines(lines));
    }

    // In total mode the load is never divided, whatever the envelope holds.
    void totalModeNeverFaultsOnTheLoad()
    {
        // Length and width 0 with an unreadable height would stop the plain mode at the load, as
        // the "length and width 0" row shows; total mode must still report.
        const CalcReport report = Run([](CalcInputs& in) {
            in.envelopeTotalMode = true;
            in.totalArea = "120";
            in.length = "0";
            in.width = "0";
            in.height = "abc";
        });
        QCOMPARE(FaultMessage(report), QString());
        QCOMPARE(report.lines.size(), std::size_t{27});
        // The same count as the total 120 report case, so the envelope fields play no part.
        QCOMPARE(QString::fromStdString(report.lines[9]), QStringLiteral("Общее количество блоков: 906 шт"));
        QCOMPARE(QString::fromStdString(report.lines[25]), QStringLiteral("Нагрузка на фундамент от стен: 0 кг/см2"));
    }

    // Without total mode the typed total is read but not used.
    void typedTotalIgnoredOutsideTotalMode()
    {
        // Both runs start from the same inputs; only the typed total differs.
        const CalcReport plain = Run([](CalcInputs&) {});
        const CalcReport typed = Run([](CalcInputs& in) { in.totalArea = "555"; });
        QCOMPARE(Lines(typed.lines), Lines(plain.lines));
    }

    // 64-bit Windows starts threads with the x87 unit at 53-bit precision,
    // and a DLL in the process may set any precision or rounding: each
    // calculation still gives the same reports, and leaves the caller's
    // control word as it was.
    void reportsWhateverTheX87ControlWord_data()
    {
        // Each word is loaded before every report case, and Calculate must give the expected
        // report and leave the word it found.
        QTest::addColumn<unsigned>("controlWord");
        QTest::newRow("53-bit precision (64-bit Windows)") << 0x027Fu;
        QTest::newRow("24-bit precision, rounding toward zero") << 0x0C7Fu;
        QTest::newRow("64-bit precision, rounding upward") << 0x0B7Fu;
    }

    void reportsWhateverTheX87ControlWord()
    {
#if defined(__x86_64__) || defined(__i386__)
        QFETCH(unsigned, controlWord);
        for (const auto& entry : kReports) {
            // fldcw loads a 16-bit word from memory, hence the unsigned short.
            const unsigned short set = static_cast<unsigned short>(controlWord);
            unsigned short after = 0;
            // The memory clobbers keep the compiler from moving memory accesses across the
            // control-word load and store.
            __asm__ volatile("fldcw %0" : : "m"(set) : "memory");
            const CalcReport report = Run(entry.change);
            // Read straight after Run, so that it shows what Calculate left behind.
            __asm__ volatile("fnstcw %0" : "=m"(after) : : "memory");
            const unsigned short standard = 0x037F;
            // Reset before the checks: a failing QCOMPARE returns at once and would otherwise
            // leave the changed word for later rows and tests.
            __asm__ volatile("fldcw %0" : : "m"(standard) : "memory");
            QCOMPARE(after, set);
            QCOMPARE(FaultMessage(report), QString());
            QCOMPARE(Lines(report.lines), ExpectedReport(entry));
        }
#else
        // On other architectures there is no control word to set, so the rows are skipped.
        QSKIP("no x87 unit");
#endif
    }

private:
    // Points into the static vector that faults_data fills.
    const std::vector<std::function<void(CalcInputs&)>>* faultChanges = nullptr;
};

// Only Calculate is called, so no QApplication is created.
QTEST_APPLESS_MAIN(TestCalculation)
#include "test_calculation.moc"
