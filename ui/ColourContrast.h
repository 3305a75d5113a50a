#pragma once

#include <QColor>

// The contrast ratio of two colours as the web's accessibility guidelines define it: 1 (none) to 21 (black on
// white). Text is readable from 4.5.
double ContrastRatio(const QColor &first, const QColor &second);

// The lowest ratio at which text counts as readable.
inline constexpr double ReadableContrast = 4.5;
