/*
 * Binds the CHM functions by name at run time and hands their addresses over together.
 */
#include "platform/ChmLibrary.h"

#include "platform/DynamicLibrary.h"

namespace {

template <class Function> bool lookUp(const DynamicLibrary &library, const char *name, Function &function) {
    function = reinterpret_cast<Function>(library.entryPoint(name));
    return function != nullptr;
}

} // namespace

ChmBindResult BindChmLibrary(const QString &libraryName, ChmEntryPoints &entryPoints) {
    DynamicLibrary library(libraryName);
    if (!library.isLoaded()) {
        return ChmBindResult::LibraryMissing;
    }
    // Filled apart from the caller's table: a failed lookup returns early, and the destructor then
    // unloads the library.
    ChmEntryPoints found;
    if (!lookUp(library, "chm_open", found.Open) ||
        !lookUp(library, "chm_resolve_object", found.ResolveObject) ||
        !lookUp(library, "chm_retrieve_object", found.RetrieveObject) ||
        !lookUp(library, "chm_close", found.Close)) {
        return ChmBindResult::EntryPointMissing;
    }
    // Without this the library would be unloaded on return, leaving the addresses dangling.
    library.keep();
    entryPoints = found;
    return ChmBindResult::Bound;
}
