#include "platform/FolderListing.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the folder on every way out.
class FolderStream {
public:
    explicit FolderStream(DIR *stream) : stream_(stream) {}
    ~FolderStream() {
        if (stream_ != nullptr) {
            closedir(stream_);
        }
    }
    FolderStream(const FolderStream &) = delete;
    FolderStream &operator=(const FolderStream &) = delete;
    DIR *get() const { return stream_; }

private:
    DIR *stream_;
};

bool isDotOrDotDot(const char *name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

TListedName listedName(int folder, const char *bytes) {
    TListedName listed{QFile::decodeName(bytes), false, std::nullopt};
    // The program names the file by the decoded name: a name that does not decode back to its bytes is
    // looked up as the program will open it, which finds nothing, as a look at the whole path would.
    const QByteArray encoded = QFile::encodeName(listed.Name);
    struct stat info {};
    if (::fstatat(folder, encoded.constData(), &info, 0) == 0) {
        listed.IsFolder = S_ISDIR(info.st_mode);
        listed.File = RegularFileFactsOf(info);
    }
    return listed;
}

} // namespace

std::optional<TFolderListing> ListFolder(const QString &folder) {
    // A name holding a NUL would be cut short by the system call and name another folder.
    if (folder.isEmpty() || folder.contains(QChar(0))) {
        return std::nullopt;
    }
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    const FolderStream stream(::fdopendir(descriptor));
    if (stream.get() == nullptr) {
        ::close(descriptor);
        return std::nullopt;
    }
    struct stat self {};
    if (::fstat(descriptor, &self) != 0) {
        return std::nullopt;
    }
    TFolderListing listing{{static_cast<uint64_t>(self.st_dev), static_cast<uint64_t>(self.st_ino)}, {}};
    while (const dirent *entry = ::readdir(stream.get())) {
        if (!isDotOrDotDot(entry->d_name)) {
            listing.Names.push_back(listedName(descriptor, entry->d_name));
        }
    }
    return listing;
}
