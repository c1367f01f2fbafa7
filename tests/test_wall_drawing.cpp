// The drawing of the walls from the calculator's inputs: houses whose shapes
// were worked out by hand, the notes for what is drawn otherwise than
// typed, and inputs that must neither hang nor give a non-finite drawing.
#include <QtTest>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "wall_drawing.h"
#include "window_inputs.h"

using tessarin::CalcInputs;
using tessarin::Label;
using tessarin::LabelOrientation;
using tessarin::LabelSide;
using tessarin::Point;
using tessarin::Shape;
using tessarin::ShapeKind;
using tessarin::WallDrawing;

// Both types become QTest data columns, which keep their values in a QVariant, so they must be
// registered.
Q_DECLARE_METATYPE(CalcInputs)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// The notes are matched against the legend as whole strings, so any change in wording must be made
// here too.
const std::string kNoteOverlap = "Проемы не помещаются в стену: показаны с наложением";
const std::string kNoteMesh = "Ряды с кладочной сеткой выделены";
const std::string kNoteUnits = "Размеры в метрах";

// The window's texts and states right after start-up.
CalcInputs StartUpInputs() { return tessarin::ToCalcInputs(tessarin::WindowInputs()); }

// Each row starts from a copy of the start-up inputs and differs only in what the lambda sets. The
// expected numbers elsewhere therefore rest on the start-up values: the 3 m height and the 250 mm
// block with its 10 mm joint.
CalcInputs StartUpWith(const std::function<void(CalcInputs&)>& change)
{
    CalcInputs in = StartUpInputs();
    change(in);
    return in;
}

// 10 x 6 m, 3 m high: a 32 m strip.
CalcInputs HouseWithOpenings()
{
    // Perimeter 2 x (10 + 6) = 32. As the tests use them, each group's fields are count, width,
    // height, total area and whether the total is used. "2,5" is read with its comma as 2.5, the
    // value the gable's label shows, and the height stays the start-up 3 m.
    return StartUpWith([](CalcInputs& in) {
        in.length = "10";
        in.width = "6";
        in.gables = {2, "6", "2,5", "0", false};
        in.windows = {4, "1.2", "1.4", "0", false};
        in.doors = {2, "0.9", "2.1", "0", false};
    });
}

// The tolerance is 1e-9 of the larger magnitude, and never below 1e-9 absolute. So 30 and
// 30.00000002 match, since the bound is 3e-8, while near zero the bound is 1e-9 itself.
bool Near(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)}); }

bool NearPoint(Point a, Point b) { return Near(a.x, b.x) && Near(a.y, b.y); }

// Seventeen significant digits print a double precisely enough to tell it from its neighbours in a
// failure message.
QByteArray Describe(Point p) { return QByteArray::number(p.x, 'g', 17) + "," + QByteArray::number(p.y, 'g', 17); }

// Keeps the drawing's order, which the ranking in gablesWindowsAndDoors and the wall comparison in
// openingsFit depend on.
std::vector<Shape> ShapesOf(const WallDrawing& drawing, std::initializer_list<ShapeKind> kinds)
{
    std::vector<Shape> found;
    for (const Shape& s : drawing.shapes) {
        if (std::find(kinds.begin(), kinds.end(), s.kind) != kinds.end())
            found.push_back(s);
    }
    return found;
}

// The openings from left to right.
std::vector<Shape> OpeningsByX(const WallDrawing& drawing)
{
    // Sorted by the first point's x, which the helpers below treat as the left edge. Openings at
    // the same x may come in either order, since std::sort is not stable.
    std::vector<Shape> openings = ShapesOf(drawing, {ShapeKind::Window, ShapeKind::Door});
    std::sort(openings.begin(), openings.end(),
              [](const Shape& a, const Shape& b) { return a.points[0].x < b.points[0].x; });
    return openings;
}

// These read a rectangle as starting at its bottom-left corner, with the opposite corner third, as
// in the wall {0,0},{30,0},{30,3},{0,3}.
double Left(const Shape& s) { return s.points[0].x; }
double Bottom(const Shape& s) { return s.points[0].y; }
double Width(const Shape& s) { return s.points[2].x - s.points[0].x; }
double Height(const Shape& s) { return s.points[2].y - s.points[0].y; }

