// Arbitrary files read as PLS playlists. Entries are looked up relative to the scratch folder; looking up
// a path only asks whether a file is there.
#include "ScratchFolder.h"
#include "filelist/Playlists.h"

#include <QHashSeed>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // The profile index hashes names with Qt's seed: a fixed seed makes every run repeatable.
    QHashSeed::setDeterministicGlobalSeed();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString playlist = QString::fromStdString(Scratch().write("list.pls", data, size));
    for (const QString &path : ReadPLS(playlist)) {
        if (path.isEmpty()) {
            std::abort();
        }
    }
    return 0;
}
