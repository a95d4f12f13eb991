#include "drawing/edges.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Coordinates come from graph files as any 32-bit value; sums are taken wide and the result
// kept in range, so that no arithmetic overflows.
int clampInt(std::int64_t v)
{
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int half(int a, int b)
{
    return int((std::int64_t(a) + std::int64_t(b)) / 2); // truncates toward zero
}

// The weight texts of small numbers are made once.
const QString& weightText(std::int32_t w, QString& scratch)
{
    static const auto table = [] {
        std::array<QString, 1001> texts;
        for (int i = 0; i < int(texts.size()); ++i)
            texts[std::size_t(i)] = QString::number(i);
        return texts;
    }();
    if (w >= 0 && w < std::int32_t(table.size()))
        return table[std::size_t(w)];
    scratch = QString::number(w);
    return scratch;
}

} // namespace

double normangle(double a)
{
    while (a >= pi)
        a -= 2 * pi;
    while (a < -pi)
        a += 2 * pi;
    return a;
}

void stroke(toolkit::Canvas& canvas, int x, int y, int len, double a)
{
    const double d = normangle(a);
    double dx;
    double dy;
    if (d == pi / 2) {
        dx = 0;
        dy = len;
    } else if (d == -pi / 2) {
        dx = 0;
        dy = -len;
    } else {
        const double s = std::sin(d);
        const double c = std::cos(d);
        const double t = (s * s) / (c * c);
        dx = len / std::sqrt(t + 1);
        if (d > pi / 2 || d < -pi / 2)
            dx = -dx;
        dy = dx * s / c;
    }
    canvas.moveTo(x, y);
    // The conversion to an integer drops the fraction toward zero.
    canvas.lineTo(clampInt(std::int64_t(x) + std::int64_t(dx)), clampInt(std::int64_t(y) + std::int64_t(dy)));
}

void nyilline(toolkit::Canvas& canvas, const Tgraf& graf, int x1, int y1, int x2, int y2, int len, double angle)
{
    if (graf.directed) {
        double theta;
        if (x1 == x2) {
            theta = y2 < y1 ? -pi / 2 : pi / 2;
        } else {
            const double dy = double(y2) - double(y1);
            const double dx = double(x2) - double(x1);
            theta = std::atan(dy / dx);
            if (dx < 0)
                theta += pi;
        }
        const int mx = half(x1, x2);
        const int my = half(y1, y2);
        stroke(canvas, mx, my, len, pi + theta - angle);
        stroke(canvas, mx, my, len, pi + theta + angle);
    }
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
}

void doconnect(toolkit::Canvas& canvas, const Tgraf& graf, int a, int b)
{
    const std::int32_t w = graf.matrix[std::size_t(a)][std::size_t(b)];
    if (w == 0)
        return;
    const Coord& from = graf.coords[std::size_t(a)];
    const Coord& to = graf.coords[std::size_t(b)];
    nyilline(canvas, graf, from.x, from.y, to.x, to.y, arrowLength, arrowAngle);
    if (!graf.weighted)
        return;
    QString scratch;
    const QString& text = weightText(w, scratch);
    const int x = half(from.x, to.x);
    int y = half(from.y, to.y);
    // The weight of an edge toward a lower number stands above the other one of the pair.
    if (graf.directed && b < a)
        y = clampInt(std::int64_t(y) + 2 - canvas.textHeight(text));
    canvas.textOut(x, y, text);
}

void rp(toolkit::Canvas& canvas, const Tgraf& graf)
{
    const int n = std::min<int>(graf.count, Tgraf::capacity);
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            doconnect(canvas, graf, a, b);
}
