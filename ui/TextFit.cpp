/*
 * Adds up the width of the text, measured without its mnemonic ampersand, the button margin and
 * both frame sides.
 */
#include "ui/TextFit.h"

#include <QPushButton>
#include <QStyle>

int TextFitWidth(const QPushButton &button) {
    const QStyle &style = *button.style();
    return button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width() +
           style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
           2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
}
