#include "wall_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "exception.h"
#include "extended.h"
#include "format_number.h"
#include "parse_number.h"
#include "report_line.h"
#include "x87_control.h"

namespace tessarin {
TESSARIN_BACKEND_BEGIN

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMillimetre = 0.001;
// The usual sill of a living room's window; lower where the window would
// otherwise reach above the wall.
constexpr double kWindowSill = 0.9;
// Beyond these, a representative share is drawn: more could not be told
// apart on a sheet, and the drawing stays small whatever the counts.
constexpr std::int64_t kMaxOpenings = 200;
constexpr std::int64_t kMaxGables = 100;
// Courses are drawn only while at most this many fit across the drawing's
// larger side: on an A4 sheet's field of about 180 mm they are then at
// least 0.45 mm apart, the closest that printed lines stay apart.
constexpr double kMaxCourseLines = 400;
// A course line within this share of the height of the wall's top is the
// top edge itself, which the wall draws.
constexpr double kTopEdgeTolerance = 1e-9;

constexpr const char* kNoteUnits = "Размеры в метрах";
constexpr const char* kNoteWallSquare = "Задана общая площадь стен: стена показана квадратом той же площади";
constexpr const char* kNoteWallRectangle =
    "Задана общая площадь стен: стена показана прямоугольником той же площади и заданной высоты";
constexpr const char* kNoteGablesIgnored = "При общей площади стен фронтоны не учитываются и не показаны";
constexpr const char* kNoteCoursesIgnored = "При общей площади стен ряды кладки не считаются и не показаны";
constexpr const char* kNoteCoursesDense = "Ряды кладки не показаны: в масштабе чертежа они сливаются";
constexpr const char* kNoteNoCourseStep = "Ряды кладки не показаны: высота блока с швом не больше нуля";
constexpr const char* kNoteMesh = "Ряды с кладочной сеткой выделены";
constexpr const char* kNoteOpeningsOverlap = "Проемы не помещаются в стену: показаны с наложением";
constexpr const char* kNoteGablesOverlap = "Фронтоны не помещаются на стене: показаны с наложением";

struct GroupText {
    const char* totalNote; // the group's sizes replaced by its total area
    const char* notDrawn;  // it has items, but no size to draw them at
    const char* partNote;  // only some of its items are drawn
};

constexpr GroupText kGableText{"Фронтоны заданы общей площадью: показаны треугольниками той же площади",
                               "Фронтоны не показаны: их размеры или площадь не больше нуля",
                               "Показаны не все фронтоны: "};
constexpr GroupText kWindowText{"Окна заданы общей площадью: показаны квадратами той же площади",
                                "Окна не показаны: их размеры или площадь не больше нуля", "Показаны не все проемы: "};
constexpr GroupText kDoorText{"Двери заданы общей площадью: показаны квадратами той же площади",
                              "Двери не показаны: их размеры или площадь не больше нуля", "Показаны не все проемы: "};

bool IsPositive(double value) { return std::isfinite(value) && value > 0; }

// A field as the calculation reads it. A value it would stop on reads as
// NaN, which leaves out whatever the field sizes.
double Read(const std::string& text)
{
    try {
        return ParseNumber(text);
    } catch (const FloatingPointFault&) {
        return kNaN;
    }
}

double ReadMillimetres(const std::string& text)
{
    try {
        return (Ext(ParseNumber(text)) * kMillimetre).Store();
    } catch (const FloatingPointFault&) {
        return kNaN;
    }
}

// The report's own number text (hundredths, "." as the decimal point), so
// that the sheet that prints the drawing beside the report writes each
// number one way. Beyond what the report can round, the number unrounded.
std::string Dimension(double metres)
{
    try {
        return NumberText(Ext(metres), kHundredths);
    } catch (const FloatingPointFault&) {
        return FormatNumber(Ext(metres));
    }
}

// The wall's strip, or none where it has no positive, finite size.
std::optional<WallDrawing> ReadWall(const CalcInputs& in)
{
    WallDrawing drawing;
    const double height = Read(in.height);
    if (in.envelopeTotalMode) {
        // Only the area is known: the typed height is kept where it gives a
        // finite length, as the builder most likely means it; otherwise a
        // square.
        const double area = Read(in.totalArea);
        if (!IsPositive(area))
            return std::nullopt;
        if (IsPositive(height) && IsPositive(area / height)) {
            drawing.wallHeight = height;
            drawing.wallLength = area / height;
            drawing.legend.emplace_back(kNoteWallRectangle);
        } else {
            drawing.wallHeight = std::sqrt(area);
            drawing.wallLength = drawing.wallHeight;
            drawing.legend.emplace_back(kNoteWallSquare);
        }
        return drawing;
    }
    // The perimeter as the calculation forms it, overflow included.
    double perimeter = kNaN;
    try {
        perimeter = ((Ext(Read(in.width)) + Read(in.length)) * 2).Store();
    } catch (const FloatingPointFault&) {
    }
    if (!IsPositive(perimeter) || !IsPositive(height))
        return std::nullopt;
    drawing.wallLength = perimeter;
    drawing.wallHeight = height;
    return drawing;
}

// One group of gables, windows or doors as it is drawn: how many there are
// and the size of one.
struct Group {
    std::int64_t count = 0; // 0 where none can be drawn
    double width = 0;
    double height = 0;
    bool fromTotal = false;
};

Group ReadGroup(const OpeningInputs& in, ShapeKind kind, const GroupText& text, std::vector<std::string>& legend)
{
    Group group;
    if (in.count <= 0)
        return group;
    if (in.totalChecked) {
        // The calculation takes the typed total whatever the count, but the
        // count still says how many there are: each gets an equal share.
        const double area = Read(in.total) / in.count;
        if (IsPositive(area)) {
            group.fromTotal = true;
            if (kind == ShapeKind::Gable) {
                // A gable of that area with the common 45° slopes: the
                // height is half the base.
                group.height = std::sqrt(area);
                group.width = 2 * group.height;
            } else {
                group.width = std::sqrt(area);
                group.height = group.width;
            }
        }
    } else {
        group.width = Read(in.width);
        group.height = Read(in.height);
    }
    if (!IsPositive(group.width) || !IsPositive(group.height)) {
        legend.emplace_back(text.notDrawn);
        return Group{};
    }
    group.count = in.count;
    if (group.fromTotal)
        legend.emplace_back(text.totalNote);
    return group;
}

std::string PartNote(const char* start, std::int64_t drawn, std::int64_t total)
{
    return start + std::to_string(drawn) + " из " + std::to_string(total);
}

// Left edges of items spread evenly along a wall of the given length.
// Where they fit, the gaps between them are equal, with half a gap at each
// end, as the strip's two ends meet at the same corner. Where they do not,
// their middles are spaced evenly, so that neighbours overlap alike, and an
// item no longer than the wall stays on it.
std::vector<double> SpreadAlong(const std::vector<double>& widths, double length, bool fit)
{
    std::vector<double> left;
    left.reserve(widths.size());
    const double n = static_cast<double>(widths.size());
    if (fit) {
        double sum = 0;
        for (const double w : widths)
            sum += w;
        const double gap = std::max(0.0, (length - sum) / n);
        double x = gap / 2;
        for (const double w : widths) {
            left.push_back(x);
            x += w + gap;
        }
        return left;
    }
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const double w = widths[i];
        const double x = (static_cast<double>(i) + 0.5) * (length / n) - w / 2;
        left.push_back(w <= length ? std::clamp(x, 0.0, length - w) : (length - w) / 2);
    }
    return left;
}

