#include "ui/RepaintThrottle.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

namespace {

// A widget that counts its paints.
class CountingWidget : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// A shown window with a child that counts its paints and the throttle on the window.
struct Fixture {
    Fixture() {
        window.resize(200, 100);
        child->setGeometry(10, 10, 100, 50);
        child->setFocusPolicy(Qt::StrongFocus);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            qFatal("the window was not shown");
        }
        QTRY_VERIFY(child->paints > 0);
    }

    // Changes the child as a batch does, many times within a moment, letting the event loop run between.
    void changeOften(int times) {
        for (int i = 0; i < times; ++i) {
            child->update();
            QTest::qWait(5);
        }
    }

    QWidget window;
    CountingWidget *child = new CountingWidget(&window);
    TRepaintThrottle throttle{window};
};

} // namespace

class TestRepaintThrottle : public QObject {
    Q_OBJECT
private slots:
    void offPaintsEveryChange() {
        Fixture fixture;
        const int before = fixture.child->paints;
        for (int i = 0; i < 5; ++i) {
            fixture.child->update();
            QTRY_COMPARE(fixture.child->paints, before + i + 1);
        }
    }

    // Within one interval at most one paint goes through, and the last change is painted when it ends.
    void onPaintsAFewTimesASecondAndTheLastChange() {
        Fixture fixture;
        fixture.throttle.SetOn(true);
        QElapsedTimer elapsed;
        elapsed.start();
        const int before = fixture.child->paints;
        fixture.changeOften(20);
        const int painted = fixture.child->paints - before;
        const auto intervals = static_cast<int>(elapsed.elapsed() / TRepaintThrottle::IntervalMs) + 1;
        QVERIFY2(painted <= intervals, qPrintable(QString::number(painted)));
        const int held = fixture.child->paints;
        fixture.child->update();
        QTRY_VERIFY(fixture.child->paints > held);
    }

    // What the user does shows at once, and turning the throttle off paints what it held back.
    void inputAndOffPaintAtOnce_data() {
        QTest::addColumn<bool>("byInput");
        QTest::newRow("a key") << true;
        QTest::newRow("off") << false;
    }

    void inputAndOffPaintAtOnce() {
        QFETCH(bool, byInput);
        Fixture fixture;
        fixture.throttle.SetOn(true);
        fixture.changeOften(3); // the first paint of the interval has gone through
        const int held = fixture.child->paints;
        fixture.child->update();
        QCoreApplication::processEvents();
        if (byInput) {
            QTest::keyClick(fixture.child, Qt::Key_A);
        } else {
            fixture.throttle.SetOn(false);
        }
        // Well within the interval that would otherwise hold it.
        QTRY_VERIFY_WITH_TIMEOUT(fixture.child->paints > held, TRepaintThrottle::IntervalMs / 5);
    }
};

QTEST_MAIN(TestRepaintThrottle)
#include "tst_repaintthrottle.moc"
