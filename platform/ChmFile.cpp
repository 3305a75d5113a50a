/*
 * Opens a help file through the bound entry points, holds its handle until destruction and copies
 * single objects out of it.
 */
#include "platform/ChmFile.h"

#include <QFile>

#include <cstring>

ChmFile::ChmFile(const ChmEntryPoints &library, const QString &path) : library_(library) {
    if (!path.isEmpty()) {
        file_ = library_.Open(QFile::encodeName(path).constData());
    }
}

ChmFile::~ChmFile() {
    if (file_ != nullptr) {
        library_.Close(file_);
    }
}

std::optional<QByteArray> ChmFile::read(const QString &objectPath) const {
    const QByteArray name = objectPath.toUtf8();
    // The limit counts UTF-8 bytes, not characters; a NUL would cut the name short in the C call.
    if (file_ == nullptr || name.isEmpty() || name.size() > CHM_MAX_PATHLEN || name.contains('\0')) {
        return std::nullopt;
    }
    chmUnitInfo unit;
    std::memset(&unit, 0, sizeof unit);
    if (library_.ResolveObject(file_, name.constData(), &unit) != CHM_RESOLVE_SUCCESS ||
        unit.length > static_cast<LONGUINT64>(MaxObjectSize)) {
        return std::nullopt;
    }
    const auto length = static_cast<LONGINT64>(unit.length);
    QByteArray data(static_cast<qsizetype>(length), Qt::Uninitialized);
    // An empty object needs no call and gives empty data, not nothing. A short read fails, so no
    // uninitialized bytes are returned.
    if (length > 0 && library_.RetrieveObject(file_, &unit, reinterpret_cast<unsigned char *>(data.data()), 0,
                                              length) != length) {
        return std::nullopt;
    }
    return data;
}
