// Arbitrary text loaded into the queue at start-up, by each of its ways in: the list file, section "Files"
// of the settings file, and the clipboard. The program folder is also the current folder, so relative names
// in the seeds find the files made there.
#include "app/AppPaths.h"
#include "filelist/FileQueue.h"
#include "tests/TestProgramFolder.h"

#include <QDir>
#include <QFile>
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

// Aborts when a file cannot be written, so that a target never runs on stale data.
void check(bool written) {
    if (!written) {
        std::abort();
    }
}

// The process's program folder, made once and removed at exit.
const TestProgramFolder &programFolder() {
    static const TestProgramFolder folder;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // The settings index hashes names with Qt's seed: a fixed seed makes every run repeatable.
    QHashSeed::setDeterministicGlobalSeed();
    for (const char *name : {"a.mp3", "B.MP3", "sub/c.mp3", "sub/d.wav"}) {
        check(programFolder().writeFile(QString::fromLatin1(name), QByteArray()));
    }
    if (!programFolder().isValid() || !QDir::setCurrent(programFolder().path())) {
        std::abort();
    }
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
        const QByteArray text(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
        check(source == ListFile ? programFolder().writeList(text) : programFolder().writeSettings(text));
        queue.LoadFileList(false, QString());
    }
    return 0;
}
