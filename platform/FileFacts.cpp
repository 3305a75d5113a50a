/*
 * Reads size, type and date of single paths through one stat helper, which follows links and
 * refuses an empty path. Size and date are built from the same stat result, so they describe one
 * moment.
 */
#include "platform/FileFacts.h"

#include "platform/AppError.h"
#include "platform/DayTime.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

bool statPath(const QString &path, struct stat &info) {
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

// File-system dates have a two-second resolution.
double fileDate(const struct stat &info) {
    // Clearing the lowest bit rounds down to an even second, before 1970 too: 1001 becomes 1000
    // and -1 becomes -2.
    return LocalDaysOfEpochSeconds(static_cast<qint64>(info.st_mtim.tv_sec) & ~qint64(1));
}

} // namespace

double GetFileDate(const QString &path) {
    struct stat info {};
    if (!statPath(path, info) || S_ISDIR(info.st_mode)) {
        throw AppError(QStringLiteral("Invalid argument to date encode"));
    }
    // A single date is worth a fresh look at the zone; the functions for listed files skip this
    // step.
    RefreshLocalZone();
    return fileDate(info);
}

std::optional<TRegularFileFacts> RegularFileFacts(const QString &path) {
    struct stat info {};
    if (!statPath(path, info)) {
        return std::nullopt;
    }
    return RegularFileFactsOf(info);
}

std::optional<TRegularFileFacts> RegularFileFactsOf(const struct stat &info) {
    if (!S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return TRegularFileFacts{static_cast<int64_t>(info.st_size), fileDate(info)};
}

int64_t GetFileSize(const QString &path) {
    struct stat info {};
    if (!statPath(path, info)) {
        return -1;
    }
    // Anything there that is not a regular file counts 0, which keeps -1 for a failed look.
    return S_ISREG(info.st_mode) ? static_cast<int64_t>(info.st_size) : 0;
}

bool DeleteEmptyFile(const QString &path) {
    struct stat info {};
    // The type is checked as well because folders, pipes and devices can also report size 0.
    if (!statPath(path, info) || !S_ISREG(info.st_mode) || info.st_size != 0) {
        return false;
    }
    return QFile::remove(path);
}

void CreateFolder(const QString &path) {
    if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0) {
        // Saved at once, since the calls that build the message may change errno.
        const int error = errno;
        throw AppError(QCoreApplication::translate("FileFacts", "Unable to create the folder \"%1\": %2")
                           .arg(path, QString::fromLocal8Bit(std::strerror(error))));
    }
}
