#include "platform/SoundPlayer.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {
// Longest wait for a sound to load and play; a sound device that never answers must not hang the program.
constexpr int maxPlayMs = 15000;
} // namespace

bool PlaySoundFileToEnd(const QString &path) {
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    QSoundEffect effect;
    QEventLoop loop;
    bool failed = false;
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (effect.status() == QSoundEffect::Ready) {
            effect.play();
        } else if (effect.status() == QSoundEffect::Error) {
            failed = true;
            loop.quit();
        }
    });
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (!effect.isPlaying()) {
            loop.quit();
        }
    });
    QTimer::singleShot(maxPlayMs, &loop, [&] {
        failed = !effect.isPlaying() && effect.status() != QSoundEffect::Ready;
        loop.quit();
    });
    effect.setSource(QUrl::fromLocalFile(path));
    if (effect.status() == QSoundEffect::Ready) {
        effect.play();
    }
    if (effect.status() != QSoundEffect::Error) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
        failed = true;
    }
    return !failed;
}
