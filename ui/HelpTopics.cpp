#include "ui/HelpTopics.h"

#include "app/AppPaths.h"
#include "ui/HTMLHelp_Decl.h"
#include "ui/TApplication.h"
#include "ui/TFormLog.h"
#include "ui/TFormOptions.h"
#include "ui/THelpWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Watches every key press of the program for F1. A filter on the application sees the key before the
// window in front, so no window needs a shortcut of its own, modal dialogs included.
class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
            return false;
        }
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) {
            return false;
        }
        const QString topic = HelpTopicForWindow(static_cast<QWidget *>(watched)->window());
        if (topic.isEmpty()) {
            return false;
        }
        TApplication::Guarded([&topic] { ShowHelpTopic(topic); });
        return true;
    }
};

} // namespace

void ShowHelpTopic(const QString &topic) {
    // The help window belongs to the window the request came from: the options dialog while it is open.
    QWidget *owner = QApplication::activeModalWidget();
    if (owner == nullptr) {
        owner = QApplication::activeWindow();
    }
    HtmlHelp(owner, ProgramPaths().helpFile() + QStringLiteral("::/") + topic, HelpCommandDisplayTopic, 0);
}

QString HelpTopicForWindow(const QWidget *window) {
    if (qobject_cast<const THelpWindow *>(window) != nullptr) {
        return {};
    }
    if (qobject_cast<const TFormOptions *>(window) != nullptr) {
        return HelpTopic::Options;
    }
    if (qobject_cast<const TFormLog *>(window) != nullptr) {
        return HelpTopic::FailedFiles;
    }
    return HelpTopic::Introduction;
}

void InstallHelpKey(QObject *owner) {
    QCoreApplication::instance()->installEventFilter(new HelpKeyFilter(owner));
}
