#include "decode/TBatch.h"

TBatch::TBatch(TRedirector &redirector, TFileQueue &queue, IBatchView &view, QObject *parent)
    : QObject(parent), redirector_(redirector), queue_(queue), view_(view) {}

void TBatch::ActionDecodeExecute() {}

void TBatch::ActionCancelExecute() {}

void TBatch::FormCloseQuery(bool &canClose) {
    (void)canClose;
}
