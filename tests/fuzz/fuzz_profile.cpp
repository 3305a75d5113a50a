// Arbitrary bytes read as a profile (INI) file, then looked up by the section and key names found in them,
// as the settings store and the PLS reader look them up.
#include "platform/ProfileDocument.h"
#include "platform/ProfileLines.h"
#include "platform/ProfileNumbers.h"

#include <QHashSeed>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Enough look-ups to reach every kind of line, few enough that a file of many lines stays fast.
constexpr int MaxLookups = 256;

QString nameOf(const QByteArray &bytes, const ProfileLine &line) {
    return ProfileText(bytes, line.nameBegin, line.nameEnd);
}

void checkedRead(const ProfileDocument &document, const QString &section, const QString &key,
                 int bufferSize) {
    const QString value = document.readString(section, key, QStringLiteral("default  "), bufferSize);
    if (value.size() > std::max(bufferSize - 1, 0)) {
        std::abort();
    }
    ReadProfileInteger(document, section, key, 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // The index hashes names with Qt's seed: a fixed seed makes every run repeatable.
    QHashSeed::setDeterministicGlobalSeed();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ProfileDocument document = ProfileDocument::fromBytes(bytes);
    // A small buffer that depends on the input, to reach the cut of long values.
    const int smallBuffer = static_cast<int>(size % 8);

    QString section;
    int lookups = 0;
    ProfileLineReader reader(bytes);
    ProfileLine line;
    while (lookups < MaxLookups && reader.next(line)) {
        if (line.kind == ProfileLine::Section) {
            section = nameOf(bytes, line);
            // Every section header in the data is found under its own name.
            if (!document.hasSection(section)) {
                std::abort();
            }
            document.keys(section);
            ++lookups;
        } else if (line.kind == ProfileLine::Key) {
            checkedRead(document, section, nameOf(bytes, line), 2048);
            checkedRead(document, section, nameOf(bytes, line), smallBuffer);
            ++lookups;
        }
    }
    checkedRead(document, QStringLiteral("playlist"), QStringLiteral("NumberOfEntries"), 2048);
    return 0;
}