Shape Rectangle(ShapeKind kind, double x, double y, double w, double h)
{
    return Shape{kind, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
}

void AddSizeLabels(std::vector<Label>& labels, const Shape& rectangle)
{
    const Point low = rectangle.points[0];
    const Point high = rectangle.points[2];
    const double midX = low.x + (high.x - low.x) / 2;
    const double midY = low.y + (high.y - low.y) / 2;
    labels.push_back({{midX, high.y}, Dimension(high.x - low.x), LabelOrientation::Horizontal, LabelSide::Above});
    labels.push_back({{high.x, midY}, Dimension(high.y - low.y), LabelOrientation::Vertical, LabelSide::Right});
}

void AddGables(WallDrawing& drawing, const Group& gables, std::vector<Shape>& shapes)
{
    if (gables.count == 0)
        return;
    const double top = drawing.wallHeight;
    if (!std::isfinite(top + gables.height))
        return; // an apex beyond every finite coordinate
    const std::int64_t drawn = std::min(gables.count, kMaxGables);
    if (drawn < gables.count)
        drawing.legend.push_back(PartNote(kGableText.partNote, drawn, gables.count));
    drawing.gablesOverlap = static_cast<double>(gables.count) * gables.width > drawing.wallLength;
    if (drawing.gablesOverlap)
        drawing.legend.emplace_back(kNoteGablesOverlap);

    const std::vector<double> widths(static_cast<std::size_t>(drawn), gables.width);
    const std::vector<double> left = SpreadAlong(widths, drawing.wallLength, !drawing.gablesOverlap);
    for (const double x : left) {
        const double apexX = x + gables.width / 2;
        shapes.push_back(Shape{ShapeKind::Gable, {{x, top}, {x + gables.width, top}, {apexX, top + gables.height}}});
    }
    if (!gables.fromTotal) {
        const Point apex = shapes.front().points[2];
        drawing.labels.push_back({{apex.x, top + gables.height / 2},
                                  Dimension(gables.height),
                                  LabelOrientation::Vertical,
                                  LabelSide::Right});
    }
}

void AddOpenings(WallDrawing& drawing, const Group& windows, const Group& doors, std::vector<Shape>& shapes)
{
    const std::int64_t total = windows.count + doors.count;
    if (total == 0)
        return;
    // A representative share keeps the two groups' proportion, and a group
    // that has items keeps at least one.
    std::int64_t doorsDrawn = doors.count;
    std::int64_t windowsDrawn = windows.count;
    if (total > kMaxOpenings) {
        const double share = std::round(static_cast<double>(kMaxOpenings) * static_cast<double>(doors.count) /
                                        static_cast<double>(total));
        doorsDrawn = doors.count == 0 ? 0
                                      : std::clamp(static_cast<std::int64_t>(share), std::int64_t{1},
                                                   kMaxOpenings - (windows.count > 0 ? 1 : 0));
        windowsDrawn = std::min(windows.count, kMaxOpenings - doorsDrawn);
        drawing.legend.push_back(PartNote(kWindowText.partNote, doorsDrawn + windowsDrawn, total));
    }

    const double wallHeight = drawing.wallHeight;
    const bool widthsFit =
        static_cast<double>(windows.count) * windows.width + static_cast<double>(doors.count) * doors.width <=
        drawing.wallLength;
    const bool heightsFit =
        (windows.count == 0 || windows.height <= wallHeight) && (doors.count == 0 || doors.height <= wallHeight);
    drawing.openingsOverlap = !widthsFit || !heightsFit;
    if (drawing.openingsOverlap)
        drawing.legend.emplace_back(kNoteOpeningsOverlap);

    // The doors spread among the windows: before the i-th of n openings
    // stand round(i * doors / n) doors, counted from the middle of a slot.
    const std::int64_t n = doorsDrawn + windowsDrawn;
    const auto doorsBefore = [&](std::int64_t i) { return (2 * i * doorsDrawn + n) / (2 * n); };
    std::vector<bool> isDoor;
    std::vector<double> widths;
    for (std::int64_t i = 0; i < n; ++i) {
        isDoor.push_back(doorsBefore(i + 1) > doorsBefore(i));
        widths.push_back(isDoor.back() ? doors.width : windows.width);
    }
    const std::vector<double> left = SpreadAlong(widths, drawing.wallLength, widthsFit);

    const std::size_t first = shapes.size();
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (isDoor[i]) {
            shapes.push_back(Rectangle(ShapeKind::Door, left[i], 0, doors.width, doors.height));
        } else {
            // A window too high for the wall stands on the ground, where it
            // shows how far it overreaches.
            const double sill = windows.height <= wallHeight ? std::min(kWindowSill, wallHeight - windows.height) : 0;
            shapes.push_back(Rectangle(ShapeKind::Window, left[i], sill, windows.width, windows.height));
        }
    }
    // The typed sizes of one window and one door.
    for (const ShapeKind kind : {ShapeKind::Window, ShapeKind::Door}) {
        const Group& group = kind == ShapeKind::Window ? windows : doors;
        const auto found = std::find_if(shapes.begin() + static_cast<std::ptrdiff_t>(first), shapes.end(),
                                        [&](const Shape& s) { return s.kind == kind; });
        if (found != shapes.end() && !group.fromTotal)
            AddSizeLabels(drawing.labels, *found);
    }
}

