/*
 * Runs DisposeOfDecodedSource against real files and checks both its answer and what is left on
 * the disk. Each test row gets a fresh temporary folder with its own HOME and a finished output
 * file, so the home trash it looks into is a private one. The tests then read the trash's "files"
 * and "info" folders directly, decoding the info file themselves. The rows on a separate drive
 * mount a tmpfs, and are skipped without root.
 */
#include "platform/FileDisposal.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The file is closed when the helper returns, so the bytes are written out before the caller goes
// on.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// A file that cannot be opened gives a marker text, so that a comparison tells it from an empty
// file.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The info file's lines, its path decoded.
struct TTrashInfo {
    QString path;
    QString date;
    QByteArray head;
};

// Takes the first line as the head wherever the keys stand, so a test can tell that the group
// header really comes first. Splitting at line breaks works for a name such as "a\nb.mp3" only
// while the break is percent-encoded in the file.
TTrashInfo readInfo(const QString &infoFile) {
    const QList<QByteArray> lines = readFile(infoFile).split('\n');
    TTrashInfo info;
    info.head = lines.value(0);
    for (const QByteArray &line : lines) {
        if (line.startsWith("Path=")) {
            // The percent signs are decoded to bytes before the bytes become text, since one
            // character may take several of them: "%C3%BC" is a single ü. The 5 skips "Path=", as
            // the 13 below skips "DeletionDate=".
            info.path = QFile::decodeName(QByteArray::fromPercentEncoding(line.mid(5)));
        } else if (line.startsWith("DeletionDate=")) {
            info.date = QString::fromLatin1(line.mid(13));
        }
    }
    return info;
}

// Mounts made for one test, unmounted (the last first) when it ends.
class TMounts {
public:
    // The object is local to the test function, so the unmounting happens before cleanup() removes
    // the temporary folder that holds the mount points.
    ~TMounts() {
        for (auto folder = folders_.crbegin(); folder != folders_.crend(); ++folder) {
            QProcess::execute(u"umount"_s, {*folder});
        }
    }
    // The folder goes last on mount's command line. It is remembered only after success, so the
    // destructor does not try to unmount what was never mounted.
    bool mount(const QStringList &arguments, const QString &folder) {
        if (QProcess::execute(u"mount"_s, arguments + QStringList{folder}) != 0) {
            return false;
        }
        // A remount adds no mount of its own.
        if (!folders_.contains(folder)) {
            folders_.append(folder);
        }
        return true;
    }

private:
    QStringList folders_;
};

} // namespace

class TestFileDisposal : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;

    QString path(const QString &relative) const { return dir_->path() + u'/' + relative; }
    QString homeTrash() const { return path(u"home/.local/share/Trash"_s); }
    // The decoded output beside the sources, complete and regular.
    QString output() const { return path(u"out.wav"_s); }

    // Creates the folder if needed and writes the name into the content, so a test can recognise
    // the file again in the trash.
    QString source(const QString &folder, const QString &name) const {
        QDir().mkpath(folder);
        const QString file = folder + u'/' + name;
        writeFile(file, "mp3 of " + name.toUtf8());
        return file;
    }

