/*
 * Tests the bytes that carry a start's request to the running program, and the one-byte answer
 * that comes back. Valid requests go through Encode and then Decode and must come out equal.
 * Refused ones are put together by hand with framed() and bytes(), so that most of them have a
 * right header and only the payload is at fault. The length limit is tested on both sides, in
 * Decode by a header that claims too much and in Encode by a request that grows too large.
 */
#include "instance/HandOverMessage.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A message with the given payload behind a right header.
QByteArray framed(const QByteArray &payload, quint32 size) {
    // Four letters and the version byte 2. The size that follows makes the header nine bytes long.
    QByteArray message("TWHO\x02", 5);
    // Highest byte first: a size of 13 becomes 00 00 00 0d. The size is a parameter of its own so
    // that a row can claim more than the payload holds.
    for (const int shift : {24, 16, 8, 0}) {
        message += static_cast<char>((size >> shift) & 0xff);
    }
    return message + payload;
}

// The bytes of a literal, zero bytes included, without the one that ends it.
template <qsizetype size> QByteArray bytes(const char (&literal)[size]) {
    // The array size counts the closing zero: bytes("\0\0") has size 3 and gives two bytes.
    // Without a length, QByteArray would stop at the first zero and be empty.
    return QByteArray(literal, size - 1);
}

QByteArray framed(const QByteArray &payload) {
    return framed(payload, static_cast<quint32>(payload.size()));
}

TStartupSwitches request(bool clipboard, bool decode, const QStringList &paths,
                         const QStringList &clipboardFiles = {}) {
    return {clipboard, decode, paths, clipboardFiles};
}

} // namespace

// QTest columns hold values by their Qt meta-type, which is what lets addColumn and QFETCH use
// these types.
Q_DECLARE_METATYPE(TStartupSwitches)
Q_DECLARE_METATYPE(THandOverOutcome)