// Shoelace area; positive for a counter-clockwise polygon.
double Area(const Shape& s)
{
    // For the wall {0,0},{30,0},{30,3},{0,3} the cross terms are 0, 90, 90 and 0, so twice is 180
    // and the area is 90. The modulo closes the polygon back to its first point.
    double twice = 0;
    for (std::size_t i = 0; i < s.points.size(); ++i) {
        const Point a = s.points[i];
        const Point b = s.points[(i + 1) % s.points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// Whether two rectangles share more than an edge.
bool Overlap(const Shape& a, const Shape& b)
{
    // Strict comparisons with the tolerance make rectangles that only touch count as apart. For
    // example, 15 windows of 2 m on 30 m meet edge to edge and must not overlap.
    const double tolerance = 1e-9;
    return Left(a) + Width(a) > Left(b) + tolerance && Left(b) + Width(b) > Left(a) + tolerance &&
           Bottom(a) + Height(a) > Bottom(b) + tolerance && Bottom(b) + Height(b) > Bottom(a) + tolerance;
}

bool HasNote(const WallDrawing& drawing, const std::string& note)
{
    return std::find(drawing.legend.begin(), drawing.legend.end(), note) != drawing.legend.end();
}

bool HasNoteStarting(const WallDrawing& drawing, const std::string& start)
{
    // rfind from position 0 can match only at the start, so this is a prefix test.
    return std::any_of(drawing.legend.begin(), drawing.legend.end(),
                       [&](const std::string& note) { return note.rfind(start, 0) == 0; });
}

const Label* FindLabel(const WallDrawing& drawing, Point anchor)
{
    // Returns the first label whose anchor is within Near of the point. The pointer stays valid
    // only while the drawing lives.
    for (const Label& label : drawing.labels) {
        if (NearPoint(label.anchor, anchor))
            return &label;
    }
    return nullptr;
}

void CheckLabel(const WallDrawing& drawing, Point anchor, const char* text, LabelOrientation orientation,
                LabelSide side)
{
    // A label is identified by its anchor alone, so a second label at the same point could never
    // be reached here.
    const Label* label = FindLabel(drawing, anchor);
    QVERIFY2(label != nullptr, "no label at " + Describe(anchor));
    QCOMPARE(QString::fromStdString(label->text), QString::fromUtf8(text));
    QCOMPARE(label->orientation, orientation);
    QCOMPARE(label->side, side);
}

// The y of every course line, and of those that carry the mesh.
std::vector<double> CourseHeights(const WallDrawing& drawing, ShapeKind kind)
{
    std::vector<double> ys;
    // Takes each line's first point: course lines run straight across, so both ends share this y.
    for (const Shape& s : ShapesOf(drawing, {kind}))
        ys.push_back(s.points[0].y);
    return ys;
}

} // namespace

class TestWallDrawing : public QObject {
    Q_OBJECT

private slots:
    void startUpHouse()
    {
        // The first shape is the wall itself, a rectangle counter-clockwise from the origin, and
        // the bounds equal it when nothing stands above it.
        const auto drawing = tessarin::MakeWallDrawing(StartUpInputs());
        QVERIFY(drawing);
        // 2 x (7 + 8) by 3.
        QCOMPARE(drawing->wallLength, 30.0);
        QCOMPARE(drawing->wallHeight, 3.0);
        QCOMPARE(drawing->shapes.front().kind, ShapeKind::Wall);
        const std::vector<Point> wall{{0, 0}, {30, 0}, {30, 3}, {0, 3}};
        QVERIFY(drawing->shapes.front().points == wall);
        QCOMPARE(drawing->bounds.left, 0.0);
        QCOMPARE(drawing->bounds.bottom, 0.0);
        QCOMPARE(drawing->bounds.right, 30.0);
        QCOMPARE(drawing->bounds.top, 3.0);

        // 250 + 10 mm a course: 11 joints under the 3 m top, the mesh on
        // the 6th (mesh index 5), straight across the wall.
        const std::vector<Shape> lines = ShapesOf(*drawing, {ShapeKind::Course, ShapeKind::MeshCourse});
        // Joints lie at multiples of 0.26 m: the 11th, at 2.86 m, is under the 3 m top, while the
        // 12th, at 3.12 m, would be above it.
        QCOMPARE(lines.size(), std::size_t{11});
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double y = 0.26 * static_cast<double>(i + 1);
            QVERIFY2(NearPoint(lines[i].points[0], {0, y}) && NearPoint(lines[i].points[1], {30, y}),
                     QByteArray::number(static_cast<int>(i)));
            // Index 5 is the 6th joint, at 6 x 0.26 = 1.56 m.
            QCOMPARE(lines[i].kind, i == 5 ? ShapeKind::MeshCourse : ShapeKind::Course);
        }
        QVERIFY(ShapesOf(*drawing, {ShapeKind::Gable, ShapeKind::Window, ShapeKind::Door}).empty());
        QVERIFY(!drawing->openingsOverlap);
        QVERIFY(!drawing->gablesOverlap);

        // Only the wall's two sizes are written, each at the middle of its side: 15 is half of 30,
        // and 1.5 is half of 3.
        QCOMPARE(drawing->labels.size(), std::size_t{2});
        CheckLabel(*drawing, {15, 0}, "30", LabelOrientation::Horizontal, LabelSide::Below);
        CheckLabel(*drawing, {0, 1.5}, "3", LabelOrientation::Vertical, LabelSide::Left);
        QVERIFY(drawing->legend == (std::vector<std::string>{kNoteMesh, kNoteUnits}));
    }

    // Each row lists joint numbers counted from the ground, and the test turns them into heights
    // as number x step. Across the rows the mesh sits on every joint whose number is a multiple of
    // meshIndex + 1. Index 1 gives 2, 4, 6, 8 and 10, index 10 gives only 11, and index 11 points
    // at the 12th, which lies above the wall.
    void courses_data()
    {
        QTest::addColumn<CalcInputs>("inputs");
        QTest::addColumn<double>("step");
        QTest::addColumn<std::vector<int>>("courses"); // numbers of the joints drawn, from the ground
        QTest::addColumn<std::vector<int>>("mesh");

        const std::vector<int> eleven{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        QTest::newRow("mesh every course")
            << StartUpWith([](CalcInputs& in) { in.meshIndex = 0; }) << 0.26 << eleven << eleven;
        QTest::newRow("mesh every 2nd") << StartUpWith([](CalcInputs& in) { in.meshIndex = 1; }) << 0.26 << eleven
                                        << std::vector<int>{2, 4, 6, 8, 10};
        QTest::newRow("mesh on the last joint")
            << StartUpWith([](CalcInputs& in) { in.meshIndex = 10; }) << 0.26 << eleven << std::vector<int>{11};
        QTest::newRow("mesh above the wall")
            << StartUpWith([](CalcInputs& in) { in.meshIndex = 11; }) << 0.26 << eleven << std::vector<int>{};
        // A negative index here, and the largest int next, must both leave the mesh off every
        // joint.
        QTest::newRow("no mesh step chosen")
            << StartUpWith([](CalcInputs& in) { in.meshIndex = -1; }) << 0.26 << eleven << std::vector<int>{};
        QTest::newRow("largest mesh index")
            << StartUpWith([](CalcInputs& in) { in.meshIndex = INT_MAX; }) << 0.26 << eleven << std::vector<int>{};
        // 10 x 0.3 is the top edge itself, which is the wall's.
        QTest::newRow("last course ends at the top") << StartUpWith([](CalcInputs& in) {
            // 300 mm blocks with no joint give a 0.3 m step; index 2 puts the mesh on every 3rd
            // joint: 3, 6 and 9.
            in.blockHeight = "300";
            in.jointThickness = "0";
            in.meshIndex = 2;
        }) << 0.3 << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}
                                                     << std::vector<int>{3, 6, 9};
        QTest::newRow("joint with a comma") << StartUpWith([](CalcInputs& in) {
            // 250 + 12.5 mm gives the 0.2625 m step, and 11 x 0.2625 = 2.8875 m is the last joint
            // under 3 m. Index 3 puts the mesh on joints 4 and 8, since the 12th lies above the
            // wall.
            in.jointThickness = "12,5";
            in.meshIndex = 3;
        }) << 0.2625 << eleven << std::vector<int>{4, 8};
        // A 100 m strip still leaves 0.26 m at least 1/400 of it.
        QTest::newRow("long wall, courses still apart") << StartUpWith([](CalcInputs& in) {
            // Only the size changes, so the start-up mesh index still marks joint 6 alone.
            in.length = "25";
            in.width = "25";
        }) << 0.26 << eleven << std::vector<int>{6};
    }

    void courses()
    {
        QFETCH(CalcInputs, inputs);
        QFETCH(double, step);
        QFETCH(std::vector<int>, courses);
        QFETCH(std::vector<int>, mesh);
        const auto drawing = tessarin::MakeWallDrawing(inputs);
        QVERIFY(drawing);
        // Plain and mesh lines are merged and sorted so that the row's joint list is checked as
        // one series; the mesh lines are then checked alone.
        std::vector<double> all = CourseHeights(*drawing, ShapeKind::Course);
        const std::vector<double> meshYs = CourseHeights(*drawing, ShapeKind::MeshCourse);
        all.insert(all.end(), meshYs.begin(), meshYs.end());
        std::sort(all.begin(), all.end());
        QCOMPARE(all.size(), courses.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            QVERIFY2(Near(all[i], courses[i] * step), QByteArray::number(all[i], 'g', 17));
        QCOMPARE(meshYs.size(), mesh.size());
        for (std::size_t i = 0; i < meshYs.size(); ++i)
            QVERIFY2(Near(meshYs[i], mesh[i] * step), QByteArray::number(meshYs[i], 'g', 17));
        // The mesh note appears exactly when some mesh line is drawn, not merely when a mesh step
        // is chosen.
        QCOMPARE(HasNote(*drawing, kNoteMesh), !mesh.empty());
    }

    void coursesLeftOut_data()
    {
        QTest::addColumn<CalcInputs>("inputs");
        QTest::addColumn<QString>("note");

        // 112 m of wall: 0.26 m is less than 1/400 of it.
        QTest::newRow("too close at the sheet's scale") << StartUpWith([](CalcInputs& in) {
            // Perimeter 2 x (28 + 28) = 112, and 112 / 400 = 0.28 m, which is above the 0.26 m
            // step.
            in.length = "28";
            in.width = "28";
        }) << "Ряды кладки не показаны: в масштабе чертежа они сливаются";
        // A tall gable makes the drawing's larger side.
        QTest::newRow("too close beside a tall gable") << StartUpWith([](CalcInputs& in) {
            // One 200 m gable on the 3 m wall makes the drawing about 203 m tall, and 203 / 400 is
            // about 0.51 m, well above 0.26 m.
            in.gables = {1, "4", "200", "0", false};
        }) << "Ряды кладки не показаны: в масштабе чертежа они сливаются";
        QTest::newRow("no block or joint height") << StartUpWith([](CalcInputs& in) {
            in.blockHeight = "0";
            in.jointThickness = "0";
        }) << "Ряды кладки не показаны: высота блока с швом не больше нуля";
        QTest::newRow("negative block height") << StartUpWith([](CalcInputs& in) { in.blockHeight = "-250"; })
                                               << "Ряды кладки не показаны: высота блока с швом не больше нуля";
        // A value beyond the range of a double is expected to be treated like a zero height, with
        // the same note.
        QTest::newRow("block height beyond reading") << StartUpWith([](CalcInputs& in) { in.blockHeight = "2e4932"; })
                                                     << "Ряды кладки не показаны: высота блока с швом не больше нуля";
        // The calculation counts no courses there: its corner height is 0.
        QTest::newRow("total wall area") << StartUpWith([](CalcInputs& in) {
            in.envelopeTotalMode = true;
            in.totalArea = "90";
        }) << "При общей площади стен ряды кладки не считаются и не показаны";
    }

    void coursesLeftOut()
    {
        QFETCH(CalcInputs, inputs);
        QFETCH(QString, note);
        const auto drawing = tessarin::MakeWallDrawing(inputs);
        QVERIFY(drawing);
        // Neither kind of course line is drawn, and the mesh note is absent even where the
        // start-up inputs chose a mesh step.
        QVERIFY(ShapesOf(*drawing, {ShapeKind::Course, ShapeKind::MeshCourse}).empty());
        QVERIFY(HasNote(*drawing, note.toStdString()));
        QVERIFY(!HasNote(*drawing, kNoteMesh));
    }

    void gablesWindowsAndDoors()
    {
        const auto drawing = tessarin::MakeWallDrawing(HouseWithOpenings());
        QVERIFY(drawing);
        QCOMPARE(drawing->wallLength, 32.0);

        // Two 6 m gables on 32 m: 10 m between them, 5 m at each end.
        const std::vector<Shape> gables = ShapesOf(*drawing, {ShapeKind::Gable});
        QCOMPARE(gables.size(), std::size_t{2});
        // Each gable's base lies on the 3 m top, with its apex above the middle of the base at 3 +
        // 2.5 = 5.5 m.
        const std::vector<Point> first{{5, 3}, {11, 3}, {8, 5.5}};
        const std::vector<Point> second{{21, 3}, {27, 3}, {24, 5.5}};
        for (std::size_t i = 0; i < 3; ++i) {
            QVERIFY2(NearPoint(gables[0].points[i], first[i]), Describe(gables[0].points[i]));
            QVERIFY2(NearPoint(gables[1].points[i], second[i]), Describe(gables[1].points[i]));
        }
        QVERIFY(!drawing->gablesOverlap);

        // 4 windows of 1.2 and 2 doors of 0.9: 25.4 m of wall left, six
        // equal gaps, half a gap at each end; the doors among the windows.
        const std::vector<Shape> openings = OpeningsByX(*drawing);
        QCOMPARE(openings.size(), std::size_t{6});
        const std::vector<ShapeKind> order{ShapeKind::Window, ShapeKind::Door, ShapeKind::Window,
                                           ShapeKind::Window, ShapeKind::Door, ShapeKind::Window};
        // 32 - 4 x 1.2 - 2 x 0.9 = 25.4 m, so a gap is about 4.233 m and the first window starts
        // about 2.117 m from the corner.
        const double gap = 25.4 / 6;
        double x = gap / 2;
        for (std::size_t i = 0; i < openings.size(); ++i) {
            const Shape& s = openings[i];
            QCOMPARE(s.kind, order[i]);
            QVERIFY2(Near(Left(s), x), QByteArray::number(Left(s), 'g', 17));
            const bool door = s.kind == ShapeKind::Door;
            QVERIFY(Near(Width(s), door ? 0.9 : 1.2));
            QVERIFY(Near(Height(s), door ? 2.1 : 1.4));
            // Compared exactly: windows are expected to sit at 0.9 m and doors on the ground.
            QCOMPARE(Bottom(s), door ? 0.0 : 0.9);
            x += Width(s) + gap;
        }
        // After the last opening, x has run half a gap past the wall's end, so taking that half
        // gap back must land on 32 m.
        QVERIFY(Near(x - gap / 2, 32));
        QVERIFY(!drawing->openingsOverlap);
        QVERIFY(!HasNote(*drawing, kNoteOverlap));

        // Painted wall first, then the courses, the gables, the openings.
        std::vector<int> ranks;
        for (const Shape& s : drawing->shapes) {
            const ShapeKind k = s.kind;
            // Ranks each shape by kind, and is_sorted then rejects any shape drawn before a
            // lower-ranked one; windows and doors share rank 3.
            ranks.push_back(k == ShapeKind::Wall                                   ? 0
                            : k == ShapeKind::Course || k == ShapeKind::MeshCourse ? 1
                            : k == ShapeKind::Gable                                ? 2
                                                                                   : 3);
        }
        QVERIFY(std::is_sorted(ranks.begin(), ranks.end()));
        // The top of the bounds is the gables' apex, not the wall's 3 m.
        QCOMPARE(drawing->bounds.top, 5.5);

        // The seven are the wall's two sizes, the gable's height, and the width and height of one
        // window and of one door; the checks below cover all seven.
        QCOMPARE(drawing->labels.size(), std::size_t{7});
        CheckLabel(*drawing, {16, 0}, "32", LabelOrientation::Horizontal, LabelSide::Below);
        CheckLabel(*drawing, {0, 1.5}, "3", LabelOrientation::Vertical, LabelSide::Left);
        CheckLabel(*drawing, {8, 4.25}, "2.5", LabelOrientation::Vertical, LabelSide::Right);
        const Shape& window = openings[0];
        // The window's width label sits at the middle of its top edge, 0.9 + 1.4 = 2.3 m up. Its
        // height label sits at the middle of its right edge, 0.9 + 0.7 = 1.6 m up.
        CheckLabel(*drawing, {Left(window) + 0.6, 2.3}, "1.2", LabelOrientation::Horizontal, LabelSide::Above);
        CheckLabel(*drawing, {Left(window) + 1.2, 1.6}, "1.4", LabelOrientation::Vertical, LabelSide::Right);
        const Shape& door = openings[1];
        // The door's width label sits on its top at 2.1 m, and its height label at the middle of
        // its right edge, 2.1 / 2 = 1.05 m up.
        CheckLabel(*drawing, {Left(door) + 0.45, 2.1}, "0.9", LabelOrientation::Horizontal, LabelSide::Above);
        CheckLabel(*drawing, {Left(door) + 0.9, 1.05}, "2.1", LabelOrientation::Vertical, LabelSide::Right);
    }

    void openingsFit_data()
    {
        // overlap is the drawing's own flag and its note. neighboursOverlap is whether any two
        // neighbouring rectangles really overlap. windowSill is where every window's bottom is
        // expected.
        QTest::addColumn<CalcInputs>("inputs");
        QTest::addColumn<bool>("overlap");
        QTest::addColumn<bool>("neighboursOverlap");
        QTest::addColumn<double>("windowSill");

        // The start-up wall: 30 m by 3 m.
        QTest::newRow("windows fill the wall exactly") << StartUpWith([](CalcInputs& in) {
            // 15 x 2 m is exactly 30 m: there are no gaps, the edges touch and nothing overlaps.
            in.windows = {15, "2", "1", "0", false};
        }) << false << false << 0.9;
        QTest::newRow("windows longer than the wall") << StartUpWith([](CalcInputs& in) {
            in.windows = {20, "2", "1", "0", false};
        }) << true << true << 0.9;
        QTest::newRow("windows and doors together longer") << StartUpWith([](CalcInputs& in) {
            // 10 x 2 + 6 x 1.8 = 30.8 m, which is 0.8 m more than the wall.
            in.windows = {10, "2", "1", "0", false};
            in.doors = {6, "1.8", "2", "0", false};
        }) << true << true << 0.9;
        QTest::newRow("one window longer than the wall") << StartUpWith([](CalcInputs& in) {
            // A single 31 m window is flagged, yet it has no neighbour to overlap.
            in.windows = {1, "31", "1", "0", false};
        }) << true << false << 0.9;
        QTest::newRow("tall window lowered to fit") << StartUpWith([](CalcInputs& in) {
            // 0.9 + 2.5 = 3.4 m would pass the top, so the sill drops to 3 - 2.5 = 0.5 m and the
            // window fits.
            in.windows = {3, "1", "2.5", "0", false};
        }) << false << false << 0.5;
        QTest::newRow("window as high as the wall") << StartUpWith([](CalcInputs& in) {
            in.windows = {3, "1", "3", "0", false};
        }) << false << false << 0.0;
        QTest::newRow("window higher than the wall") << StartUpWith([](CalcInputs& in) {
            // The sill drops to 0, yet the 3.5 m window still passes the top by 0.5 m, so it is
            // flagged.
            in.windows = {3, "1", "3.5", "0", false};
        }) << true << false << 0.0;
        QTest::newRow("door higher than the wall") << StartUpWith([](CalcInputs& in) {
            in.windows = {3, "1", "1", "0", false};
            // Only the door passes the top, and the windows keep their 0.9 m sill.
            in.doors = {1, "0.9", "3.5", "0", false};
        }) << true << false << 0.9;
    }

    void openingsFit()
    {
        QFETCH(CalcInputs, inputs);
        QFETCH(bool, overlap);
        QFETCH(bool, neighboursOverlap);
        QFETCH(double, windowSill);
        const auto drawing = tessarin::MakeWallDrawing(inputs);
        QVERIFY(drawing);
        QCOMPARE(drawing->openingsOverlap, overlap);
        QCOMPARE(HasNote(*drawing, kNoteOverlap), overlap);

        // std::stod can read these because every row here types the window sizes with a point, not
        // a comma.
        const double windowWidth = std::stod(inputs.windows.width);
        const double windowHeight = std::stod(inputs.windows.height);
        const std::vector<Shape> openings = OpeningsByX(*drawing);
        QCOMPARE(openings.size(), static_cast<std::size_t>(inputs.windows.count + inputs.doors.count));
        bool anyOverlap = false;
        for (std::size_t i = 0; i < openings.size(); ++i) {
            const Shape& s = openings[i];
            // Drawn at the typed size whether or not it fits.
            if (s.kind == ShapeKind::Window) {
                QVERIFY(Near(Width(s), windowWidth));
                QVERIFY(Near(Height(s), windowHeight));
                QVERIFY(Near(Bottom(s), windowSill));
            } else {
                QCOMPARE(Bottom(s), 0.0);
            }
            // An opening wider than the wall cannot lie inside it, so only the narrower ones must
            // keep within 0 to 30 m.
            if (Width(s) <= 30) {
                QVERIFY(Left(s) >= 0);
                QVERIFY(Left(s) + Width(s) <= 30 + 1e-9);
            }
            if (i > 0)
                anyOverlap = anyOverlap || Overlap(openings[i - 1], s);
        }
        QCOMPARE(anyOverlap, neighboursOverlap);

        // Nothing else changes: the wall, its courses and its labels are
        // those of the wall without openings.
        CalcInputs bare = inputs;
        bare.windows.count = 0;
        bare.doors.count = 0;
        const auto plain = tessarin::MakeWallDrawing(bare);
        QVERIFY(plain);
        const std::vector<Shape> walls =
            ShapesOf(*drawing, {ShapeKind::Wall, ShapeKind::Course, ShapeKind::MeshCourse});
        const std::vector<Shape> plainWalls =
            ShapesOf(*plain, {ShapeKind::Wall, ShapeKind::Course, ShapeKind::MeshCourse});
        QCOMPARE(walls.size(), plainWalls.size());
        for (std::size_t i = 0; i < walls.size(); ++i)
            QVERIFY(walls[i].kind == plainWalls[i].kind && walls[i].points == plainWalls[i].points);
        // Relies on the wall's length and height labels being the first two in both drawings.
        QCOMPARE(QString::fromStdString(drawing->labels[0].text), QString::fromStdString(plain->labels[0].text));
        QCOMPARE(QString::fromStdString(drawing->labels[1].text), QString::fromStdString(plain->labels[1].text));
    }

    void totalAreasAsSquares()
    {
        CalcInputs in = HouseWithOpenings();
        // Sizes typed beside a checked total are not what is drawn.
        in.gables = {2, "6", "2.5", "16", true};
        // 9 m2 over 4 windows, and 4.5 m2 typed with a comma over 2 doors, give the same 2.25 m2
        // each.
        in.windows = {4, "1.2", "1.4", "9", true};
        in.doors = {2, "0.9", "2.1", "4,5", true};
        const auto drawing = tessarin::MakeWallDrawing(in);
        QVERIFY(drawing);

        // Each window and door an equal share of its group's total: 2.25 m2,
        // squares of 1.5 m.
        const std::vector<Shape> openings = OpeningsByX(*drawing);
        QCOMPARE(openings.size(), std::size_t{6});
        for (const Shape& s : openings) {
            QVERIFY(Near(Width(s), 1.5));
            QVERIFY(Near(Height(s), 1.5));
            QVERIFY(Near(Area(s), 2.25));
            // The squares keep the usual heights off the ground: 0.9 m for windows and 0 for
            // doors.
            QCOMPARE(Bottom(s), s.kind == ShapeKind::Door ? 0.0 : 0.9);
        }
        for (std::size_t i = 1; i < openings.size(); ++i)
            QVERIFY(!Overlap(openings[i - 1], openings[i]));
        // Gables: 8 m2 each, still triangles standing on the wall's top.
        const std::vector<Shape> gables = ShapesOf(*drawing, {ShapeKind::Gable});
        // 16 m2 over 2 gables gives the 8 m2 that each triangle must enclose.
        QCOMPARE(gables.size(), std::size_t{2});
        for (const Shape& g : gables) {
            QCOMPARE(g.points.size(), std::size_t{3});
            QVERIFY2(Near(Area(g), 8), QByteArray::number(Area(g), 'g', 17));
            QCOMPARE(g.points[0].y, 3.0);
            QCOMPARE(g.points[1].y, 3.0);
            QVERIFY(g.points[2].y > 3);
        }
        QVERIFY(HasNote(*drawing, "Окна заданы общей площадью: показаны квадратами той же площади"));
        QVERIFY(HasNote(*drawing, "Двери заданы общей площадью: показаны квадратами той же площади"));
        QVERIFY(HasNote(*drawing, "Фронтоны заданы общей площадью: показаны треугольниками той же площади"));
        // Their sizes were not typed, so only the wall's are written.
        QCOMPARE(drawing->labels.size(), std::size_t{2});
    }

    void wallFromTotalArea_data()
    {
        // With a usable height the wall is 90 / 3 = 30 m long; otherwise it is a square of side
        // sqrt(90), about 9.487 m.
        QTest::addColumn<QString>("height");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("drawnHeight");
        QTest::addColumn<QString>("note");

        const QString rectangle =
            "Задана общая площадь стен: стена показана прямоугольником той же площади и заданной высоты";
        const QString square = "Задана общая площадь стен: стена показана квадратом той же площади";
        QTest::newRow("height kept") << "3" << 30.0 << 3.0 << rectangle;
        QTest::newRow("no height: a square") << "0" << std::sqrt(90.0) << std::sqrt(90.0) << square;
        QTest::newRow("negative height: a square") << "-3" << std::sqrt(90.0) << std::sqrt(90.0) << square;
        // 90 / 1e-320 exceeds the largest double, so no finite length exists and the square is
        // drawn instead.
        QTest::newRow("height that leaves no finite length")
            << "1e-320" << std::sqrt(90.0) << std::sqrt(90.0) << square;
    }

    void wallFromTotalArea()
    {
        QFETCH(QString, height);
        QFETCH(double, length);
        QFETCH(double, drawnHeight);
        QFETCH(QString, note);
        CalcInputs in = HouseWithOpenings();
        in.envelopeTotalMode = true;
        in.totalArea = "90";
        in.height = height.toStdString();
        const auto drawing = tessarin::MakeWallDrawing(in);
        QVERIFY(drawing);
        QVERIFY(Near(drawing->wallLength, length));
        QVERIFY(Near(drawing->wallHeight, drawnHeight));
        // The wall rectangle encloses exactly the typed 90 m2, whichever shape is chosen.
        QVERIFY(Near(Area(drawing->shapes.front()), 90));
        QVERIFY(HasNote(*drawing, note.toStdString()));
        // The calculation leaves the gables out there; the openings stay.
        QVERIFY(ShapesOf(*drawing, {ShapeKind::Gable}).empty());
        QVERIFY(HasNote(*drawing, "При общей площади стен фронтоны не учитываются и не показаны"));
        QCOMPARE(OpeningsByX(*drawing).size(), std::size_t{6});
        // The window's and the door's sizes; no perimeter or corner height
        // was typed to write.
        QCOMPARE(drawing->labels.size(), std::size_t{4});
    }

    void representativeOpenings_data()
    {
        // At most 200 openings are drawn, shared between windows and doors in proportion to their
        // counts, and a group with any openings keeps at least one. The note prints the full
        // total, which may pass INT_MAX.
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("doors");
        QTest::addColumn<int>("windowsDrawn");
        QTest::addColumn<int>("doorsDrawn");
        QTest::addColumn<QString>("note");

        QTest::newRow("200 drawn whole") << 200 << 0 << 200 << 0 << "";
        QTest::newRow("201") << 201 << 0 << 200 << 0 << "Показаны не все проемы: 200 из 201";
        QTest::newRow("half and half") << 150 << 150 << 100 << 100 << "Показаны не все проемы: 200 из 300";
        // INT_MAX + 1 = 2147483648 openings in all: the single door is kept, which leaves 199
        // windows.
        QTest::newRow("one door among many windows")
            << INT_MAX << 1 << 199 << 1 << "Показаны не все проемы: 200 из 2147483648";
        QTest::newRow("doors only") << 0 << INT_MAX << 0 << 200 << "Показаны не все проемы: 200 из 2147483647";
    }

    void representativeOpenings()
    {
        QFETCH(int, windows);
        QFETCH(int, doors);
        QFETCH(int, windowsDrawn);
        QFETCH(int, doorsDrawn);
        QFETCH(QString, note);
        const CalcInputs in = StartUpWith([&](CalcInputs& in) {
            // Each opening is 1e-9 m wide, with heights of 1 mm and 2 mm typed with commas.
            in.windows = {windows, "1e-9", "0,001", "0", false};
            in.doors = {doors, "1e-9", "0,002", "0", false};
        });
        const auto drawing = tessarin::MakeWallDrawing(in);
        QVERIFY(drawing);
        QCOMPARE(ShapesOf(*drawing, {ShapeKind::Window}).size(), static_cast<std::size_t>(windowsDrawn));
        QCOMPARE(ShapesOf(*drawing, {ShapeKind::Door}).size(), static_cast<std::size_t>(doorsDrawn));
        if (note.isEmpty())
            QVERIFY(!HasNoteStarting(*drawing, "Показаны не все"));
        else
            QVERIFY(HasNote(*drawing, note.toStdString()));
        // A nanometre each, billions of them still fit 30 m; those drawn
        // are spread over the whole wall without touching.
        QVERIFY(!drawing->openingsOverlap);
        const std::vector<Shape> openings = OpeningsByX(*drawing);
        for (std::size_t i = 1; i < openings.size(); ++i)
            QVERIFY(!Overlap(openings[i - 1], openings[i]));
        // The first opening starts within 1 m of the left end and the last beyond 29 m, so the
        // openings drawn span the wall.
        QVERIFY(Left(openings.front()) < 1);
        QVERIFY(Left(openings.back()) > 29);
    }

    void noDrawing_data()
    {
        // Each row must make MakeWallDrawing return nothing. The causes are a size that is not
        // positive, unreadable, infinite or NaN, or a total area that is missing, negative or
        // infinite.
        QTest::addColumn<CalcInputs>("inputs");
        QTest::newRow("no length or width") << StartUpWith([](CalcInputs& in) {
            in.length = "0";
            in.width = "0";
        });
        QTest::newRow("no height") << StartUpWith([](CalcInputs& in) { in.height = "0"; });
        QTest::newRow("negative height") << StartUpWith([](CalcInputs& in) { in.height = "-3"; });
        QTest::newRow("height as text") << StartUpWith([](CalcInputs& in) { in.height = "три"; });
        QTest::newRow("negative perimeter") << StartUpWith([](CalcInputs& in) { in.length = "-9"; });
        QTest::newRow("infinite height") << StartUpWith([](CalcInputs& in) { in.height = "+INF"; });
        QTest::newRow("NaN length") << StartUpWith([](CalcInputs& in) { in.length = "-NAN"; });
        // 2 x (1e308 + 1e308) is beyond the largest double, which is about 1.8e308.
        QTest::newRow("perimeter beyond a double")
            << StartUpWith([](CalcInputs& in) { in.length = in.width = "1e308"; });
        QTest::newRow("length beyond reading") << StartUpWith([](CalcInputs& in) { in.length = "2e4932"; });
        // Total mode is switched on with the start-up total area, which the row name says is none.
        QTest::newRow("no total area") << StartUpWith([](CalcInputs& in) { in.envelopeTotalMode = true; });
        QTest::newRow("negative total area") << StartUpWith([](CalcInputs& in) {
            in.envelopeTotalMode = true;
            in.totalArea = "-90";
        });
        QTest::newRow("infinite total area") << StartUpWith([](CalcInputs& in) {
            in.envelopeTotalMode = true;
            in.totalArea = "1e999";
        });
    }

    void noDrawing()
    {
        QFETCH(CalcInputs, inputs);
        QVERIFY(!tessarin::MakeWallDrawing(inputs));
    }

    // These rows aim at the caps and at overflow. Each must still give a finite drawing quickly,
    // and the note column names one legend entry the drawing must carry.
    void hostileInputs_data()
    {
        QTest::addColumn<CalcInputs>("inputs");
        QTest::addColumn<QString>("note"); // one note the drawing must carry, if any

        QTest::newRow("largest counts, small sizes") << StartUpWith([](CalcInputs& in) {
            // INT_MAX gables are cut to the 100 that may be drawn.
            in.gables = {INT_MAX, "0.001", "1", "0", false};
            in.windows = {INT_MAX, "0.001", "1", "0", false};
            in.doors = {INT_MAX, "0.001", "2", "0", false};
        }) << "Показаны не все фронтоны: 100 из 2147483647";
        QTest::newRow("largest counts, huge sizes") << StartUpWith([](CalcInputs& in) {
            in.gables = {INT_MAX, "1e300", "1e300", "0", false};
            in.windows = {INT_MAX, "1e300", "1e300", "0", false};
            in.doors = {INT_MAX, "1,7e308", "1e308", "0", false};
        }) << QString::fromStdString(kNoteOverlap);
        QTest::newRow("largest counts, total areas") << StartUpWith([](CalcInputs& in) {
            in.gables = {INT_MAX, "0", "0", "1e308", true};
            in.windows = {INT_MAX, "0", "0", "1e-300", true};
            // INT_MAX windows plus INT_MAX doors make 4294967294 in all, reported in full although
            // only 200 are drawn.
            in.doors = {INT_MAX, "0", "0", "1e308", true};
        }) << "Показаны не все проемы: 200 из 4294967294";
        QTest::newRow("zero sizes") << StartUpWith([](CalcInputs& in) {
            in.gables = {3, "0", "2", "0", false};
            in.windows = {3, "1", "0", "0", false};
            // Windows with zero height are left out with their note, and the doors use their
            // total, which is 0.
            in.doors = {3, "0", "0", "0", true};
        }) << "Окна не показаны: их размеры или площадь не больше нуля";
        QTest::newRow("negative sizes and counts") << StartUpWith([](CalcInputs& in) {
            in.gables = {2, "-6", "-2", "0", false};
            in.windows = {-4, "1", "1", "0", false};
            in.doors = {INT_MIN, "1", "2", "0", false};
            // An INT_MIN mesh index must not fail either.
            in.meshIndex = INT_MIN;
        }) << "Фронтоны не показаны: их размеры или площадь не больше нуля";
        QTest::newRow("NaN and infinite sizes") << StartUpWith([](CalcInputs& in) {
            in.gables = {2, "+NAN", "2", "0", false};
            in.windows = {2, "+INF", "1", "0", false};
            in.doors = {2, "1", "2", "-NAN", true};
        }) << "Двери не показаны: их размеры или площадь не больше нуля";
        QTest::newRow("sizes beyond reading") << StartUpWith([](CalcInputs& in) {
            in.gables = {2, "6", "2e4932", "0", false};
            in.windows = {2, "1e5000", "1", "0", false};
            // A joint thickness beyond reading makes the step unusable, which gives the same
            // course note as a height that is not positive.
            in.jointThickness = "9e99999";
        }) << "Ряды кладки не показаны: высота блока с швом не больше нуля";
        QTest::newRow("gable reaching past every double") << StartUpWith([](CalcInputs& in) {
            in.height = "1e308";
            // 1e308 + 1.7e308 passes the largest double, yet every point must stay finite.
            in.gables = {2, "6", "1,7e308", "0", false};
        }) << "Ряды кладки не показаны: в масштабе чертежа они сливаются";
        QTest::newRow("wall near the largest double") << StartUpWith([](CalcInputs& in) {
            in.length = "4e307";
            in.width = "4e307";
            in.height = "1,7e308";
            in.windows = {INT_MAX, "1e300", "1e300", "0", false};
        }) << "Показаны не все проемы: 200 из 2147483647";
        QTest::newRow("tiniest wall") << StartUpWith([](CalcInputs& in) {
            // 5e-324 is the smallest positive double, and five 1 m windows on a wall that short
            // are expected to overlap.
            in.length = "5e-324";
            in.width = "0";
            in.height = "5e-324";
            in.windows = {5, "1", "1", "0", false};
            in.gables = {1, "1", "1", "0", false};
        }) << QString::fromStdString(kNoteOverlap);
        QTest::newRow("courses a micrometre apart") << StartUpWith([](CalcInputs& in) {
            in.blockHeight = "0,001";
            in.jointThickness = "0";
            // The perimeter is 0.0004 m, so the 3 m height is the larger side, and 3 / 400 =
            // 0.0075 m dwarfs the micrometre step.
            in.length = in.width = "0,0001";
        }) << "Ряды кладки не показаны: в масштабе чертежа они сливаются";
    }

    void hostileInputs()
    {
        QFETCH(CalcInputs, inputs);
        QFETCH(QString, note);
        QElapsedTimer timer;
        timer.start();
        const auto drawing = tessarin::MakeWallDrawing(inputs);
        // Generous, for sanitizer builds: without the caps these take
        // minutes or run out of memory.
        QVERIFY2(timer.elapsed() < 1000, QByteArray::number(timer.elapsed()) + " ms");
        QVERIFY(drawing);
        // The cap on shapes: one wall, at most 401 course lines, 100 gables and 200 openings.
        QVERIFY(drawing->shapes.size() <= 1 + 401 + 100 + 200);
        QVERIFY(std::isfinite(drawing->wallLength) && drawing->wallLength > 0);
        QVERIFY(std::isfinite(drawing->wallHeight) && drawing->wallHeight > 0);
        const tessarin::Box& box = drawing->bounds;
        for (const Shape& s : drawing->shapes) {
            QVERIFY(!s.points.empty());
            for (const Point& p : s.points) {
                QVERIFY2(std::isfinite(p.x) && std::isfinite(p.y), Describe(p));
                // Every point of every shape must lie within the bounds, edges included.
                QVERIFY(p.x >= box.left && p.x <= box.right && p.y >= box.bottom && p.y <= box.top);
            }
        }
        for (const Label& label : drawing->labels) {
            QVERIFY2(std::isfinite(label.anchor.x) && std::isfinite(label.anchor.y), Describe(label.anchor));
            QVERIFY(!label.text.empty());
        }
        if (!note.isEmpty())
            QVERIFY2(HasNote(*drawing, note.toStdString()), qPrintable(note));
    }
};

// No QApplication is made: MakeWallDrawing works on plain inputs only.
QTEST_APPLESS_MAIN(TestWallDrawing)
#include "test_wall_drawing.moc"
