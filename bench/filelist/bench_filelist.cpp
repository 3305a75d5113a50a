// Measures the queue with the list view shown: dropping a folder tree of many files, sorting by each
// column, removing half of the entries (as one block and as every other entry), clearing, and the
// resident memory. Saves run deferred and coalesced, as the main window runs them.

#include "app/AppPaths.h"
#include "filelist/FileQueue.h"
#include "filelist/FileTypes.h"
#include "ui/FileListView.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>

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
        QFile file(folder + QStringLiteral("/Track %1.mp3").arg((i * 7919) % count, 6, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(1 + (i * 31) % 2000, 'x')) < 0) {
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

// Wall time, and the process's processor time, which other load on the machine does not inflate.
void timed(const char *what, const std::function<void()> &work) {
    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpuStart = std::clock();
    work();
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::printf("%-42s %7.3f s wall %7.3f s cpu\n", what, static_cast<double>(timer.nsecsElapsed()) / 1e9,
                cpu);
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
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath() + "/tonewright-corpus";
    const int count = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100000;
    std::printf("Preparing %d files in %s\n", count, qPrintable(corpus));
    if (count <= 0 || !makeCorpus(corpus, count)) {
        std::fprintf(stderr, "cannot make the corpus\n");
        return 1;
    }

    QTemporaryDir program;
    SetProgramPaths(program.filePath(QStringLiteral("tonewright")));
    InitFileTypes();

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

    timed("drop the folder (incl. save)", [&] {
        queue.WMDropFiles({corpus});
        settle();
    });
    std::printf("  entries listed: %d, saved: %lld\n", queue.model().count(), qlonglong(savedLines()));
    std::printf("  resident memory: %ld MB (%ld MB before the drop)\n", statusKilobytes("VmRSS:") / 1024,
                baseRss / 1024);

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
        const TRemoveOutcome outcome = queue.RemoveSelected(view.selectedRows(), QString());
        view.selectOnly(outcome.selectRow);
        settle();
    };
    selectRows(view, count / 4, count / 4 + half - 1, 1);
    timed("remove 50% as one block (incl. save)", removeSelection);
    std::printf("  entries left: %d, saved: %lld\n", queue.model().count(), qlonglong(savedLines()));

    queue.ClearList();
    settle();
    queue.WMDropFiles({corpus});
    settle();
    selectRows(view, 0, count - 1, 2);
    timed("remove every other entry (incl. save)", removeSelection);
    std::printf("  entries left: %d, saved: %lld\n", queue.model().count(), qlonglong(savedLines()));

    queue.WMDropFiles({corpus});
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
