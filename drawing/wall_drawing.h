#pragma once
// A drawing of the outer walls, made from the calculator's inputs alone and
// described without any painting library: the PDF sheet paints it with
// QPainter and the web page writes it as SVG, both from this one
// description.
//
// Everything is in metres, y up from the ground, x along the walls unrolled
// into one strip that starts at a corner.

#include <optional>
#include <string>
#include <vector>

#include "calculation.h"

namespace tessarin {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

enum class ShapeKind { Wall, Gable, Window, Door, Course, MeshCourse };

struct Shape {
    ShapeKind kind = ShapeKind::Wall;
    // A closed polygon, counter-clockwise, for Wall, Gable, Window and Door;
    // the two ends of a horizontal line for Course and MeshCourse.
    std::vector<Point> points;
};

// Vertical text reads from the bottom up, as on a drawing's left edge.
enum class LabelOrientation { Horizontal, Vertical };

// Where the text goes from its anchor, which lies on the middle of the edge
// it measures; the painter keeps a gap that suits its own scale.
enum class LabelSide { Below, Above, Left, Right };

struct Label {
    Point anchor;
    std::string text;
    LabelOrientation orientation = LabelOrientation::Horizontal;
    LabelSide side = LabelSide::Below;
};

struct Box {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

struct WallDrawing {
    double wallLength = 0; // the unrolled walls along x, from 0
    double wallHeight = 0; // from the ground, 0
    Box bounds;            // holds every shape
    // In painting order: the wall, the courses, the gables, the openings.
    std::vector<Shape> shapes;
    std::vector<Label> labels;
    // Short Russian notes on what the drawing shows differently from the
    // house as typed, and how to read it.
    std::vector<std::string> legend;
    // The windows and doors do not fit into the wall and are drawn over
    // each other (or over its top edge).
    bool openingsOverlap = false;
    // The gables' bases, added up, are longer than the wall.
    bool gablesOverlap = false;
};

// Declared where the extended type's backend puts it: the inputs are read
// with the backend's own ParseNumber, as the calculation reads them.
TESSARIN_BACKEND_BEGIN

// The drawing of the walls, or none where the inputs give no wall of
// positive, finite size. Never faults: a field the calculation would stop
// on only leaves out what it sizes. Bounded in time and size whatever the
// inputs.
std::optional<WallDrawing> MakeWallDrawing(const CalcInputs& inputs);

TESSARIN_BACKEND_END

} // namespace tessarin
