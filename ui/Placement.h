#pragma once

#include <QString>

class QWidget;

// Reads the window's position, size and maximized state from the section of the INI file, fits them to the
// primary screen and applies them. Sizes are the window's client size. An empty or blank iniPath means the
// settings file.
void RestorePlacement(const QString &section, QWidget &window, const QString &iniPath);

// Writes the window's placement to the section: position and size only while it is not maximized.
void SavePlacement(const QString &section, const QWidget &window, const QString &iniPath);

// Moves the window so that it stands centred over the owner. Before a window is shown its frame is not known,
// so its frame is taken to be as large as the owner's.
void PlaceCentredOver(QWidget &window, const QWidget &owner);
