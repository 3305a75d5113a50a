#pragma once

// Running the built decoder `utils` and reading what it leaves: its console lines, read the way Tonewright
// reads them, and its WAV file.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QMetaType>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

inline QString UtilsPath() {
    return QStringLiteral(TW_BIN_DIR "/utils");
}

inline QString FixturePath(const QString &name) {
    return QStringLiteral(TW_SOURCE_DIR "/tests/data/") + name;
}

struct ProgramRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

// Runs a program to its end (at most two minutes: a run that takes longer counts as hanging).
inline ProgramRun RunProgram(const QString &program, const QStringList &arguments, const QString &folder = {},
                             const std::function<void()> &childSetup = {}) {
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    process.start(program, arguments);
    ProgramRun run;
    run.finished = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    if (!run.finished)
        process.kill();
    process.waitForFinished();
    run.exitCode = process.exitCode();
    run.standardOutput = process.readAllStandardOutput();
    run.standardError = process.readAllStandardError();
    return run;
}

inline ProgramRun RunUtils(const QStringList &arguments, const QString &folder = {},
                           const std::function<void()> &childSetup = {}) {
    return RunProgram(UtilsPath(), arguments, folder, childSetup);
}

// The console text split into lines as Tonewright splits it: CR, LF and CR LF end a line; blank lines
// dropped.
inline QStringList ConsoleLines(const QByteArray &text) {
    QStringList lines;
    for (const QString &line :
         QString::fromLatin1(text).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        if (!line.trimmed().isEmpty())
            lines << line;
    }
    return lines;
}

inline bool HasLineStartingWith(const QByteArray &console, const QString &start) {
    const QStringList lines = ConsoleLines(console);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString &line) { return line.startsWith(start); });
}

inline bool IsProgressLine(const QString &line) {
    return line.startsWith(QLatin1String("Frame#"));
}

// A progress line in LAME's exact form: "Frame#", the frame number right-aligned in 6 places, "/", the total
// left-aligned in 6 places, a space, the bit rate right-aligned in 3 places, " kbps", the stereo marks, and
// the spaces and backspaces that clear the rest of the line on a terminal.
struct ProgressLine {
    long frame = 0;
    long total = 0;
};

inline std::optional<ProgressLine> ReadLameProgressLine(const QString &line) {
    static const QRegularExpression form(QStringLiteral(
        "^Frame#([ 0-9]{6})/([ 0-9]{6}) ([ 0-9]{3}) kbps(  (L  R|LMSR| MS )  [ iI]| {9}) {8}\\x08{8}$"));
    const auto match = form.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const ProgressLine read{match.captured(1).trimmed().toLong(), match.captured(2).trimmed().toLong()};
    const bool aligned = match.captured(1) == QStringLiteral("%1").arg(read.frame, 6) &&
                         match.captured(2) == QStringLiteral("%1").arg(read.total, -6) &&
                         match.captured(3) == QStringLiteral("%1").arg(match.captured(3).trimmed(), 3);
    return aligned ? std::optional(read) : std::nullopt;
}

// The file percentages Tonewright reads from the lines: progress begins after the first line that starts with
// "Frame# "; the frame number is taken from position 7 up to the "/", the total from the 7 characters after
// it; frame * 100 / total counts when it is above 0 and at most 100, rounded half to even.
inline QList<int> ReadPercentages(const QStringList &lines) {
    QList<int> percentages;
    bool started = false;
    for (const QString &line : lines) {
        if (!started) {
            started = line.startsWith(QLatin1String("Frame# "));
            continue;
        }
        const int slash = line.indexOf(u'/');
        if (slash < 0)
            continue;
        bool frameOk = false;
        bool totalOk = false;
        const int frame = line.mid(6, slash - 6).trimmed().toInt(&frameOk);
        const int total = line.mid(slash + 1, 7).trimmed().toInt(&totalOk);
        if (!frameOk || !totalOk || total <= 0)
            continue;
        const double ratio = frame * 100.0 / total;
        if (ratio > 0 && ratio <= 100)
            percentages << int(std::nearbyint(ratio));
    }
    return percentages;
}

// A 16-bit PCM WAV file, with its chunk sizes checked against the file's size.
struct WavFile {
    QString problem; // empty when the file is a well-formed RIFF WAV file
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bitsPerSample = 0;
    QByteArray samples;
    qint64 sampleFrames() const { return channels > 0 ? samples.size() / (2 * channels) : 0; }
};

inline WavFile ReadWav(const QString &path) {
    WavFile wav;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        wav.problem = QStringLiteral("cannot open ") + path;
        return wav;
    }
    const QByteArray bytes = file.readAll();
    const auto number32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    const auto number16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        wav.problem = QStringLiteral("no RIFF WAVE header");
    else if (number32(4) != quint32(bytes.size() - 8))
        wav.problem =
            QStringLiteral("RIFF size %1 for a file of %2 bytes").arg(number32(4)).arg(bytes.size());
    for (qsizetype at = 12; wav.problem.isEmpty() && at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = number32(at + 4);
        if (at + 8 + qsizetype(size) > bytes.size()) {
            wav.problem = QStringLiteral("chunk ") + QString::fromUtf8(id) +
                          QStringLiteral(" runs past the end of the file");
        } else if (id == "fmt " && size >= 16) {
            wav.format = number16(at + 8);
            wav.channels = number16(at + 10);
            wav.rate = int(number32(at + 12));
            wav.bitsPerSample = number16(at + 22);
        } else if (id == "data") {
            wav.samples = bytes.mid(at + 8, size);
        }
        at += 8 + size + (size & 1);
    }
    return wav;
}

inline QByteArray ReadFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFile(const QString &path, const QByteArray &contents) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

inline QByteArray RandomBytes(qsizetype size, quint32 seed) {
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

inline QByteArray Sha256Hex(const QByteArray &data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// One line of tests/data/reference-decodes.txt, made by make-fixtures.sh.
struct ReferenceDecode {
    QString file;
    qint64 sourceSamples = -1; // -1: the decode is not meant to give back the source's sample count
    qint64 samples = 0;        // what `mpg123 -w` decodes
    QByteArray sha256;         // of mpg123's sample data
};

Q_DECLARE_METATYPE(ReferenceDecode)

inline QList<ReferenceDecode> ReferenceDecodes() {
    QList<ReferenceDecode> references;
    QFile file(FixturePath(QStringLiteral("reference-decodes.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return references;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const QList<QByteArray> fields = line.split(' ');
        if (line.startsWith('#') || fields.size() != 4)
            continue;
        references.append({QString::fromUtf8(fields[0]), fields[1] == "-" ? -1 : fields[1].toLongLong(),
                           fields[2].toLongLong(), fields[3]});
    }
    return references;
}

inline ReferenceDecode ReferenceDecodeOf(const QString &file) {
    for (const ReferenceDecode &reference : ReferenceDecodes()) {
        if (reference.file == file)
            return reference;
    }
    return {};
}
