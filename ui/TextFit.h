#pragma once

class QPushButton;

// The width a push button needs to show its whole text: the text, the style's margins and frame, without
// the wider minimum some styles give every button.
int TextFitWidth(const QPushButton &button);
