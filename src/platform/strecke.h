// Cutting a straight segment to a box, for the canvases that must not walk far beyond their
// image when a line reaches out to coordinates a file or a drag may give.
#pragma once

namespace dachvis {

struct Kasten
{
    double links, oben, rechts, unten;
};

// Cuts the segment from (x0, y0) to (x1, y1) to the box (Liang-Barsky); false when nothing of
// it lies inside. The ends that lie inside stay exactly as they are; an end that is cut lies
// exactly on the side of the box that cut it.
bool StreckeAbschneiden(double& x0, double& y0, double& x1, double& y1, const Kasten& k);

} // namespace dachvis