Box BoundsOf(const std::vector<Shape>& shapes)
{
    Box box{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
            std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const Shape& shape : shapes) {
        for (const Point& p : shape.points) {
            box.left = std::min(box.left, p.x);
            box.bottom = std::min(box.bottom, p.y);
            box.right = std::max(box.right, p.x);
            box.top = std::max(box.top, p.y);
        }
    }
    return box;
}

// Lines at the top of every course, (block height + joint) apart, as the
// calculation counts its courses: the corner height over that step. The
// mesh lies on every (mesh index + 1)-th of them, the same step by which
// the calculation divides its mesh length; only the joints inside the wall
// are drawn.
void AddCourses(WallDrawing& drawing, const CalcInputs& in, double extent, std::vector<Shape>& shapes)
{
    if (in.envelopeTotalMode) {
        // The calculation's corner height is 0 there, and so its courses.
        drawing.legend.emplace_back(kNoteCoursesIgnored);
        return;
    }
    double step = kNaN;
    try {
        step = (Ext(ReadMillimetres(in.blockHeight)) + ReadMillimetres(in.jointThickness)).Store();
    } catch (const FloatingPointFault&) {
    }
    if (!IsPositive(step)) {
        drawing.legend.emplace_back(kNoteNoCourseStep);
        return;
    }
    if (!(step >= extent / kMaxCourseLines)) {
        drawing.legend.emplace_back(kNoteCoursesDense);
        return;
    }
    const std::int64_t meshStep = static_cast<std::int64_t>(in.meshIndex) + 1;
    const double below = drawing.wallHeight * (1 - kTopEdgeTolerance);
    bool anyMesh = false;
    // The bound on k only backs up the spacing check above.
    for (std::int64_t k = 1; k <= static_cast<std::int64_t>(kMaxCourseLines); ++k) {
        const double y = static_cast<double>(k) * step;
        if (!(y < below))
            break;
        const bool mesh = meshStep > 0 && k % meshStep == 0;
        anyMesh = anyMesh || mesh;
        shapes.push_back(Shape{mesh ? ShapeKind::MeshCourse : ShapeKind::Course, {{0, y}, {drawing.wallLength, y}}});
    }
    if (anyMesh)
        drawing.legend.emplace_back(kNoteMesh);
}

} // namespace

