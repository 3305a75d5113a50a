#include "platform/SoundPlayer.h"

#include "platform/WavLength.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {
// Time to load the sound and for the sound service to start and end playing it, beyond its own length.
constexpr std::chrono::milliseconds startAndEndMargin{1000};

std::optional<std::chrono::milliseconds> playingTime(const QString &path) {
    // Opening a pipe or a device could wait for ever.
    if (!QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return WavPlayingTime(file);
}
} // namespace

bool PlaySoundFileToEnd(const QString &path) {
    const std::optional<std::chrono::milliseconds> length = playingTime(path);
    if (!length || QMediaDevices::audioOutputs().isEmpty()) {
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
    // A sound service that takes the sound but never reports its end does not keep the batch waiting.
    QTimer::singleShot(*length + startAndEndMargin, &loop, [&] {
        failed = !effect.isPlaying();
        loop.quit();
    });
    effect.setSource(QUrl::fromLocalFile(path));
    if (effect.status() == QSoundEffect::Ready) {
        effect.play();
    }
    if (effect.status() == QSoundEffect::Error) {
        return false;
    }
    loop.exec();
    return !failed;
}
