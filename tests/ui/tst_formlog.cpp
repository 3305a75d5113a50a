/*
 * Qt Test cases that check where the log window opens, which lines it shows and how its bottom
 * panel follows a resize. The window tests look up child widgets by object name, so those names
 * must stay as they are. ShowCentredOver blocks until the dialog closes, so a test that calls it
 * first queues a zero-delay timer; the timer's lambda runs inside the dialog's event loop, copies
 * what is on screen to locals and closes the dialog. The comparisons follow once the call has
 * returned.
 */
#include "ui/FormGeometry.h"
#include "ui/TFormLog.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <cstdlib>

class TestFormLog : public QObject {
    Q_OBJECT
private slots:
    void centredOver_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("topLeft");
        // Half of each difference is added to the owner's corner: 196 + (452 - 384) / 2 = 230 and
        // 109 + (261 - 254) / 2 = 112.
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
        // Both keys must end in Accepted, though a plain QDialog answers Esc with Rejected.
        QCOMPARE(log.ShowCentredOver(owner), int(QDialog::Accepted));
        QCOMPARE(shownAt, CentredOver(owner.frameGeometry(), shownSize));
        QCOMPARE(shownText, QStringLiteral("first\n\nDecoded one file in 0:00:42"));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    // The log window opens on what matters: no run of blank lines before it, and the line given (the first
    // error) in sight, at the top where what follows it does not fit.
    void opensOnTheLineThatMatters_data() {
        QTest::addColumn<bool>("errorFirst"); // else after the lines of the decoded files
        QTest::newRow("error after many decoded files") << false;
        QTest::newRow("error before many lines") << true;
    }

    void opensOnTheLineThatMatters() {
        QFETCH(bool, errorFirst);
        QWidget owner;
        owner.setGeometry(300, 200, 200, 120);
        owner.show();
        TFormLog log(&owner);
        QStringList lines{QString(), QString()};
        if (errorFirst) {
            lines << QStringLiteral("An error occurred");
        }
        // Forty entries with a blank after each make 80 lines, too many for the window to show at
        // once.
        for (int i = 0; i < 40; ++i) {
            lines << QStringLiteral("Moved \"%1.mp3\" to the trash.").arg(i) << QString();
        }
        if (!errorFirst) {
            lines << QStringLiteral("An error occurred");
        }
        lines << QString() << QString() << QStringLiteral("Decoded 40 files in 0:00:42");
        // The index counts the lines as given, blanks included: 2 with the error first, 82 with it
        // last. The window drops some of those blanks, so it has to carry the index over to the
        // shortened text.
        log.SetLines(lines, static_cast<int>(lines.indexOf(QStringLiteral("An error occurred"))));
        auto *memo = log.findChild<QPlainTextEdit *>(QStringLiteral("MemoLog"));
        QVERIFY(memo != nullptr);
        QString topLine;
        QRect errorRect;
        QString shownText;
        QTimer::singleShot(0, &log, [&] {
            topLine = memo->cursorForPosition(QPoint(4, 4)).block().text();
            const QTextBlock error = memo->document()->find(QStringLiteral("An error occurred")).block();
            errorRect = memo->cursorRect(QTextCursor(error));
            shownText = memo->toPlainText();
            log.accept();
        });
        log.ShowCentredOver(owner);
        QVERIFY(!shownText.startsWith(u'\n'));
        QVERIFY(!shownText.contains(QStringLiteral("\n\n\n")));
        // cursorRect() is relative to the viewport, so a line scrolled off the top has a negative
        // top.
        QVERIFY2(
            errorRect.top() >= 0 && errorRect.bottom() <= memo->viewport()->height(),
            qPrintable(QStringLiteral("error line at %1..%2").arg(errorRect.top()).arg(errorRect.bottom())));
        // A late error has too little text after it to be scrolled up to the top, so there being
        // in sight is enough.
        if (errorFirst) {
            QCOMPARE(topLine, QStringLiteral("An error occurred"));
        }
    }

    void okStaysCentredOnResize_data() {
        QTest::addColumn<int>("width");
        // An odd difference: (384 - 75) / 2 is 154.5, so the button may stand at 154 or 155. At
        // width 701 the result is exactly 313.
        QTest::newRow("design") << 384;
        QTest::newRow("wide") << 701;
        QTest::newRow("narrow: kept at the design width") << 120;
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
        // Measured against the window's actual size and not the requested width, as the narrow row
        // asks for 120 and is held wider.
        QCOMPARE(panel->geometry(), QRect(0, log.height() - 37, log.width(), 37));
        // Centred, the odd pixel on either side.
        QVERIFY2(std::abs(ok->x() - (panel->width() - 75) / 2) <= 1, qPrintable(QString::number(ok->x())));
        QCOMPARE(ok->geometry().size(), QSize(75, 25));
        QCOMPARE(ok->y(), 7);
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
    }
};

QTEST_MAIN(TestFormLog)
#include "tst_formlog.moc"
