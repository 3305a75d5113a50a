#pragma once

#include <QString>

// The maker's web addresses as the build sets them; either may be empty, and then nothing offers it.
struct TMakerAddresses {
    QString HomePage; // the program's home page
    QString Support;  // where users get support: a web page or a mailto: address
};

// The addresses this build was configured with (the CMake cache variables TONEWRIGHT_HOME_PAGE and
// TONEWRIGHT_SUPPORT_ADDRESS).
TMakerAddresses BuiltMakerAddresses();

// The name the help menu gives a home page: its host without "www.", or the address itself when it has none.
QString SiteNameOf(const QString &homePage);
