#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

// A long-lived "DECODER [SWITCHES] --check-list" child that checks one pair of paths at a time: the pair goes
// to its standard input (each path ended by a NUL byte), its answer comes as one line on its standard output
// ("0 " for a complete output). It runs at idle priority, as the decoders do, and ends with this program. A
// child that is not running when a pair comes is started; an answer that cannot come (the child cannot
// start, died, or printed something other than one answer line) counts as not complete.
class TCheckListChild : public QObject {
public:
    // complete: the output is the complete WAV file of the input.
    using TAnswered = std::function<void(bool complete)>;

    TCheckListChild(const QString &decoder, const QStringList &switches);
    // Ends the child without answering a pair it holds.
    ~TCheckListChild() override;

    // A pair has been sent and its answer has not come yet.
    bool Busy() const { return static_cast<bool>(answered_); }
    // Sends the pair; answered is called from the event loop once the answer is known, never from within.
    void Check(const QString &input, const QString &output, TAnswered answered);

private:
    void readAnswers();
    // The pair held gets "not complete" (posted), and the child is ended.
    void giveUp();

    QProcess process_;
    QStringList arguments_;
    TAnswered answered_;
    // The start of an answer line whose end has not come yet.
    QByteArray partLine_;
};
