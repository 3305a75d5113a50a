// Measures the queue with the list view shown: listing a folder tree of many files (dropped as a folder,
// from the clipboard's text and from a playlist), each against a bare walk of the same files by find in the
// same run; sorting by each column; removing half of the entries (as one block and as every other entry),
// all of them (Ctrl+A, Delete), clearing; and the resident memory. Saves run deferred and coalesced, as the
// main window runs them.

#include "app/AppPaths.h"
#include "filelist/FileQueue.h"
#include "ui/FileListView.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>
#include <sys/resource.h>

namespace {

constexpr int filesPerFolder = 1000;

// Folders of 1000 files each, with sizes and dates that differ from file to file.
bool makeCorpus(const QString &root, int count) {
    const QString done = root + QStringLiteral("/.complete-%1").arg(count);
    if (QFile::exists(done)) {
        return true;
    }
    QDir(root).removeRecursively();
    const QDateTime start(QDate(2020, 1, 1), QTime(0, 0));
    for (int i = 0; i < count; ++i) {
        const QString folder =
            root + QStringLiteral("/disc%1").arg(i / filesPerFolder, 3, 10, QLatin1Char('0'));
        if (i % filesPerFolder == 0 && !QDir().mkpath(folder)) {
            return false;
        }
        // Adding a file reads only its facts, never its content: a sparse file of the size will do, and a
        // million of them take no room on the disk.
        QFile file(folder +
                   QStringLiteral("/Track %1.mp3").arg((qint64(i) * 7919) % count, 7, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || !file.resize(1 + (i * 31) % 2000)) {
            return false;
        }
        file.setFileTime(start.addSecs(qint64(i) * 97), QFileDevice::FileModificationTime);
    }
    QFile marker(done);
    return marker.open(QIODevice::WriteOnly);
}

long statusKilobytes(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

struct Times {
    double wall;
    double cpu;
};

double processorSeconds(int who) {
    struct rusage usage {};
    getrusage(who, &usage);
    const auto seconds = [](const timeval &t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Wall time, and the processor time (of this process, or of its finished children), which other load on
// the machine does not inflate.
Times timed(const char *what, const std::function<void()> &work, int who = RUSAGE_SELF) {
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = processorSeconds(who);
    work();
    const Times times{static_cast<double>(timer.nsecsElapsed()) / 1e9, processorSeconds(who) - cpuStart};
    std::printf("%-42s %7.3f s wall %7.3f s cpu\n", what, times.wall, times.cpu);
    return times;
}

void printRatio(const Times &times, const Times &floor) {
    std::printf("  / bare walk: %.2f x wall, %.2f x cpu\n", times.wall / floor.wall, times.cpu / floor.cpu);
}

// The floor of any listing: a walk that reads each file's size and date, and nothing else.
Times bareWalk(const QString &corpus) {
    return timed(
        "bare walk: find -printf '%s %T@\\n'",
        [&] {
            QProcess find;
            find.setStandardOutputFile(QProcess::nullDevice());
            find.start(QStringLiteral("find"),
                       {corpus, QStringLiteral("-printf"), QStringLiteral("%s %T@\n")});
            find.waitForFinished(-1);
        },
        RUSAGE_CHILDREN);
}

// Every file of the corpus by full path, one per line, in walk order.
QString corpusPaths(const QString &corpus) {
    QStringList paths;
    QDirIterator files(corpus, {QStringLiteral("*.mp3")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        paths.append(files.next());
    }
    return paths.join(u'\n');
}

void selectRows(TFileListView &view, int first, int last, int step) {
    QItemSelection selection;
    const QAbstractItemModel *model = view.model();
    for (int row = first; row <= last; row += step) {
        selection.append(
            QItemSelectionRange(model->index(row, 0), model->index(row, model->columnCount() - 1)));
    }
    view.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QString corpus =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath() + QStringLiteral("/tonewright-corpus");
    const int count = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100000;
    std::printf("Preparing %d files in %s\n", count, qPrintable(corpus));
    if (count <= 0 || !makeCorpus(corpus, count)) {
        std::fprintf(stderr, "cannot make the corpus\n");
        return 1;
    }

    QTemporaryDir program;
    SetProgramPaths(program.filePath(QStringLiteral("tonewright")));

    TFileQueue queue;
    TFileListView view;
    view.setFileModel(&queue.model());
    view.resize(900, 600);
    view.show();
    bool saveArmed = false;
    QObject::connect(&queue, &TFileQueue::saveRequested, [&] {
        if (!saveArmed) {
            saveArmed = true;
            QTimer::singleShot(0, &queue, [&] {
                saveArmed = false;
                queue.SaveFileList();
            });
        }
    });
    const auto settle = [&] {
        QApplication::processEvents();
        view.viewport()->repaint();
    };
    // Shows that the deferred save ran within the measured time.
    const auto savedLines = [&] {
        QFile list(ProgramPaths().listFile());
        return list.open(QIODevice::ReadOnly) ? list.readAll().count("\r\n") : -1;
    };
    settle();
    const long baseRss = statusKilobytes("VmRSS:");

    const Times floor = bareWalk(corpus);
    // Lists into an empty list and compares with the bare walk.
    const auto listing = [&](const char *what, const std::function<void()> &add) {
        queue.ClearList();
        settle();
        printRatio(timed(what,
                         [&] {
                             add();
                             settle();
                         }),
                   floor);
        std::printf("  entries listed: %d, saved: %lld\n", queue.model().count(), qlonglong(savedLines()));
    };
    listing("drop the folder (incl. save)", [&] { queue.AddDropped({corpus}); });
    std::printf("  resident memory: %ld MB (%ld MB before the drop), peak so far %ld MB\n",
                statusKilobytes("VmRSS:") / 1024, baseRss / 1024, statusKilobytes("VmHWM:") / 1024);

    const QString clipboardText = corpusPaths(corpus);
    const QString playlist = program.filePath(QStringLiteral("all.m3u"));
    {
        QFile file(playlist);
        if (!file.open(QIODevice::WriteOnly) || file.write(clipboardText.toUtf8()) < 0) {
            std::fprintf(stderr, "cannot write the playlist\n");
            return 1;
        }
    }
    listing("list from the clipboard's text", [&] { queue.LoadFileList(true, clipboardText); });
    listing("open a playlist (incl. save)", [&] { queue.AddFiles({playlist}); });
    bareWalk(corpus);

    // Ctrl+A as the view takes it, then what the window's Remove action does.
    timed("remove all: Ctrl+A, Delete (incl. save)", [&] {
        QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QApplication::sendEvent(&view, &selectAll);
        const TRemoveOutcome outcome = queue.RemoveSelected(view.selectedRows(), QStringList());
        view.selectOnly(outcome.selectRow);
        settle();
    });
    std::printf("  entries left: %d, saved: %lld\n", queue.model().count(), qlonglong(savedLines()));
    queue.AddDropped({corpus});
    settle();

    const char *columns[] = {"sort by MP3 File", "sort by Path", "sort by Size", "sort by Date"};
    for (int column = 0; column < 4; ++column) {
        timed(columns[column], [&] {
            queue.model().ColumnClick(column);
            settle();
        });
        timed("  same column again (descending)", [&] {
            queue.model().ColumnClick(column);
            settle();
        });
    }

    const int half = count / 2;
    const auto removeSelection = [&] {
        const TRemoveOutcome outcome = queue.RemoveSelected(view.selectedRows(), QStringList());
        view.selectOnly(outcome.selectRow);
        settle();
    };
    selectRows(view, count / 4, count / 4 + half - 1, 1);
    timed("remove 50% as one block (incl. save)", removeSelection);
    std::printf("  entries left: %d, saved: %lld\n", queue.model().count(), qlonglong(savedLines()));

    queue.ClearList();
    settle();
    queue.AddDropped({corpus});
    settle();
    selectRows(view, 0, count - 1, 2);
    timed("remove every other entry (incl. save)", removeSelection);
    std::printf("  entries left: %d, saved: %lld\n", queue.model().count(), qlonglong(savedLines()));

    queue.AddDropped({corpus});
    settle();
    std::printf("  entries before clearing: %d\n", queue.model().count());
    timed("clear (incl. save)", [&] {
        queue.ClearList();
        settle();
    });
    std::printf("  saved: %lld\n", qlonglong(savedLines()));

    std::printf("peak resident memory: %ld MB\n", statusKilobytes("VmHWM:") / 1024);
    return 0;
}
