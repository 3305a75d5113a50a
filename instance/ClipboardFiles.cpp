#include "instance/ClipboardFiles.h"

#include "app/ResStr.h"
#include "filelist/FileUrls.h"
#include "filelist/TextLines.h"
#include "instance/HandOverMessage.h"
#include "platform/AppError.h"

#include <QDir>

QStringList ClipboardFiles(QStringView text, const QString &currentFolder) {
    // Each character takes at least a byte in the message, so a longer text can never be handed over.
    if (text.size() > HandOverMessage::MaxPayload) {
        throw AppError(ResStr::HandOverTooLarge);
    }
    const QDir folder(currentFolder);
    QStringList files;
    ForEachLine(text, [&](QStringView line) {
        const QString path = PathOfClipboardLine(line);
        if (!path.isEmpty() && !path.contains(u'\n') && !path.contains(u'\r')) {
            files << folder.absoluteFilePath(path);
        }
    });
    return files;
}