private slots:
    // Runs before each row. XDG_DATA_HOME would take precedence over HOME for the place of the
    // home trash, so it has to be unset. Setting HOME anew also undoes the change that a row of
    // withoutTrashOrOutput() makes.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(path(u"home"_s)));
        qputenv("HOME", path(u"home"_s).toLocal8Bit());
        qunsetenv("XDG_DATA_HOME");
        writeFile(output(), "RIFF and the audio");
    }

    void cleanup() { dir_.reset(); }

    // The home trash holds the file under its own name and an info file that says where it came from.
    void movesToTheHomeTrash_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"a.mp3"_s;
        QTest::newRow("spaces, quotes, percent, dollar") << u"a b \"c\" 100% $HOME's.mp3"_s;
        QTest::newRow("line break") << u"a\nb.mp3"_s;
        QTest::newRow("not ASCII") << u"Grüße – 東京.mp3"_s;
        QTest::newRow("no extension") << u"track"_s;
    }

    void movesToTheHomeTrash() {
        QFETCH(QString, name);
        const QString file = source(path(u"music"_s), name);
        QCOMPARE(DisposeOfDecodedSource(file, output()), TDisposal::MovedToTrash);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(readFile(homeTrash() + u"/files/"_s + name), "mp3 of " + name.toUtf8());
        const TTrashInfo info = readInfo(homeTrash() + u"/info/"_s + name + u".trashinfo"_s);
        QCOMPARE(info.head, "[Trash Info]");
        QCOMPARE(info.path, file);
        QVERIFY2(
            QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"_s).match(info.date).hasMatch(),
            qPrintable(info.date));
        QCOMPARE(readFile(output()), "RIFF and the audio");
    }

    // A name the trash holds already, with or without its info file, is not replaced: a numbered one is used.
    void sameNameTwice() {
        QVERIFY(QDir().mkpath(homeTrash() + u"/files"_s));
        // This leftover takes the name a.2.mp3 in "files" alone, so a search for a free name that
        // looks only at the info files would overwrite it.
        writeFile(homeTrash() + u"/files/a.2.mp3"_s, "left without its info file");
        const QStringList folders{path(u"one"_s), path(u"two"_s), path(u"three"_s)};
        for (const QString &folder : folders) {
            QCOMPARE(DisposeOfDecodedSource(source(folder, u"a.mp3"_s), output()), TDisposal::MovedToTrash);
        }
        // The first source keeps its name; the second finds a.mp3 and a.2.mp3 taken and becomes
        // a.3.mp3, the third a.4.mp3.
        QCOMPARE(readInfo(homeTrash() + u"/info/a.mp3.trashinfo"_s).path, folders[0] + u"/a.mp3"_s);
        QCOMPARE(readInfo(homeTrash() + u"/info/a.3.mp3.trashinfo"_s).path, folders[1] + u"/a.mp3"_s);
        QCOMPARE(readInfo(homeTrash() + u"/info/a.4.mp3.trashinfo"_s).path, folders[2] + u"/a.mp3"_s);
        QVERIFY(!QFile::exists(homeTrash() + u"/info/a.2.mp3.trashinfo"_s));
        QCOMPARE(readFile(homeTrash() + u"/files/a.2.mp3"_s), "left without its info file");
        QCOMPARE(readFile(homeTrash() + u"/files/a.4.mp3"_s), "mp3 of a.mp3");
    }

    // The source only goes once its output is a regular file on the disk; without a usable trash it is
    // deleted.
    void withoutTrashOrOutput_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<TDisposal>("outcome");
        QTest::newRow("home below a file") << u"home below a file"_s << TDisposal::Deleted;
        QTest::newRow("trash's info folder is a file") << u"info is a file"_s << TDisposal::Deleted;
        QTest::newRow("output missing") << u"output missing"_s << TDisposal::OutputNotOnDisk;
        QTest::newRow("output is a pipe") << u"output is a pipe"_s << TDisposal::OutputNotOnDisk;
        QTest::newRow("output is a folder") << u"output is a folder"_s << TDisposal::OutputNotOnDisk;
    }

    void withoutTrashOrOutput() {
        QFETCH(QString, setup);
        QFETCH(TDisposal, outcome);
        const QString file = source(path(u"music"_s), u"a.mp3"_s);
        // init() has already written an output, so it must go before the setup can put something
        // else in its place. The row "output missing" matches no branch below and stays without
        // one.
        QVERIFY(QFile::remove(output()));
        if (setup == u"home below a file"_s) {
            writeFile(path(u"file"_s), "");
            // No folder can be made below a regular file, not even by root, so this home cannot
            // get a trash.
            qputenv("HOME", path(u"file/home"_s).toLocal8Bit());
        } else if (setup == u"info is a file"_s) {
            QVERIFY(QDir().mkpath(homeTrash() + u"/files"_s));
            // With a file in the place of the "info" folder no info file can be written, although
            // "files" is there.
            writeFile(homeTrash() + u"/info"_s, "");
        } else if (setup == u"output is a pipe"_s) {
            QCOMPARE(::mkfifo(QFile::encodeName(output()).constData(), 0600), 0);
        } else if (setup == u"output is a folder"_s) {
            QVERIFY(QDir().mkpath(output()));
        }
        if (outcome != TDisposal::OutputNotOnDisk) {
            writeFile(output(), "RIFF");
        }
        QCOMPARE(DisposeOfDecodedSource(file, output()), outcome);
        // The source may survive only where the output was not accepted; a deleted one must really
        // be gone.
        QCOMPARE(QFile::exists(file), outcome == TDisposal::OutputNotOnDisk);
    }

    // A drive of its own (root only: it is mounted): its trash lies at its top, with paths relative to it.
    // A read-only drive that still holds a trash keeps the file and says so at once.
    void trashOnADrive_data() {
        QTest::addColumn<QString>("shared"); // the administrator's ".Trash": none, "sticky" or "plain"
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("trash"); // where the file lands, below the drive's top
        QTest::addColumn<TDisposal>("outcome");
        // Both names end in the user's number. The test runs as root, so they are ".Trash-0" and
        // ".Trash/0".
        const QString own = u".Trash-"_s + QString::number(::getuid());
        const QString inShared = u".Trash/"_s + QString::number(::getuid());
        QTest::newRow("own trash made") << QString() << false << own << TDisposal::MovedToTrash;
        QTest::newRow("shared trash") << u"sticky"_s << false << inShared << TDisposal::MovedToTrash;
        QTest::newRow("shared one not sticky") << u"plain"_s << false << own << TDisposal::MovedToTrash;
        QTest::newRow("read-only with a trash") << QString() << true << own << TDisposal::Failed;
    }

    void trashOnADrive() {
        QFETCH(QString, shared);
        QFETCH(bool, readOnly);
        QFETCH(QString, trash);
        QFETCH(TDisposal, outcome);
        if (::getuid() != 0) {
            QSKIP("mounting a drive needs root");
        }
        TMounts mounts;
        const QString drive = path(u"drive"_s);
        QVERIFY(QDir().mkpath(drive));
        if (!mounts.mount({u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=4m"_s, u"tmpfs"_s}, drive)) {
            QSKIP("no tmpfs mount");
        }
        QString file = source(drive + u"/music"_s, u"a.mp3"_s);
        if (!shared.isEmpty()) {
            QVERIFY(QDir().mkpath(drive + u"/.Trash"_s));
            // The mode is set by chmod because the umask limits what mkpath creates. 01777 is 0777
            // with the sticky bit, the only difference between the two shared rows.
            QVERIFY(::chmod(QFile::encodeName(drive + u"/.Trash"_s).constData(),
                            shared == u"sticky"_s ? 01777 : 0777) == 0);
        }
        QString top = drive;
        if (readOnly) {
            // The trash has to be made now, through the writable path, as nothing can be created
            // once the drive is seen read-only.
            QVERIFY(QDir().mkpath(drive + u'/' + trash + u"/files"_s));
            QVERIFY(QDir().mkpath(drive + u'/' + trash + u"/info"_s));
            top = path(u"read-only"_s);
            QVERIFY(QDir().mkpath(top));
            // The same drive appears a second time under another folder, and the remount makes
            // only that second view read-only. TMounts sees the same folder in both calls and
            // unmounts it once.
            QVERIFY(mounts.mount({u"--bind"_s, drive}, top));
            QVERIFY(mounts.mount({u"-o"_s, u"remount,ro,bind"_s}, top));
            file = top + u"/music/a.mp3"_s;
        }
        QCOMPARE(DisposeOfDecodedSource(file, output()), outcome);
        QCOMPARE(QFile::exists(file), outcome != TDisposal::MovedToTrash);
        if (outcome == TDisposal::MovedToTrash) {
            QCOMPARE(readFile(top + u'/' + trash + u"/files/a.mp3"_s), "mp3 of a.mp3");
            // The info file names the source from the drive's top, "music/a.mp3", so the entry
            // stays right when the drive is mounted elsewhere.
            QCOMPARE(readInfo(top + u'/' + trash + u"/info/a.mp3.trashinfo"_s).path, u"music/a.mp3"_s);
        }
        // No row may fall back to the home trash, neither when the drive's own is used nor when
        // the disposal fails.
        QVERIFY(!QFile::exists(homeTrash()));
    }
};

QTEST_GUILESS_MAIN(TestFileDisposal)
#include "tst_filedisposal.moc"