// The message of a second start to the running program, read from untrusted bytes.
class TestHandOverMessage : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data() {
        QTest::addColumn<TStartupSwitches>("sent");
        QTest::newRow("nothing") << request(false, false, {});
        QTest::newRow("-c") << request(true, false, {});
        QTest::newRow("-C and a file") << request(true, true, {u"/m/a.mp3"_s});
        QTest::newRow("-C with the clipboard's files")
            << request(true, true, {}, {u"/m/a.mp3"_s, u"/m/b c.mp3"_s});
        QTest::newRow("-c with the clipboard's files and paths")
            << request(true, false, {u"/m/folder"_s, u"/m/x.m3u"_s}, {u"/n/a.mp3"_s});
        QTest::newRow("hostile names")
            << request(false, false,
                       {u"/m/line\nbreak.mp3"_s, u"/m/$(x) 'q' \"d\".mp3"_s,
                        QString::fromUtf8("/m/\xc3\xa9t\xc3\xa9 \xf0\x9f\x8e\xb5.mp3")});
    }

    // Every message arrives in pieces; until the last byte it is incomplete, never invalid.
    void roundTrip() {
        QFETCH(TStartupSwitches, sent);
        const QByteArray message = HandOverMessage::Encode(sent);
        // Starts at 0, so an empty buffer counts as incomplete too.
        for (qsizetype size = 0; size < message.size(); ++size) {
            QCOMPARE(HandOverMessage::Decode(message.first(size)).state,
                     HandOverMessage::TReadState::Incomplete);
        }
        const HandOverMessage::TReadResult read = HandOverMessage::Decode(message);
        QCOMPARE(read.state, HandOverMessage::TReadState::Complete);
        QCOMPARE(read.request, sent);
    }

    void refused_data() {
        QTest::addColumn<QByteArray>("received");
        QTest::newRow("other program's greeting") << QByteArray("GET / HTTP/1.0\r\n");
        // Five bytes are enough to refuse: the version is judged before the size has come in.
        QTest::newRow("right name, first version") << bytes("TWHO\x01");
        QTest::newRow("right name, later version") << bytes("TWHO\x03");
        // No payload follows, yet the result must be invalid and not incomplete, so the size is
        // refused on sight instead of being waited for.
        QTest::newRow("longer than allowed") << framed({}, quint32(HandOverMessage::MaxPayload + 1));
        QTest::newRow("longest length there is") << framed({}, 0xffffffffu);
        // Two zeros are a whole payload by themselves: no switches, and an empty entry that ends
        // the clipboard's files. The 'x' lies beyond the claimed size.
        QTest::newRow("bytes after the message") << framed(bytes("\0\0")) + 'x';
        QTest::newRow("no switch byte") << framed({});
        QTest::newRow("no end of the clipboard's files") << framed(bytes("\x01"));
        // The switch byte knows 1 for the clipboard and 2 for decoding, and 2 is valid only
        // together with 1, as in 3 for "-C".
        QTest::newRow("unknown switch") << framed(bytes("\x04\0"));
        QTest::newRow("decode without clipboard") << framed(bytes("\x02\0"));
        QTest::newRow("path without its end") << framed(bytes("\0\0/m/a.mp3"));
        // The first zero after the name ends that path, and the second would end a path of no
        // characters.
        QTest::newRow("empty path") << framed(bytes("\0\0/m/a.mp3\0\0"));
        QTest::newRow("relative path") << framed(bytes("\0\0a.mp3\0"));
        QTest::newRow("not UTF-8") << framed(bytes("\0\0/m/\xff\xfe.mp3\0"));
        QTest::newRow("clipboard's files without -c") << framed(bytes("\0/m/a.mp3\0\0"));
        // Written in octal because a hex escape takes every hex digit after it: "\x01a" would be
        // the single byte 0x1a.
        QTest::newRow("relative clipboard file") << framed(bytes("\001a.mp3\0\0"));
        // Line breaks are refused only among the clipboard's files; roundTrip sends one in an
        // ordinary path and gets it back.
        QTest::newRow("clipboard file with a line break") << framed(bytes("\x01/m/a\nb.mp3\0\0"));
        QTest::newRow("clipboard file with a carriage return") << framed(bytes("\x01/m/a\rb.mp3\0\0"));
    }

    void refused() {
        QFETCH(QByteArray, received);
        QCOMPARE(HandOverMessage::Decode(received).state, HandOverMessage::TReadState::Invalid);
    }

    // A request the running program would refuse for its length is not made at all.
    void tooLongIsNotEncoded() {
        // 4096 characters, and 4097 bytes in the message with the zero that ends the path.
        const QString longPath = u'/' + QString(4095, u'a');
        const auto count = HandOverMessage::MaxPayload / 4096;
        QVERIFY(!HandOverMessage::Encode(request(true, false, QStringList(count - 1, longPath))).isEmpty());
        // One clipboard file more tips the request over the limit, which shows that both lists
        // count towards the same payload. Encode reports this with an empty result.
        QVERIFY(HandOverMessage::Encode(
                    request(true, false, QStringList(count - 1, longPath), QStringList(1, longPath)))
                    .isEmpty());
    }

    void answer_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<THandOverOutcome>("outcome");
        QTest::newRow("started") << QByteArray(1, HandOverMessage::EncodeAnswer(THandOverOutcome::Started))
                                 << THandOverOutcome::Started;
        QTest::newRow("queued") << QByteArray(1, HandOverMessage::EncodeAnswer(THandOverOutcome::Queued))
                                << THandOverOutcome::Queued;
        QTest::newRow("refused") << QByteArray(1, HandOverMessage::EncodeAnswer(THandOverOutcome::Refused))
                                 << THandOverOutcome::Refused;
        // The first version's "accepted" never answers this version's message.
        QTest::newRow("first version's accepted") << QByteArray("A") << THandOverOutcome::Refused;
        QTest::newRow("unknown byte") << QByteArray("\xff", 1) << THandOverOutcome::Refused;
        // The explicit length makes this one zero byte; without it the array would be empty and
        // repeat the "no answer" row.
        QTest::newRow("zero byte") << QByteArray("\0", 1) << THandOverOutcome::Refused;
        QTest::newRow("no answer") << QByteArray() << THandOverOutcome::Refused;
        // Both bytes are the known "started" byte, so it is the length alone that makes this a
        // refusal.
        QTest::newRow("more than a byte")
            << QByteArray(2, HandOverMessage::EncodeAnswer(THandOverOutcome::Started))
            << THandOverOutcome::Refused;
    }

    // The answer is read from an untrusted peer: only the known bytes count as taken.
    void answer() {
        QFETCH(QByteArray, answer);
        QFETCH(THandOverOutcome, outcome);
        QCOMPARE(HandOverMessage::DecodeAnswer(answer), outcome);
    }
};

QTEST_GUILESS_MAIN(TestHandOverMessage)
#include "tst_handovermessage.moc"
