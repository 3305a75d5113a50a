#pragma once

#include <QString>

// A shared library loaded at run time. Unloaded with this object unless kept for the rest of the process.
class DynamicLibrary {
public:
    // Loads the library by file name (searched the system's way) or by path; isLoaded() tells whether it
    // could.
    explicit DynamicLibrary(const QString &name);
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary &) = delete;
    DynamicLibrary &operator=(const DynamicLibrary &) = delete;

    bool isLoaded() const { return handle_ != nullptr; }
    // The address of an exported symbol, or nullptr when the library has none of that name.
    void *entryPoint(const char *name) const;
    // Leaves the library loaded when this object goes, so the addresses it gave stay valid.
    void keep() { kept_ = true; }

private:
    void *handle_ = nullptr;
    bool kept_ = false;
};
