#include "platform/DynamicLibrary.h"

#include <QFile>

#include <dlfcn.h>

DynamicLibrary::DynamicLibrary(const QString &name) {
    if (!name.isEmpty()) {
        // RTLD_NOW makes unresolved symbols fail here, not at a later call; RTLD_LOCAL keeps the
        // library's symbols out of other libraries' lookups.
        handle_ = dlopen(QFile::encodeName(name).constData(), RTLD_NOW | RTLD_LOCAL);
    }
}

DynamicLibrary::~DynamicLibrary() {
    if (handle_ != nullptr && !kept_) {
        dlclose(handle_);
    }
}

void *DynamicLibrary::entryPoint(const char *name) const {
    return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
}
