#include "decode/DecoderRun.h"

TDecoderRun::TDecoderRun(const TFileItem &entry, const QString &outputPath)
    : inputPath_(entry.FullPath()), fileName_(entry.FileName), fileSize_(entry.FileSize),
      outputPath_(outputPath) {
    Runner.SetInitialPriority(TProcessPriority::ppIdle);
    Runner.SetDefaultErrorMode(true);
    // A run given up by the batch (Stop now, the program closing) ends its child without reporting it.
    Runner.SetTerminateOnDestroy(true);
}
