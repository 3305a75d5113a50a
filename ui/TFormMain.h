#pragma once

#include <QWidget>

// The main window.
class TFormMain : public QWidget {
    Q_OBJECT
public:
    explicit TFormMain(const QStringList &arguments, QWidget *parent = nullptr);
};
