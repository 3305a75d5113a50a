/*
 * Checks the list of file types, the extension test used on file names and the filter text built
 * for an open dialog. The extension test is fed by a data function: each of its rows runs through
 * ExtractFileExt and then IsAcceptedExt, so a wrong result can come from either of them.
 */
#include "filelist/FileTypes.h"
#include "filelist/PathParts.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestFileTypes : public QObject {
    Q_OBJECT
private slots:
    void table();
    void acceptedExtension_data();
    void acceptedExtension();
    void openFilter();
};

void TestFileTypes::table() {
    QCOMPARE(FileTypes(),
             QStringList({u"MP3 Files (*.mp3)=*.mp3"_s, u"Playlists (*.m3u;*.pls)=*.m3u;*.pls"_s}));
}

void TestFileTypes::acceptedExtension_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("mp3") << u"song.mp3"_s << true;
    QTest::newRow("upper case") << u"song.MP3"_s << true;
    QTest::newRow("m3u") << u"list.m3u"_s << true;
    QTest::newRow("pls") << u"list.PLS"_s << true;
    QTest::newRow("text") << u"notes.txt"_s << false;
    QTest::newRow("no extension") << u"song"_s << false;
    // A beginning of a listed extension passes too, down to the lone period: ".mp" begins ".mp3".
    // The reverse does not hold, so ".mp3x" further down is refused.
    QTest::newRow("partial extension") << u"clip.mp"_s << true;
    QTest::newRow("partial playlist extension") << u"clip.pl"_s << true;
    QTest::newRow("one letter") << u"clip.m"_s << true;
    QTest::newRow("lone period") << u"clip."_s << true;
    QTest::newRow("hidden mp3") << u".mp3"_s << true;
    QTest::newRow("period only in folder") << u"/music.mp3/song"_s << false;
    QTest::newRow("last period counts") << u"song.mp3.txt"_s << false;
    QTest::newRow("wav") << u"song.wav"_s << false;
    QTest::newRow("longer than the pattern") << u"song.mp3x"_s << false;
    QTest::newRow("only A-Z are folded") << QString::fromUtf8("song.MP\u0130") << false;
}

void TestFileTypes::acceptedExtension() {
    QFETCH(QString, fileName);
    QFETCH(bool, accepted);
    QCOMPARE(IsAcceptedExt(ExtractFileExt(fileName)), accepted);
}

void TestFileTypes::openFilter() {
    // Each "name=patterns" entry becomes "name (patterns)" with the semicolons between patterns
    // turned into spaces, entries are joined by ";;", and an entry for all files ends the text.
    QCOMPARE(BuildOpenFilter(FileTypes()),
             u"MP3 Files (*.mp3) (*.mp3);;Playlists (*.m3u;*.pls) (*.m3u *.pls);;All Files (*)"_s);
}

QTEST_GUILESS_MAIN(TestFileTypes)
#include "tst_filetypes.moc"
