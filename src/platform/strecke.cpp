#include "platform/strecke.h"

#include <algorithm>

namespace dachvis {

bool StreckeAbschneiden(double& x0, double& y0, double& x1, double& y1, const Kasten& k)
{
    double t0 = 0.0;
    double t1 = 1.0;
    // The side of the box that cuts each end, if any: left, right, top, bottom.
    int seite0 = -1;
    int seite1 = -1;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double p[4] = { -dx, dx, -dy, dy };
    const double q[4] = { x0 - k.links, k.rechts - x0, y0 - k.oben, k.unten - y0 };
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t0) {
                t0 = t;
                seite0 = i;
            }
        } else if (t < t1) {
            t1 = t;
            seite1 = i;
        }
    }
    if (t0 > t1)
        return false;
    // A cut end lies on the side that cut it exactly: from ends far out, the step along the
    // segment would lose the box's whole size to rounding.
    const double ax = x0;
    const double ay = y0;
    const auto schneiden = [&](double t, int seite, double& x, double& y) {
        x = ax + t * dx;
        y = ay + t * dy;
        switch (seite) {
        case 0:
            x = k.links;
            break;
        case 1:
            x = k.rechts;
            break;
        case 2:
            y = k.oben;
            break;
        default:
            y = k.unten;
            break;
        }
    };
    if (seite1 >= 0)
        schneiden(t1, seite1, x1, y1);
    if (seite0 >= 0)
        schneiden(t0, seite0, x0, y0);
    return true;
}

} // namespace dachvis
