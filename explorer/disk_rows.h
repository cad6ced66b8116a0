// The midpoint disk, as octant points and as whole rows.
//
// fill_disk covers the disk of radius R around a pixel with the midpoint
// (Bresenham) circle: for each point (x, y) of one octant, the rows +-y get
// the span of half-width x and the rows +-x the span of half-width y, all
// centred on the pixel's column.  The spans overlap, and their union is one
// centred span per row; for_each_disk_row gives that row decomposition, so a
// disk can be marked and drawn with 2R + 1 spans instead of four for each
// of its octant points.  Radii and offsets are in pixels.
#ifndef PLEXAS_EXPLORER_DISK_ROWS_H
#define PLEXAS_EXPLORER_DISK_ROWS_H

// Calls point(x, y) for the octant points of the circle of radius `radius`
// (>= 0), from (0, radius) with x increasing, y non-increasing and x <= y.
template <class Point>
void for_each_octant_point(int radius, Point &&point) {
    // d leaves 32 bits only for radii near 2^30; kept in 64 bits anyway.
    long x = 0, y = radius, d = 3 - 2L * radius;
    while (x < y) {
        point(static_cast<int>(x), static_cast<int>(y));
        if (d < 0) {
            d += 4 * x + 6;
        } else {
            d += 4 * (x - y) + 10;
            --y;
        }
        ++x;
    }
    if (x == y) point(static_cast<int>(x), static_cast<int>(y));
}

// The last octant point of the circle of radius `radius` (>= 0): the one
// whose spans fill_disk draws last.
struct octant_end {
    int x;
    int y;
};

// Calls row(dy, half) exactly once for every row offset dy in 0..radius
// (radius >= 0): rows +dy and -dy of the disk are the columns -half..half
// around its centre, the union of the spans the octant points give them.
// Returns the last octant point.
//
// Why each row comes once with its widest span: a row dy = x gets half-width
// y from its one point, and any span it gets as a row dy = y' (at a point
// (x', y') with y' = x) is narrower, x' <= y' = x <= y.  A row dy = y gets
// half-width x from each point with that y, widest at the last of them, so it
// is complete when y steps down; every y stepped down from lies above the
// last point's x, so it is never also a row dy = x.
template <class Row>
octant_end for_each_disk_row(int radius, Row &&row) {
    octant_end last = {0, radius};
    for_each_octant_point(radius, [&](int x, int y) {
        row(x, y);
        if (y != last.y) row(last.y, last.x);
        last = {x, y};
    });
    if (last.y != last.x) row(last.y, last.x);
    return last;
}

#endif
