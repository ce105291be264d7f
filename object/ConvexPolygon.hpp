#pragma once
#include <cstdint>

// Contact tests for the shapes a rectangle does not fit: the sword's blade, the final boss's
// swords. All arithmetic is in single precision; screen pixels, y grows downward.

struct Point {
    float x;
    float y;
};

struct Segment {
    float x0, y0;  // start
    float x1, y1;  // end
};

struct Rectangle {
    float left, top, right, bottom;  // left <= right, top <= bottom
};

// A closed convex polygon over points it does not own: the last point repeats the first, so it
// has count - 1 edges, edge i running from point i to point i + 1. The points may run either way
// round; only points exactly on an edge depend on the winding (see PointInConvexPolygon).
// A polygon of fewer than two points has no edges and touches nothing.
struct ConvexPolygon {
    std::int32_t count = 0;
    const Point* points = nullptr;
};

// (A - P) x (B - P): zero when P lies on the line through A and B, one sign on each side.
float Orient(Point p, Point a, Point b);

// True when the segments touch or cross. Two segments on one line always count, even when they
// lie apart on it.
bool SegmentsIntersect(const Segment& a, const Segment& b);

// True when no edge, or every edge, has the point strictly on its negative side. A point on an
// edge is inside when the polygon runs clockwise on the screen and outside the other way round.
bool PointInConvexPolygon(Point point, const ConvexPolygon* polygon);

// True when the segment touches or crosses one of the rectangle's edges; a segment wholly inside
// does not hit it.
bool RectHitsSegment(const Rectangle& rect, const Segment& segment);

// True when the polygons overlap: boxes first, then a point of either inside the other, then
// any pair of edges.
bool PolygonsIntersect(const ConvexPolygon* a, const ConvexPolygon* b);

bool RectHitsPolygon(const Rectangle& rect, const ConvexPolygon* polygon);
