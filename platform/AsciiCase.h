#pragma once

#include <QString>

// Letters A to Z lower-cased; every other character kept (file names and extensions compare this way).
QString AsciiLower(QString text);
