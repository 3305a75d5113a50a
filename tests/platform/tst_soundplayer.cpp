#include "platform/SoundPlayer.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Sounds that cannot be heard: the player says so, without waiting, so the caller gives the default sound.
class TestSoundPlayer : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        // A sound server address where none answers; the audio outputs are looked up only at the first use.
        QVERIFY(dir_.isValid());
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir_.filePath(u"no-server"_s)));
        QCOMPARE(mkfifo(QFile::encodeName(dir_.filePath(u"pipe.wav"_s)).constData(), 0600), 0);
    }

    void cannotBeHeard_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("no audio output") << QStringLiteral(TW_BIN_DIR "/complete.wav");
        QTest::newRow("a pipe named like the sound, with no writer") << dir_.filePath(u"pipe.wav"_s);
    }
    void cannotBeHeard() {
        QFETCH(QString, path);
        QVERIFY(!PlaySoundFileToEnd(path));
    }
};

QTEST_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
