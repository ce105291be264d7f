#include "object/ConvexPolygon.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Points = std::vector<Point>;

// Closes the outline: the last point repeats the first.
Points Closed(Points outline) {
    outline.push_back(outline.front());
    return outline;
}

Points Reversed(Points closed) {
    std::reverse(closed.begin(), closed.end());
    return closed;
}

ConvexPolygon Of(const Points& points) {
    return ConvexPolygon{static_cast<std::int32_t>(points.size()), points.data()};
}

Points Box(float left, float top, float right, float bottom) {
    // Clockwise on the screen (y grows downward).
    return Closed({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

TEST(Collision, SegmentsTouchOrCross) {
    struct Case {
        const char* what;
        Segment a, b;
        bool hit;
    };
    const Case cases[] = {
        {"a shared end", {0, 0, 10, 0}, {10, 0, 10, 10}, true},
        {"crossing", {0, 0, 10, 0}, {5, -5, 5, 5}, true},
        {"an end on the other's middle", {0, 0, 10, 0}, {5, 0, 5, 5}, true},
        {"short of the line", {0, 0, 10, 0}, {5, 1, 5, 5}, false},
        {"parallel, apart", {0, 0, 10, 0}, {0, 1, 10, 1}, false},
        {"one line, apart", {0, 0, 10, 0}, {20, 0, 30, 0}, true},
        {"diagonals of a square", {0, 0, 10, 10}, {10, 0, 0, 10}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SegmentsIntersect(c.a, c.b), c.hit) << c.what;
        EXPECT_EQ(SegmentsIntersect(c.b, c.a), c.hit) << c.what << " (swapped)";
    }
}

TEST(Collision, PointInPolygonKeepsTheBoundaryRuleOfEachWinding) {
    const Points clockwise = Box(0, 0, 10, 10);
    const Points counterClockwise = Reversed(clockwise);
    struct Case {
        const char* what;
        Point p;
        bool inClockwise, inCounterClockwise;
    };
    const Case cases[] = {
        {"inside", {5, 5}, true, true},
        {"outside", {11, 5}, false, false},
        {"outside, below", {5, 10.5f}, false, false},
        {"on an edge", {0, 5}, true, false},
        {"on a vertex", {0, 0}, true, false},
        {"on the line of an edge, beyond the polygon", {0, 20}, false, false},
    };
    const ConvexPolygon cw = Of(clockwise);
    const ConvexPolygon ccw = Of(counterClockwise);
    for (const Case& c : cases) {
        EXPECT_EQ(PointInConvexPolygon(c.p, &cw), c.inClockwise) << c.what << " (clockwise)";
        EXPECT_EQ(PointInConvexPolygon(c.p, &ccw), c.inCounterClockwise) << c.what << " (counter-clockwise)";
    }
}

TEST(Collision, RectangleAgainstSegment) {
    const Rectangle rect{0, 0, 10, 10};
    struct Case {
        const char* what;
        Segment s;
        bool hit;
    };
    const Case cases[] = {
        {"wholly inside", {2, 2, 8, 8}, false},
        {"entering through the left edge", {-5, 5, 5, 5}, true},
        {"passing right through", {-20, 3, 30, 7}, true},
        {"touching a corner", {10, 10, 20, 20}, true},
        {"outside", {20, 20, 30, 35}, false},
        {"on the top edge's line, far away", {20, 0, 30, 0}, true},
        {"a long sword passing below", {-80, 20, 80, 20}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectHitsSegment(rect, c.s), c.hit) << c.what;
    }
}

TEST(Collision, PolygonsOverlapInEitherWinding) {
    struct Case {
        const char* what;
        Points a, b;
        bool hit;
    };
    const Case cases[] = {
        {"one inside the other", Box(0, 0, 100, 100), Box(40, 40, 60, 60), true},
        {"a cross: edges meet, no corner inside", Box(0, 40, 100, 60), Box(40, 0, 60, 100), true},
        {"boxes touch along a line where the edges meet", Box(0, 0, 10, 10), Box(10, 0, 20, 10), true},
        {"boxes 0.5 apart, though two edges share a line", Box(0, 0, 10, 10), Box(10.5f, 0, 20.5f, 10), false},
        {"a triangle clear of a square inside their common box",
         Closed({{0, 0}, {10, 0}, {0, 10}}), Closed({{10, 10}, {10, 6}, {6, 10}}), false},
        {"a triangle's corner in a square", Closed({{5, 5}, {20, 8}, {8, 20}}), Box(0, 0, 10, 10), true},
    };
    for (const Case& c : cases) {
        for (bool reverseA : {false, true}) {
            for (bool reverseB : {false, true}) {
                const Points a = reverseA ? Reversed(c.a) : c.a;
                const Points b = reverseB ? Reversed(c.b) : c.b;
                const ConvexPolygon pa = Of(a);
                const ConvexPolygon pb = Of(b);
                EXPECT_EQ(PolygonsIntersect(&pa, &pb), c.hit) << c.what << " reversed " << reverseA << reverseB;
                EXPECT_EQ(PolygonsIntersect(&pb, &pa), c.hit) << c.what << " swapped " << reverseA << reverseB;
            }
        }
    }
}

TEST(Collision, RectangleAgainstPolygon) {
    // A blade: a thin slanted quadrilateral.
    const Points blade = Closed({{0, 0}, {60, 30}, {56, 38}, {-4, 8}});
    struct Case {
        const char* what;
        Rectangle rect;
        Points polygon;
        bool hit;
    };
    const Case cases[] = {
        {"polygon wholly inside", {0, 0, 100, 100}, Box(40, 40, 60, 60), true},
        {"rectangle wholly inside", {40, 40, 60, 60}, Box(0, 0, 100, 100), true},
        {"the blade through a rectangle", {20, 5, 40, 25}, blade, true},
        {"the blade's tip in a rectangle", {55, 25, 70, 45}, blade, true},
        {"a rectangle beside the blade, inside its box", {40, 0, 60, 10}, blade, false},
        {"far apart", {200, 200, 210, 210}, blade, false},
        {"sharing an edge", {10, 0, 20, 10}, Box(0, 0, 10, 10), true},
    };
    for (const Case& c : cases) {
        for (bool reverse : {false, true}) {
            const Points points = reverse ? Reversed(c.polygon) : c.polygon;
            const ConvexPolygon polygon = Of(points);
            EXPECT_EQ(RectHitsPolygon(c.rect, &polygon), c.hit) << c.what << (reverse ? " (reversed)" : "");
        }
    }
}

TEST(Collision, PolygonWithoutEdgesTouchesNothing) {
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
