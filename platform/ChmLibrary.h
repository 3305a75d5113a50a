#pragma once

#include <QString>

#include <chm_lib.h>

// The entry points of the CHM reading library (libchm). They are bound at run time, so the program runs, with
// help unavailable, where the library is missing.
struct ChmEntryPoints {
    decltype(&chm_open) Open = nullptr;
    decltype(&chm_resolve_object) ResolveObject = nullptr;
    decltype(&chm_retrieve_object) RetrieveObject = nullptr;
    decltype(&chm_close) Close = nullptr;
};

enum class ChmBindResult { Bound, LibraryMissing, EntryPointMissing };

// Loads the library and looks up its four entry points. Only when all are there are they stored in
// entryPoints, and the library then stays loaded for the rest of the process; otherwise it is unloaded again
// and entryPoints is left as it was.
ChmBindResult BindChmLibrary(const QString &libraryName, ChmEntryPoints &entryPoints);
