/*
 * Carries a window's geometry to and from an INI section and centres one window over another.
 * Saving and restoring share one snapshot of the window.
 */
#include "ui/Placement.h"

#include "app/Settings.h"
#include "ui/FormGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

TWindowPlacement placementOf(const QWidget &window) {
    // x and y include the frame while width and height do not, which matches what move and resize
    // expect.
    return {window.x(), window.y(), window.width(), window.height(), window.isMaximized()};
}

} // namespace

void RestorePlacement(const QString &section, QWidget &window, const QString &iniPath) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen != nullptr ? screen->geometry().size() : window.size();
    TWindowPlacement current = placementOf(window);
    current.maximized = false;
    const TWindowPlacement placement = ReadPlacement(section, current, screenSize, iniPath);
    window.move(placement.x, placement.y);
    window.resize(placement.width, placement.height);
    // Only the maximized bit is replaced; other states, such as full screen, stay.
    const Qt::WindowStates others = window.windowState() & ~Qt::WindowMaximized;
    window.setWindowState(placement.maximized ? others | Qt::WindowMaximized : others);
}

void SavePlacement(const QString &section, const QWidget &window, const QString &iniPath) {
    WritePlacement(section, placementOf(window), iniPath);
}

void PlaceCentredOver(QWidget &window, const QWidget &owner) {
    // An owner of 400x300 with a 408x330 frame adds 8x30, so a 200x100 window is centred as
    // 208x130.
    const QSize ownerFrame = owner.frameGeometry().size() - owner.size();
    window.move(CentredOver(owner.frameGeometry(), window.size() + ownerFrame));
}
