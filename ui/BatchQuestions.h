#pragma once

#include "app/DialogCodes.h"
#include "decode/IBatchView.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QDialog;

// How the main window puts the batch's questions and notices to the user: each as the message box or
// message dialog of its caption, and each answer in the batch's words.
struct TQuestionForm {
    QString text;
    QString caption;
    bool messageBox = false; // a message box of flags, else a message dialog of type and buttons
    uint32_t flags = 0;
    TMsgDlgType type = mtCustom;
    QStringList buttonCaptions;
    TMsgDlgButtons buttons = 0;

    bool operator==(const TQuestionForm &) const = default;
};

TQuestionForm OverwriteQuestion(const QString &output);
TQuestionForm StopQuestion();
TQuestionForm CloseDuringBatchQuestion();
TQuestionForm ViewLogQuestion();
TQuestionForm DecoderMissingNotice(const QString &decoderPath);
TQuestionForm InputOutputSameNotice();
TQuestionForm SameOutputTwiceNotice(const QString &output, const QString &firstInput,
                                    const QString &secondInput);
TQuestionForm DecoderLacksNotice(const QString &decoderPath, const QStringList &lacking);
// The problem's paths and long names may break anywhere, so that the box wraps them.
TQuestionForm OutputFolderNotice(const QString &problem, const QString &fix, bool batchStarted);

// The answers for the buttons' results (TModalResult); closing without a choice gives mrCancel.
TOverwriteAnswer OverwriteAnswerOf(int result);
TStopAnswer StopAnswerOf(int result);
TCloseAnswer CloseAnswerOf(int result);
TViewLogAnswer ViewLogAnswerOf(int result);

// Shows the question modally and returns the result of the button chosen.
int Ask(const TQuestionForm &form);

// A message dialog question that the program can take back while it is open, when what it asks about has
// gone: it then closes as if closed without a choice (mrCancel).
class TRevocableQuestion {
public:
    int Ask(const TQuestionForm &form);
    // Closes the question if it is open.
    void Revoke();

private:
    QPointer<QDialog> open_;
};
