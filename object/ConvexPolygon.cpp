/*
 * Decides whether segments, rectangles and convex polygons touch, all from the sign of one cross
 * product, Orient. The polygon test goes from cheap to costly: bounding boxes, then points of one
 * inside the other, then pairs of edges. A rectangle is tested against a polygon by making it a
 * polygon of five points. Nothing is stored between calls.
 */
#include "object/ConvexPolygon.hpp"

namespace {

bool HasEdges(const ConvexPolygon* polygon) {
    // BoundingBox and Edge read points without checks of their own, so this must pass before
    // either is called.
    return polygon != nullptr && polygon->points != nullptr && polygon->count >= 2;
}

struct Box {
    float minX, minY, maxX, maxY;
};

// Over every point but the closing one, which repeats the first.
Box BoundingBox(const ConvexPolygon& polygon) {
    const Point* p = polygon.points;
    Box box{p[0].x, p[0].y, p[0].x, p[0].y};
    for (std::int32_t i = 1; i < polygon.count - 1; ++i) {
        if (p[i].x < box.minX) box.minX = p[i].x;
        if (p[i].x > box.maxX) box.maxX = p[i].x;
        if (p[i].y < box.minY) box.minY = p[i].y;
        if (p[i].y > box.maxY) box.maxY = p[i].y;
    }
    return box;
}

Segment Edge(const ConvexPolygon& polygon, std::int32_t i) {
    const Point a = polygon.points[i];
    const Point b = polygon.points[i + 1];
    return Segment{a.x, a.y, b.x, b.y};
}

}  // namespace

// For A (0, 0) and B (10, 0), the point (5, 3) gives 5 * 3 - 3 * -5 = 30 and (5, -3) gives -30:
// positive is below an edge that runs right.
float Orient(Point p, Point a, Point b) {
    const float dx0 = p.x - a.x;
    const float dy1 = p.y - b.y;
    const float dy0 = p.y - a.y;
    const float dx1 = p.x - b.x;
    const float left = dx0 * dy1;
    const float right = dy0 * dx1;
    return left - right;
}

bool SegmentsIntersect(const Segment& a, const Segment& b) {
    const Point aStart{a.x0, a.y0};
    const Point aEnd{a.x1, a.y1};
    const Point bStart{b.x0, b.y0};
    const Point bEnd{b.x1, b.y1};
    const float d0 = Orient(bStart, aStart, aEnd);
    const float d1 = Orient(bEnd, aStart, aEnd);
    const float e0 = Orient(aStart, bStart, bEnd);
    const float e1 = Orient(aEnd, bStart, bEnd);
    // A product of 0 or less means the two ends lie on different sides of the other line, or one
    // lies on it. Both products are needed: a segment may cross the other's line beyond its ends.
    const float d = d0 * d1;
    const float e = e0 * e1;
    return d <= 0.0f && e <= 0.0f;
}

bool PointInConvexPolygon(Point point, const ConvexPolygon* polygon) {
    if (!HasEdges(polygon)) {
        return false;
    }
    const std::int32_t edges = polygon->count - 1;
    std::int32_t negative = 0;
    for (std::int32_t i = 0; i < edges; ++i) {
        const float c = Orient(point, polygon->points[i], polygon->points[i + 1]);
        if (c < 0.0f) {
            ++negative;
        }
    }
    // A point on an edge gives 0 and is not counted as negative, which is what makes the result
    // there depend on the winding.
    return negative == 0 || negative == edges;
}

bool RectHitsSegment(const Rectangle& rect, const Segment& segment) {
    const Segment edges[4] = {
        {rect.left, rect.top, rect.right, rect.top},
        {rect.right, rect.top, rect.right, rect.bottom},
        {rect.right, rect.bottom, rect.left, rect.bottom},
        {rect.left, rect.bottom, rect.left, rect.top},
    };
    for (const Segment& edge : edges) {
        if (SegmentsIntersect(edge, segment)) {
            return true;
        }
    }
    return false;
}

bool PolygonsIntersect(const ConvexPolygon* a, const ConvexPolygon* b) {
    if (!HasEdges(a) || !HasEdges(b)) {
        return false;
    }
    const Box boxA = BoundingBox(*a);
    const Box boxB = BoundingBox(*b);
    // Boxes that only touch go on to the finer tests.
    if (boxA.minX > boxB.maxX || boxA.maxX < boxB.minX || boxA.minY > boxB.maxY || boxA.maxY < boxB.minY) {
        return false;
    }
    // Points are tried both ways because either polygon may lie wholly inside the other, where no
    // edges cross. The closing point is left out as a repeat.
    for (std::int32_t i = 0; i < a->count - 1; ++i) {
        if (PointInConvexPolygon(a->points[i], b)) {
            return true;
        }
    }
    for (std::int32_t j = 0; j < b->count - 1; ++j) {
        if (PointInConvexPolygon(b->points[j], a)) {
            return true;
        }
    }
    // Catches shapes that cross like a plus sign, with no point of either inside the other.
    for (std::int32_t i = 0; i < a->count - 1; ++i) {
        const Segment edgeA = Edge(*a, i);
        for (std::int32_t j = 0; j < b->count - 1; ++j) {
            if (SegmentsIntersect(edgeA, Edge(*b, j))) {
                return true;
            }
        }
    }
    return false;
}

bool RectHitsPolygon(const Rectangle& rect, const ConvexPolygon* polygon) {
    // Clockwise on the screen, so a point exactly on the rectangle's border counts as inside. The
    // array is borrowed by rectPolygon and must live until the call returns.
    const Point corners[5] = {
        {rect.left, rect.top},
        {rect.right, rect.top},
        {rect.right, rect.bottom},
        {rect.left, rect.bottom},
        {rect.left, rect.top},
    };
    const ConvexPolygon rectPolygon{5, corners};
    return PolygonsIntersect(polygon, &rectPolygon);
}
