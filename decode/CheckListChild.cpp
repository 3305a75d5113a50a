#include "decode/CheckListChild.h"

#include "platform/ProcessSpawn.h"

#include <QFile>
#include <QMetaObject>

#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The longest answer line read: the code, a space and a reason of a line. A longer one is no answer.
constexpr qsizetype MaxAnswerBytes = 64 * 1024;

} // namespace

TCheckListChild::TCheckListChild(const QString &decoder, const QStringList &switches) {
    process_.setProgram(decoder);
    process_.setArguments(QStringList(switches) << u"--check-list"_s);
    process_.setStandardErrorFile(QProcess::nullDevice());
    const pid_t parent = ::getpid();
    process_.setChildProcessModifier([parent] { SetUpChildOfThisProgram(TProcessPriority::ppIdle, parent); });
    connect(&process_, &QProcess::readyReadStandardOutput, this, &TCheckListChild::readAnswers);
    connect(&process_, &QProcess::finished, this, &TCheckListChild::giveUp);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A failed write comes with the child's end, which gives the pair up.
        if (error == QProcess::FailedToStart || error == QProcess::Crashed) {
            giveUp();
        }
    });
}

TCheckListChild::~TCheckListChild() {
    // Its end is no answer to anybody any more.
    process_.disconnect(this);
    process_.kill();
    process_.waitForFinished();
}

void TCheckListChild::Check(const QString &input, const QString &output, TAnswered answered) {
    answered_ = std::move(answered);
    partLine_.clear();
    if (process_.state() == QProcess::NotRunning) {
        process_.start(QIODevice::ReadWrite);
    }
    // Paths hold no NUL byte; the file system's own bytes pass whatever they are. A child that could not
    // start has given the pair up already.
    if (process_.state() == QProcess::NotRunning) {
        return;
    }
    process_.write(QFile::encodeName(input) + '\0' + QFile::encodeName(output) + '\0');
}

void TCheckListChild::readAnswers() {
    while (answered_) {
        const QByteArray part = process_.readLine(MaxAnswerBytes + 1 - partLine_.size());
        if (part.isEmpty()) {
            return;
        }
        partLine_ += part;
        if (!partLine_.endsWith('\n')) {
            if (partLine_.size() > MaxAnswerBytes) {
                giveUp();
            }
            continue;
        }
        const bool complete = partLine_.startsWith("0 ");
        partLine_.clear();
        // The handler may send the next pair.
        std::exchange(answered_, nullptr)(complete);
    }
    // Output with no pair waiting for it: the child does not follow the protocol.
    if (process_.bytesAvailable() > 0) {
        giveUp();
    }
}

void TCheckListChild::giveUp() {
    if (answered_) {
        QMetaObject::invokeMethod(
            this, [answered = std::exchange(answered_, nullptr)] { answered(false); }, Qt::QueuedConnection);
    }
    partLine_.clear();
    // Waited for, so that the next pair goes to a new child rather than to this one on its way out.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
}
