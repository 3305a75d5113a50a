#include "platform/SoundPlayer.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

class TestSoundPlayer : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        // A sound server address where none answers; the audio outputs are looked up only at the first use.
        QVERIFY(dir_.isValid());
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir_.filePath("no-server")));
    }

    // With no audio output the sound cannot be heard however long the player waits: the caller must give
    // the default sound instead.
    void noAudioOutputGivesTheDefaultSound() {
        QVERIFY(!PlaySoundFileToEnd(QStringLiteral(TW_BIN_DIR "/complete.wav")));
    }
};

QTEST_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