std::optional<WallDrawing> MakeWallDrawing(const CalcInputs& inputs)
{
    const X87ControlScope x87;
    std::optional<WallDrawing> result = ReadWall(inputs);
    if (!result)
        return std::nullopt;
    WallDrawing& drawing = *result;
    const double length = drawing.wallLength;
    const double height = drawing.wallHeight;
    const Shape wall = Rectangle(ShapeKind::Wall, 0, 0, length, height);

    // The calculation leaves the gables out when the total area is typed.
    std::vector<Shape> gables;
    if (inputs.envelopeTotalMode) {
        if (inputs.gables.count > 0)
            drawing.legend.emplace_back(kNoteGablesIgnored);
    } else {
        AddGables(drawing, ReadGroup(inputs.gables, ShapeKind::Gable, kGableText, drawing.legend), gables);
    }
    const Group windows = ReadGroup(inputs.windows, ShapeKind::Window, kWindowText, drawing.legend);
    const Group doors = ReadGroup(inputs.doors, ShapeKind::Door, kDoorText, drawing.legend);
    std::vector<Shape> openings;
    AddOpenings(drawing, windows, doors, openings);

    std::vector<Shape>& shapes = drawing.shapes;
    shapes.push_back(wall);
    shapes.insert(shapes.end(), gables.begin(), gables.end());
    shapes.insert(shapes.end(), openings.begin(), openings.end());
    const Box outline = BoundsOf(shapes);
    std::vector<Shape> courses;
    AddCourses(drawing, inputs, std::max(outline.right - outline.left, outline.top - outline.bottom), courses);
    // Courses under the gables and openings, which cover them.
    shapes.insert(shapes.begin() + 1, courses.begin(), courses.end());
    drawing.bounds = outline;

    // The wall's own sizes where they were typed.
    if (!inputs.envelopeTotalMode) {
        drawing.labels.insert(
            drawing.labels.begin(),
            {Label{{length / 2, 0}, Dimension(length), LabelOrientation::Horizontal, LabelSide::Below},
             Label{{0, height / 2}, Dimension(height), LabelOrientation::Vertical, LabelSide::Left}});
    }
    if (!drawing.labels.empty())
        drawing.legend.emplace_back(kNoteUnits);
    return result;
}

TESSARIN_BACKEND_END
} // namespace tessarin
