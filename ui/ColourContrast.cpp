/*
 * Computes contrast by reducing each colour to its luminance and dividing the lighter by the
 * darker.
 */
#include "ui/ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace {

// The relative luminance of an sRGB colour.
double luminance(const QColor &colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

double ContrastRatio(const QColor &first, const QColor &second) {
    const double a = luminance(first);
    const double b = luminance(second);
    // The order of the arguments does not matter; black and white give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
