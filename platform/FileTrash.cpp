#include "platform/FileTrash.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Names tried for one file: its own, then numbered ones. Beyond them the trash counts as unusable.
constexpr int MaxNames = 1000;

// A trash folder (holding "files" and "info") and the folder its info files' paths are relative to; that
// is empty for the home trash, whose info files hold absolute paths.
struct TTrash {
    QString folder;
    QString top;
};

QByteArray encoded(const QString &path) {
    return QFile::encodeName(path);
}

bool lstatPath(const QString &path, struct stat &info) {
    return ::lstat(encoded(path).constData(), &info) == 0;
}

// The device of the path or, where it does not exist yet, of its nearest ancestor that does.
std::optional<dev_t> deviceOf(QString path) {
    for (;;) {
        struct stat info {};
        if (::stat(encoded(path).constData(), &info) == 0) {
            return info.st_dev;
        }
        const QString parent = QFileInfo(path).path();
        if (parent == path) {
            return std::nullopt;
        }
        path = parent;
    }
}

// Makes the folder for the user alone unless it is there. A trash at the top of a mount must be a folder of
// the user's own, not a link; the user's home trash and the folders inside a trash may be links to folders.
bool ensureFolder(const QString &path, bool ownNoLink) {
    if (::mkdir(encoded(path).constData(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat info {};
    if (!ownNoLink) {
        return ::stat(encoded(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    return lstatPath(path, info) && S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}

bool ensureTrash(const QString &folder, bool atTop) {
    return ensureFolder(folder, atTop) && ensureFolder(folder + u"/files"_s, false) &&
           ensureFolder(folder + u"/info"_s, false);
}

// The highest folder above the file on the file's device: the top of its mount.
QString mountTop(const QString &file, dev_t device) {
    QString top = QFileInfo(file).path();
    for (;;) {
        const QString parent = QFileInfo(top).path();
        struct stat info {};
        if (parent == top || ::stat(encoded(parent).constData(), &info) != 0 || info.st_dev != device) {
            return top;
        }
        top = parent;
    }
}

// The trash at the top of the mount: the administrator's shared one ($top/.Trash, a sticky folder, not a
// link) with a folder for the user, else the user's own ($top/.Trash-<uid>).
std::optional<TTrash> topTrash(const QString &top) {
    if (top == u"/"_s) {
        return std::nullopt;
    }
    const QString uid = QString::number(::getuid());
    const QString shared = top + u"/.Trash"_s;
    struct stat info {};
    if (lstatPath(shared, info) && S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) != 0 &&
        ensureTrash(shared + u'/' + uid, true)) {
        return TTrash{shared + u'/' + uid, top};
    }
    const QString own = top + u"/.Trash-"_s + uid;
    if (ensureTrash(own, true)) {
        return TTrash{own, top};
    }
    return std::nullopt;
}

std::optional<TTrash> trashFor(const QString &file) {
    struct stat info {};
    if (!lstatPath(file, info)) {
        return std::nullopt;
    }
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString home = dataFolder + u"/Trash"_s;
    if (!dataFolder.isEmpty() && deviceOf(home) == info.st_dev) {
        if (QDir().mkpath(dataFolder) && ensureTrash(home, false)) {
            return TTrash{home, QString()};
        }
        return std::nullopt;
    }
    return topTrash(mountTop(file, info.st_dev));
}

// The n-th name tried for the file: its own, then "name.2.ext" and so on.
QString candidateName(const QString &name, int n) {
    if (n == 1) {
        return name;
    }
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString number = u'.' + QString::number(n);
    if (dot > 0) {
        return name.left(dot) + number + name.mid(dot);
    }
    return name + number;
}

QByteArray infoText(const TTrash &trash, const QString &file) {
    const QString path = trash.top.isEmpty() ? file : file.mid(trash.top.size() + 1);
    QByteArray text("[Trash Info]\nPath=");
    text.append(encoded(path).toPercentEncoding("/"));
    text.append("\nDeletionDate=");
    text.append(QDateTime::currentDateTime().toString(u"yyyy-MM-ddThh:mm:ss"_s).toLatin1());
    text.append('\n');
    return text;
}

bool writeAll(int fd, const QByteArray &bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += written;
    }
    return true;
}

enum class TTry { Moved, NameTaken, Failed };

// The info file is made first, exclusively: it claims the name. Whatever fails after removes it again.
TTry tryName(const TTrash &trash, const QString &file, const QString &name) {
    const QString info = trash.folder + u"/info/"_s + name + u".trashinfo"_s;
    const int fd =
        ::open(encoded(info).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return errno == EEXIST ? TTry::NameTaken : TTry::Failed;
    }
    const bool written = writeAll(fd, infoText(trash, file));
    const bool closed = ::close(fd) == 0;
    const QString target = trash.folder + u"/files/"_s + name;
    struct stat existing {};
    // A file left in "files" without its info file keeps its name.
    const bool taken = lstatPath(target, existing);
    if (written && closed && !taken &&
        ::rename(encoded(file).constData(), encoded(target).constData()) == 0) {
        return TTry::Moved;
    }
    ::unlink(encoded(info).constData());
    return written && closed && taken ? TTry::NameTaken : TTry::Failed;
}

} // namespace

bool MoveToTrash(const QString &path) {
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const std::optional<TTrash> trash = trashFor(file);
    if (!trash) {
        return false;
    }
    const QString name = QFileInfo(file).fileName();
    for (int n = 1; n <= MaxNames; ++n) {
        switch (tryName(*trash, file, candidateName(name, n))) {
        case TTry::Moved:
            return true;
        case TTry::Failed:
            return false;
        case TTry::NameTaken:
            break;
        }
    }
    return false;
}
