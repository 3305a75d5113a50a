#include "filelist/FolderWalk.h"

#include "filelist/NameOrder.h"
#include "filelist/PathParts.h"
#include "platform/FolderId.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace {

struct Name {
    QString name;
    // The listing's file type settles most names without a look at the path; links and file systems
    // that give no type are tested.
    bool maybeFolder;
};

// Sort keys are made once per name, so a folder of n names costs n key builds, not n log n collations.
void sortNames(std::vector<Name> &names, const TNameOrder &order) {
    struct Keyed {
        QCollatorSortKey key;
        Name name;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(names.size());
    for (Name &name : names) {
        keyed.push_back({order.key(name.name), std::move(name)});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        return TNameOrder::compare(a.key, a.name.name, b.key, b.name.name) < 0;
    });
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = std::move(keyed[i].name);
    }
}

struct OpenFolder {
    QString prefix;
    std::vector<Name> names;
    std::size_t next = 0;
};

class Walk {
public:
    explicit Walk(const std::function<void(const QString &)> &onFile) : onFile_(onFile) {}

    void run(const QString &folder) {
        enter(folder);
        while (!stack_.empty()) {
            OpenFolder &top = stack_.back();
            if (top.next == top.names.size()) {
                stack_.pop_back();
                continue;
            }
            const Name &name = top.names[top.next++];
            const QString path = top.prefix + name.name;
            // enter() may grow the stack, so top and name are not used after this point.
            if (name.maybeFolder && QFileInfo(path).isDir()) {
                enter(path);
            } else {
                onFile_(path);
            }
        }
    }

private:
    void enter(const QString &folder) {
        const std::optional<TFolderId> id = FolderIdOf(folder);
        if (!id || !seen_.insert(*id).second) {
            return;
        }
        OpenFolder opened{WithTrailingSeparator(folder), {}, 0};
        QDirIterator names(opened.prefix,
                           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (names.hasNext()) {
            const QFileInfo info = names.nextFileInfo();
            opened.names.push_back({info.fileName(), info.isSymLink() || info.isDir()});
        }
        sortNames(opened.names, order_);
        stack_.push_back(std::move(opened));
    }

    const std::function<void(const QString &)> &onFile_;
    const TNameOrder order_{QLocale::system()};
    std::vector<OpenFolder> stack_;
    std::unordered_set<TFolderId> seen_;
};

} // namespace

void WalkFolder(const QString &folder, const std::function<void(const QString &)> &onFile) {
    Walk(onFile).run(folder);
}
