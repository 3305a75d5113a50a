#include "app/globals.h"
#include "filelist/FileTypes.h"
#include "filelist/PathParts.h"

#include <QTest>

class TestFileTypes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void table();
    void acceptedExtension_data();
    void acceptedExtension();
    void nothingIsAcceptedWithoutTypes();
    void openFilter();
};

void TestFileTypes::init() {
    ResetGlobalVars();
    InitFileTypes();
}

void TestFileTypes::table() {
    InitFileTypes(); // a second call does not add the types again
    QCOMPARE(*GlobalVars.FileTypes,
             QStringList({"MP3 Files (*.mp3)=*.mp3", "Playlists (*.m3u;*.pls)=*.m3u;*.pls"}));
}

void TestFileTypes::acceptedExtension_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("mp3") << "song.mp3" << true;
    QTest::newRow("upper case") << "song.MP3" << true;
    QTest::newRow("m3u") << "list.m3u" << true;
    QTest::newRow("pls") << "list.PLS" << true;
    QTest::newRow("text") << "notes.txt" << false;
    QTest::newRow("no extension") << "song" << false;
    QTest::newRow("partial extension") << "clip.mp" << true;
    QTest::newRow("partial playlist extension") << "clip.pl" << true;
    QTest::newRow("one letter") << "clip.m" << true;
    QTest::newRow("lone period") << "clip." << true;
    QTest::newRow("hidden mp3") << ".mp3" << true;
    QTest::newRow("period only in folder") << "/music.mp3/song" << false;
    QTest::newRow("last period counts") << "song.mp3.txt" << false;
    QTest::newRow("wav") << "song.wav" << false;
    QTest::newRow("longer than the pattern") << "song.mp3x" << false;
    QTest::newRow("only A-Z are folded") << QString::fromUtf8("song.MP\u0130") << false;
}

void TestFileTypes::acceptedExtension() {
    QFETCH(QString, fileName);
    QFETCH(bool, accepted);
    QCOMPARE(IsAcceptedExt(ExtractFileExt(fileName)), accepted);
}

void TestFileTypes::nothingIsAcceptedWithoutTypes() {
    ResetGlobalVars();
    QVERIFY(!IsAcceptedExt(".mp3"));
}

void TestFileTypes::openFilter() {
    QCOMPARE(BuildOpenFilter(*GlobalVars.FileTypes),
             "MP3 Files (*.mp3) (*.mp3);;Playlists (*.m3u;*.pls) (*.m3u *.pls);;All Files (*)");
}

QTEST_GUILESS_MAIN(TestFileTypes)
#include "tst_filetypes.moc"
