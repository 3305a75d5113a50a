#include "program/Program.h"

#include "decode/TBatch.h"
#include "filelist/FileQueue.h"
#include "ui/TFormMain.h"
#include "ui/TrayController.h"

TProgram::TProgram(const QStringList &arguments)
    : queue_(std::make_unique<TFileQueue>()),
      window_(std::make_unique<TFormMain>(arguments, *queue_, settings_)),
      tray_(std::make_unique<TrayController>(*window_, [this] { return window_->close(); })),
      batch_(std::make_unique<TBatch>(*queue_, settings_, *window_)) {
    window_->Attach(*batch_, *tray_);
}

TProgram::~TProgram() = default;
