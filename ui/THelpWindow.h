#pragma once

#include "platform/ChmFile.h"

#include <QTextBrowser>

// The help window: shows the pages of a compiled help file with their pictures and style sheets, its contents
// and index files as pages of links, follows the links inside the file and hands web and mail links to the
// desktop.
class THelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    // owner: the window the help window belongs to (it stays above it and goes with it); may be nullptr. The
    // window opens centred over the main window, the outermost window above the owner.
    THelpWindow(const ChmEntryPoints &library, const QString &helpFile, QWidget *owner);

    const QString &HelpFile() const { return helpFile_; }
    // Shows a topic of the file, such as "Options.htm" or "Frequently Asked Questions.htm#failed".
    void ShowTopic(const QString &topic);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    void followLink(const QUrl &link);
    void showTitle();

    QString helpFile_;
    ChmFile chm_;
};
