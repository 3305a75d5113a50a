// Arbitrary text loaded into the queue at start-up, by each of its ways in: the list file, section "Files"
// of the settings file, and the clipboard. The program folder is the scratch folder, which is also the
// current folder, so relative names in the seeds find the files made there.
#include "ScratchFolder.h"
#include "app/AppPaths.h"
#include "filelist/FileQueue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashSeed>

#include <cstdlib>

namespace {

// The first input byte picks the way in; the rest is the text.
enum Source { ListFile, SettingsFile, Clipboard, SourceCount };

void removeIfThere(const QString &path) {
    if (QFile::exists(path) && !QFile::remove(path)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // The settings index hashes names with Qt's seed: a fixed seed makes every run repeatable.
    QHashSeed::setDeterministicGlobalSeed();
    const char empty = 0;
    for (const char *name : {"a.mp3", "B.MP3", "sub/c.mp3", "sub/d.wav"}) {
        Scratch().write(name, reinterpret_cast<const uint8_t *>(&empty), 0);
    }
    if (!QDir::setCurrent(QString::fromStdString(Scratch().path("")))) {
        std::abort();
    }
    SetProgramPaths(QString::fromStdString(Scratch().path("Tonewright")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto source = static_cast<Source>(data[0] % SourceCount);
    const QString listFile = ProgramPaths().listFile();
    const QString settingsFile = ProgramPaths().settingsFile();
    removeIfThere(listFile);
    removeIfThere(settingsFile);

    TFileQueue queue;
    if (source == Clipboard) {
        const QString text =
            QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
        queue.LoadFileList(true, text);
    } else {
        const QString file = source == ListFile ? listFile : settingsFile;
        Scratch().write(QFileInfo(file).fileName().toStdString(), data + 1, size - 1);
        queue.LoadFileList(false, QString());
    }
    return 0;
}
