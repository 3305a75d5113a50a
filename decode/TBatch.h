#pragma once

#include <QObject>

class IBatchView;
class TFileQueue;
class TRedirector;

// Runs the queue through the decoder one file at a time, always taking the first entry.
class TBatch : public QObject {
    Q_OBJECT
public:
    TBatch(TRedirector &redirector, TFileQueue &queue, IBatchView &view, QObject *parent = nullptr);

    // Start checks, then the whole batch in its own event loop; returns when the batch is over.
    void ActionDecodeExecute();
    // The Cancel question.
    void ActionCancelExecute();
    // The close query while a decoder may run; sets canClose to false to keep the window open.
    void FormCloseQuery(bool &canClose);

private:
    TRedirector &redirector_;
    TFileQueue &queue_;
    IBatchView &view_;
};
