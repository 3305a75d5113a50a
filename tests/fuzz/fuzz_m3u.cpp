// Arbitrary files read as M3U playlists. Entries are looked up relative to the scratch folder; looking up
// a path only asks whether a file is there.
#include "ScratchFolder.h"
#include "filelist/Playlists.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString playlist = QString::fromStdString(Scratch().write("list.m3u", data, size));
    ReadM3U(playlist, [](const QString &path) {
        if (path.isEmpty()) {
            std::abort();
        }
    });
    return 0;
}
