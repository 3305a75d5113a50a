/*
 * Helpers that write and read whole files; a failed check in writeFile leaves only the helper, so
 * the calling test runs on, marked as failed.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

// Writes a file (and its folders) holding the bytes.
inline void writeFile(const QString &path, const QByteArray &bytes = "x") {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// An unopenable file gives "<missing>", which tells it from an empty one.
inline QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
