/*
 * Walks a folder tree with a stack of its own instead of recursion and hands each name that is not
 * a folder to the visitor. Entering a folder reads and sorts its whole listing and pushes it; the
 * loop takes names from the top of the stack, so a parent waits until its subfolder is popped. The
 * ids of the folders entered are kept for one walk.
 */
#include "filelist/FolderWalk.h"

#include "filelist/NameOrder.h"
#include "filelist/PathParts.h"
#include "platform/FolderListing.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace {

// Sort keys are made once per name, so a folder of n names costs n key builds, not n log n collations.
void sortNames(std::vector<TListedName> &names, const TNameOrder &order) {
    struct Keyed {
        QCollatorSortKey key;
        TListedName name;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(names.size());
    for (TListedName &name : names) {
        // Braced initializers run left to right, so the key is built before the name is moved
        // away.
        keyed.push_back({order.key(name.Name), std::move(name)});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        return TNameOrder::compare(a.key, a.name.Name, b.key, b.name.Name) < 0;
    });
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = std::move(keyed[i].name);
    }
}

struct OpenFolder {
    QString prefix;
    std::vector<TListedName> names;
    std::size_t next = 0;
};

class Walk {
public:
    explicit Walk(const TFolderWalkVisitor &onFile) : onFile_(onFile) {}

    void run(const QString &folder) {
        enter(folder);
        while (!stack_.empty()) {
            OpenFolder &top = stack_.back();
            if (top.next == top.names.size()) {
                stack_.pop_back();
                continue;
            }
            // The index advances before a subfolder is entered, so the parent later resumes behind
            // it.
            const TListedName &name = top.names[top.next++];
            const QString path = top.prefix + name.Name;
            // enter() may grow the stack, so top and name are not used after this point.
            if (name.IsFolder) {
                enter(path);
            } else {
                onFile_(path, name.File);
            }
        }
    }

private:
    void enter(const QString &folder) {
        std::optional<TFolderListing> listing = ListFolder(folder);
        // A folder without a listing, or with an id seen before, is skipped and the walk goes on.
        if (!listing || !seen_.insert(listing->Id).second) {
            return;
        }
        sortNames(listing->Names, order_);
        stack_.push_back({WithTrailingSeparator(folder), std::move(listing->Names), 0});
    }

    // Only a reference: the visitor must outlive the Walk.
    const TFolderWalkVisitor &onFile_;
    const TNameOrder order_{QLocale::system()};
    std::vector<OpenFolder> stack_;
    std::unordered_set<TFolderId> seen_;
};

} // namespace

void WalkFolder(const QString &folder, const TFolderWalkVisitor &onFile) {
    Walk(onFile).run(folder);
}
