#include "instance/HandOverMessage.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A message with the given payload behind a right header.
QByteArray framed(const QByteArray &payload, quint32 size) {
    QByteArray message("TWHO\x01", 5);
    for (const int shift : {24, 16, 8, 0}) {
        message += static_cast<char>((size >> shift) & 0xff);
    }
    return message + payload;
}

QByteArray framed(const QByteArray &payload) {
    return framed(payload, static_cast<quint32>(payload.size()));
}

TStartupSwitches request(bool clipboard, bool decode, const QStringList &paths) {
    return {clipboard, decode, paths};
}

} // namespace

Q_DECLARE_METATYPE(TStartupSwitches)

// The message of a second start to the running program, read from untrusted bytes.
class TestHandOverMessage : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data() {
        QTest::addColumn<TStartupSwitches>("sent");
        QTest::newRow("nothing") << request(false, false, {});
        QTest::newRow("-c") << request(true, false, {});
        QTest::newRow("-C and a file") << request(true, true, {u"/m/a.mp3"_s});
        QTest::newRow("hostile names")
            << request(false, false,
                       {u"/m/line\nbreak.mp3"_s, u"/m/$(x) 'q' \"d\".mp3"_s,
                        QString::fromUtf8("/m/\xc3\xa9t\xc3\xa9 \xf0\x9f\x8e\xb5.mp3")});
    }

    // Every message arrives in pieces; until the last byte it is incomplete, never invalid.
    void roundTrip() {
        QFETCH(TStartupSwitches, sent);
        const QByteArray message = HandOverMessage::Encode(sent);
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
        QTest::newRow("right name, other version") << QByteArray("TWHO\x02", 5);
        QTest::newRow("longer than allowed") << framed({}, quint32(HandOverMessage::MaxPayload + 1));
        QTest::newRow("longest length there is") << framed({}, 0xffffffffu);
        QTest::newRow("bytes after the message") << framed(QByteArray("\0", 1)) + 'x';
        QTest::newRow("no switch byte") << framed({});
        QTest::newRow("unknown switch") << framed(QByteArray("\x04", 1));
        QTest::newRow("decode without clipboard") << framed(QByteArray("\x02", 1));
        QTest::newRow("path without its end") << framed(QByteArray("\0/m/a.mp3", 9));
        QTest::newRow("empty path") << framed(QByteArray("\0\0", 2));
        QTest::newRow("relative path") << framed(QByteArray("\0a.mp3\0", 7));
        QTest::newRow("not UTF-8") << framed(QByteArray("\0/m/\xff\xfe.mp3\0", 12));
    }

    void refused() {
        QFETCH(QByteArray, received);
        QCOMPARE(HandOverMessage::Decode(received).state, HandOverMessage::TReadState::Invalid);
    }
};

QTEST_GUILESS_MAIN(TestHandOverMessage)
#include "tst_handovermessage.moc"
