/*
 * Runs the intersection functions for points, segments, rectangles and convex polygons over one
 * table of shape pairs. Each case runs four times, with either, both or neither of the shapes
 * reversed, because the winding of an outline may change the answer only where the table says so.
 * Hits chooses the function from the kinds of the two shapes, so their order within a case
 * matters. A second test covers polygons that have no edge and a null polygon.
 */
#include "object/ConvexPolygon.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

namespace {

using Points = std::vector<Point>;  // a closed outline: the last point repeats the first
using Shape = std::variant<Point, Segment, Rectangle, Points>;

// Needs at least one point, since front() of an empty vector is undefined. A triangle comes back
// as four points, a box as five.
Points Closed(Points outline) {
    outline.push_back(outline.front());
    return outline;
}

// Clockwise on the screen (y grows downward).
Points Box(float left, float top, float right, float bottom) {
    return Closed({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

// Passes the address of the vector's own storage, so the vector must stay alive and unchanged
// while the polygon is in use. The count includes the repeated last point: 5 for a box.
ConvexPolygon Of(const Points& points) {
    return ConvexPolygon{static_cast<std::int32_t>(points.size()), points.data()};
}

// Points and rectangles come back as they were, so their reversed runs repeat the plain ones. A
// closed outline stays closed, as its two ends are equal.
Shape Reversed(Shape shape) {
    if (auto* points = std::get_if<Points>(&shape)) std::reverse(points->begin(), points->end());
    if (auto* s = std::get_if<Segment>(&shape)) *s = Segment{s->x1, s->y1, s->x0, s->y0};
    return shape;
}

// Runs the test that the pair of shapes names. Segment pairs and polygon pairs are also run with
// the arguments swapped, which must not change the answer.
bool Hits(const Shape& a, const Shape& b) {
    if (std::holds_alternative<Segment>(a) && std::holds_alternative<Segment>(b)) {
        const bool hit = SegmentsIntersect(std::get<Segment>(a), std::get<Segment>(b));
        EXPECT_EQ(SegmentsIntersect(std::get<Segment>(b), std::get<Segment>(a)), hit) << "swapped";
        return hit;
    }
    // From here the order counts: a point or a rectangle must come first. A pair that fits no
    // branch ends in std::get, which throws std::bad_variant_access.
    if (std::holds_alternative<Point>(a)) {
        const ConvexPolygon polygon = Of(std::get<Points>(b));
        return PointInConvexPolygon(std::get<Point>(a), &polygon);
    }
    if (std::holds_alternative<Rectangle>(a) && std::holds_alternative<Segment>(b)) {
        return RectHitsSegment(std::get<Rectangle>(a), std::get<Segment>(b));
    }
    if (std::holds_alternative<Rectangle>(a)) {
        const ConvexPolygon polygon = Of(std::get<Points>(b));
        return RectHitsPolygon(std::get<Rectangle>(a), &polygon);
    }
    const ConvexPolygon pa = Of(std::get<Points>(a));
    const ConvexPolygon pb = Of(std::get<Points>(b));
    const bool hit = PolygonsIntersect(&pa, &pb);
    EXPECT_EQ(PolygonsIntersect(&pb, &pa), hit) << "swapped";
    return hit;
}

struct Case {
    const char* what;
    Shape a, b;
    bool hit;  // with the shapes as given
    std::optional<bool> hitReversed = std::nullopt;  // when reversing the polygon changes the answer
};

TEST(Collision, EveryTestInEitherWinding) {
    const Points square = Box(0, 0, 10, 10);
    // The short sides step by (-4, 8), at right angles to the long (60, 30): about 67 long and 9
    // wide. Its bounding box, -4 to 60 by 0 to 38, is mostly empty, which lets the table tell the
    // blade from its box.
    const Points blade = Closed({{0, 0}, {60, 30}, {56, 38}, {-4, 8}});  // a thin slanted blade
    // Some answers are rules that callers must know. Segments on one line count as meeting even
    // when they lie apart, and so does a segment on the line of a rectangle's edge, while polygon
    // pairs with edges on a shared line do not. A segment wholly inside a rectangle is no hit, but
    // a polygon inside one is.
    const Case cases[] = {
        // segment against segment
        {"segments sharing an end", Segment{0, 0, 10, 0}, Segment{10, 0, 10, 10}, true},
        {"segments crossing", Segment{0, 0, 10, 0}, Segment{5, -5, 5, 5}, true},
        {"an end on the other segment's middle", Segment{0, 0, 10, 0}, Segment{5, 0, 5, 5}, true},
        {"a segment short of the other's line", Segment{0, 0, 10, 0}, Segment{5, 1, 5, 5}, false},
        {"parallel segments apart", Segment{0, 0, 10, 0}, Segment{0, 1, 10, 1}, false},
        {"segments on one line, apart", Segment{0, 0, 10, 0}, Segment{20, 0, 30, 0}, true},
        // point in polygon: a point on the boundary is inside only for the clockwise winding
        {"point inside", Point{5, 5}, square, true},
        {"point outside", Point{11, 5}, square, false},
        {"point just below", Point{5, 10.5f}, square, false},
        {"point on an edge", Point{0, 5}, square, true, false},
        {"point on a vertex", Point{0, 0}, square, true, false},
        {"point on an edge's line beyond the polygon", Point{0, 20}, square, false},
        // rectangle against segment
        {"segment wholly inside the rectangle", Rectangle{0, 0, 10, 10}, Segment{2, 2, 8, 8}, false},
        {"segment entering through the left edge", Rectangle{0, 0, 10, 10}, Segment{-5, 5, 5, 5}, true},
        {"segment passing right through", Rectangle{0, 0, 10, 10}, Segment{-20, 3, 30, 7}, true},
        {"segment touching a corner", Rectangle{0, 0, 10, 10}, Segment{10, 10, 20, 20}, true},
        {"segment clear of the rectangle", Rectangle{0, 0, 10, 10}, Segment{20, 20, 30, 35}, false},
        {"segment on the top edge's line, far away", Rectangle{0, 0, 10, 10}, Segment{20, 0, 30, 0}, true},
        {"long sword passing below", Rectangle{0, 0, 10, 10}, Segment{-80, 20, 80, 20}, false},
        // polygon against polygon
        {"polygon inside polygon", Box(0, 0, 100, 100), Box(40, 40, 60, 60), true},
        {"a cross: edges meet, no corner inside", Box(0, 40, 100, 60), Box(40, 0, 60, 100), true},
        {"boxes touch along a line where the edges meet", square, Box(10, 0, 20, 10), true},
        {"boxes 0.5 apart, though two edges share a line", square, Box(10.5f, 0, 20.5f, 10), false},
        {"triangles apart inside their common box", Closed({{0, 0}, {10, 0}, {0, 10}}),
         Closed({{10, 10}, {10, 6}, {6, 10}}), false},
        {"a triangle's corner in a square", Closed({{5, 5}, {20, 8}, {8, 20}}), square, true},
        // rectangle against polygon
        {"polygon wholly inside the rectangle", Rectangle{0, 0, 100, 100}, Box(40, 40, 60, 60), true},
        {"rectangle wholly inside the polygon", Rectangle{40, 40, 60, 60}, Box(0, 0, 100, 100), true},
        {"the blade through a rectangle", Rectangle{20, 5, 40, 25}, blade, true},
        {"the blade's tip in a rectangle", Rectangle{55, 25, 70, 45}, blade, true},
        {"a rectangle beside the blade, inside its box", Rectangle{40, 0, 60, 10}, blade, false},
        {"a rectangle sharing an edge", Rectangle{10, 0, 20, 10}, square, true},
        {"far apart", Rectangle{200, 200, 210, 210}, blade, false},
    };
    for (const Case& c : cases) {
        for (bool reverseA : {false, true}) {
            for (bool reverseB : {false, true}) {
                // The trace also labels failures raised inside Hits, such as a different answer
                // with the arguments swapped.
                SCOPED_TRACE(testing::Message() << c.what << (reverseA ? ", first reversed" : "")
                                                << (reverseB ? ", second reversed" : ""));
                const Shape a = reverseA ? Reversed(c.a) : c.a;
                const Shape b = reverseB ? Reversed(c.b) : c.b;
                // Only reverseB is asked, because the cases with an answer of their own for the
                // reversed winding hold the polygon in b. The optional is tested for being set,
                // not for its value: the point (0, 5) on the square's edge expects true, then a
                // stored false once the square is reversed.
                const bool expected = (c.hitReversed && reverseB) ? *c.hitReversed : c.hit;
                EXPECT_EQ(Hits(a, b), expected);
            }
        }
    }
}

TEST(Collision, PolygonWithoutEdgesTouchesNothing) {
    // Left unclosed on purpose: Closed would add a second point and with it an edge of no length.
    // One point makes no edge, so nothing may hit it, not even the same point or a box around it.
    const Points single = {{5, 5}};
    const ConvexPolygon point = Of(single);
    const ConvexPolygon empty{};
    const Points square = Box(0, 0, 10, 10);
    const ConvexPolygon box = Of(square);
    EXPECT_FALSE(PointInConvexPolygon({5, 5}, &point));
    EXPECT_FALSE(PolygonsIntersect(&point, &box));
    EXPECT_FALSE(PolygonsIntersect(&box, &empty));
    EXPECT_FALSE(RectHitsPolygon({0, 0, 10, 10}, nullptr));
}

}  // namespace
