#include "ui/FormGeometry.h"
#include "ui/TFormLog.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestFormLog : public QObject {
    Q_OBJECT
private slots:
    void centredOver_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("design main window")
            << QRect(196, 109, 452, 261) << QSize(384, 254) << QPoint(230, 112);
        QTest::newRow("odd differences truncate") << QRect(0, 0, 101, 100) << QSize(50, 51) << QPoint(25, 24);
        // A narrow owner puts the window partly off screen; negative halves truncate toward zero.
        QTest::newRow("narrow owner") << QRect(0, 0, 101, 100) << QSize(384, 254) << QPoint(-141, -77);
    }

    void centredOver() {
        QFETCH(QRect, owner);
        QFETCH(QSize, size);
        QTEST(CentredOver(owner, size), "topLeft");
    }

    void showsLinesCentredAndCloses_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void showsLinesCentredAndCloses() {
        QFETCH(int, key);
        QWidget owner;
        owner.setGeometry(300, 200, 200, 120);
        owner.show();
        TFormLog log(&owner);
        log.SetLines({QStringLiteral("first"), QString(), QStringLiteral("Decoded one file in 0:00:42")});
        auto *memo = log.findChild<QPlainTextEdit *>(QStringLiteral("MemoLog"));
        QVERIFY(memo != nullptr);
        QPoint shownAt;
        QSize shownSize;
        QString shownText;
        QTimer::singleShot(0, &log, [&] {
            shownAt = log.frameGeometry().topLeft();
            shownSize = log.frameGeometry().size();
            shownText = memo->toPlainText();
            QTest::keyClick(memo, Qt::Key(key));
        });
        QCOMPARE(log.ShowCentredOver(owner), int(QDialog::Accepted));
        QCOMPARE(shownAt, CentredOver(owner.frameGeometry(), shownSize));
        QCOMPARE(shownText, QStringLiteral("first\n\nDecoded one file in 0:00:42"));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    void okStaysCentredOnResize_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("design") << 384;
        QTest::newRow("wide") << 701;
        QTest::newRow("narrow") << 120;
    }

    void okStaysCentredOnResize() {
        QFETCH(int, width);
        TFormLog log(nullptr);
        QCOMPARE(log.size(), QSize(384, 254));
        log.show();
        log.resize(width, 300);
        QCoreApplication::processEvents();
        auto *panel = log.findChild<QWidget *>(QStringLiteral("PanelBottom"));
        auto *ok = log.findChild<QPushButton *>(QStringLiteral("ButtonOK"));
        QVERIFY(panel != nullptr && ok != nullptr);
        QCOMPARE(panel->geometry(), QRect(0, log.height() - 37, log.width(), 37));
        QCOMPARE(ok->geometry(), QRect((panel->width() - 75) / 2, 7, 75, 25));
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
    }
};

QTEST_MAIN(TestFormLog)
#include "tst_formlog.moc"
