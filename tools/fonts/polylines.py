"""Polyline geometry for the glyph treatments."""

import math
from itertools import pairwise

_GRID = 0.25  # sampling distance of an outline


def _distance_to_segment(point, start, end):
    dx, dy = end[0] - start[0], end[1] - start[1]
    along = ((point[0] - start[0]) * dx + (point[1] - start[1]) * dy) / (dx * dx + dy * dy or 1)
    along = min(max(along, 0), 1)
    return math.dist(point, (start[0] + along * dx, start[1] + along * dy))


def _between(start, end, fraction):
    return (start[0] + (end[0] - start[0]) * fraction, start[1] + (end[1] - start[1]) * fraction)


def simplified(line, tolerance):
    """The line without the points that lie within the tolerance of what remains (Douglas-Peucker)."""
    if len(line) < 3:
        return line
    distance, index = max((_distance_to_segment(line[i], line[0], line[-1]), i) for i in range(1, len(line) - 1))
    if distance <= tolerance:
        return [line[0], line[-1]]
    return simplified(line[: index + 1], tolerance)[:-1] + simplified(line[index:], tolerance)


def subdivided(line, longest):
    """The same line with no segment longer than `longest`."""
    result = [line[0]]
    for start, end in pairwise(line):
        steps = max(math.ceil(math.dist(start, end) / longest), 1)
        result += [_between(start, end, step / steps) for step in range(1, steps + 1)]
    return result


def _distance_field(lines, reach):
    """Distance to the nearest line at every grid node within `reach` of one."""
    field = {}
    for start, end in (segment for line in lines for segment in pairwise(line)):
        columns, rows = (
            range(math.floor((min(ends) - reach) / _GRID), math.ceil((max(ends) + reach) / _GRID) + 1)
            for ends in zip(start, end)
        )
        for node in ((column, row) for column in columns for row in rows):
            distance = _distance_to_segment((node[0] * _GRID, node[1] * _GRID), start, end)
            field[node] = min(distance, field.get(node, math.inf))
    return field


def _contour_links(field, radius):
    """Marching squares: maps each crossed grid edge (inner node, outer node) to the next one on its contour."""
    links = {}
    for column, row in field:
        corners = [(column, row), (column + 1, row), (column + 1, row + 1), (column, row + 1)]
        inside = [field.get(corner, math.inf) < radius for corner in corners]
        for leaving in (i for i in range(4) if inside[i] and not inside[(i + 1) % 4]):
            entering = next(i % 4 for i in range(leaving + 2, leaving + 5) if inside[i % 4])
            links[corners[leaving], corners[(leaving + 1) % 4]] = (corners[entering], corners[entering - 1])
    return links


def outlines(lines, radius):
    """The closed contours of everything within `radius` of the lines."""
    field = _distance_field(lines, radius + 2 * _GRID)
    links = _contour_links(field, radius)
    contours = []
    while links:
        edge, contour = min(links), []
        while edge in links:
            inner, outer = edge
            x, y = _between(inner, outer, (radius - field[inner]) / (field[outer] - field[inner]))
            contour.append((x * _GRID, y * _GRID))
            edge = links.pop(edge)
        contours.append(contour + contour[:1])
    return contours
