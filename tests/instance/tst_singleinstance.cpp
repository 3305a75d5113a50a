#include "app/ResStr.h"
#include "instance/HandOverMessage.h"
#include "instance/SingleInstance.h"
#include "platform/AppError.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TStartupSwitches)
Q_DECLARE_METATYPE(THandOverOutcome)

namespace {

// The outcome of a second start, run on a thread of its own so that the running program's events go on
// here: the running program's answer, nothing when it listens, or the error when it threw.
struct TSecondStart {
    bool returned = false;
    std::optional<THandOverOutcome> outcome;
    QString error;
    int clipboardReads = 0;
};

TSecondStart secondStart(const QString &socketPath, const TStartupSwitches &request,
                         const QStringList &clipboardFiles = {}) {
    TSecondStart result;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        TSingleInstance start(socketPath);
        try {
            result.outcome = start.HandOverOrListen(request, [&] {
                ++result.clipboardReads;
                return clipboardFiles;
            });
            result.returned = true;
        } catch (const AppError &error) {
            result.error = error.message();
        }
    }));
    thread->start();
    while (!thread->wait(10)) {
        QCoreApplication::processEvents();
    }
    return result;
}

// A socket file that nobody listens on any more, as a program killed at once leaves it.
void leaveStaleSocket(const QString &path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    std::copy(name.begin(), name.end(), address.sun_path);
    QCOMPARE(bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    QCOMPARE(::listen(fd, 1), 0);
    close(fd);
}

} // namespace

// One program per settings folder: hand-over, stale sockets, and peers that do not follow the rules.
class TestSingleInstance : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString socketPath_;
    // The requests the running program was sent, in the order they came.
    QList<TStartupSwitches> requests_;

    // Makes the running program keep every request and answer it with the outcome.
    void answerAll(TSingleInstance &running, THandOverOutcome outcome) {
        connect(&running, &TSingleInstance::requestReceived, &running,
                [this, &running, outcome](const TStartupSwitches &request, quint64 id) {
                    requests_.append(request);
                    running.Answer(id, outcome);
                });
    }

    // A request from a raw peer; returns the answer byte, or 0 when the connection closed without one.
    char rawPeer(const QByteArray &bytes) {
        QLocalSocket peer;
        peer.connectToServer(socketPath_);
        if (!peer.waitForConnected(1000)) {
            return 0;
        }
        peer.write(bytes);
        // Neither an answer nor a close within the wait: no answer.
        if (!QTest::qWaitFor(
                [&] { return peer.bytesAvailable() > 0 || peer.state() == QLocalSocket::UnconnectedState; },
                20000)) {
            return 0;
        }
        char answer = 0;
        peer.read(&answer, 1);
        return answer;
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        socketPath_ = TSingleInstance::SocketPath(dir_->path(), QStringLiteral("/some/settings folder"));
        requests_.clear();
    }

    void socketNamedAfterTheSettingsFolder() {
        const QString other = TSingleInstance::SocketPath(dir_->path(), QStringLiteral("/other/folder"));
        QVERIFY(socketPath_.startsWith(dir_->path() + QStringLiteral("/tonewright-")));
        QVERIFY(socketPath_ != other);
        QCOMPARE(TSingleInstance::SocketPath(dir_->path(), QStringLiteral("/some/settings folder")),
                 socketPath_);
        QVERIFY(TSingleInstance::SocketPath(QString(), QStringLiteral("/x")).isEmpty());
    }

    void firstListensSecondHandsOver_data() {
        QTest::addColumn<THandOverOutcome>("outcome");
        QTest::newRow("queued and started") << THandOverOutcome::Started;
        QTest::newRow("queued only") << THandOverOutcome::Queued;
    }

    // The second start learns what the running program did with its request.
    void firstListensSecondHandsOver() {
        QFETCH(THandOverOutcome, outcome);
        TSingleInstance first(socketPath_);
        QVERIFY(!first.HandOverOrListen({}));
        QVERIFY(first.Listening());
        QVERIFY(first.Warning().isEmpty());
        // Only the owner may use the socket.
        QCOMPARE(QFileInfo(socketPath_).permissions() &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());

        answerAll(first, outcome);
        const TStartupSwitches request{true, true, {u"/m/a b.mp3"_s, u"/m/folder"_s}, {}};
        const TSecondStart second = secondStart(socketPath_, request, {u"/c/x.mp3"_s});
        QVERIFY2(second.returned, qPrintable(second.error));
        QCOMPARE(second.outcome, std::optional<THandOverOutcome>(outcome));
        TStartupSwitches sent = request;
        sent.ClipboardFiles = QStringList{u"/c/x.mp3"_s};
        QCOMPARE(requests_, QList<TStartupSwitches>{sent});
    }

    // Only a start that hands over with "-C" or "-c" reads its clipboard: the running program reads it at
    // its own start, and reading a clipboard can take seconds.
    void clipboardReadOnlyToHandOver_data() {
        QTest::addColumn<TStartupSwitches>("request");
        QTest::addColumn<int>("reads");
        QTest::newRow("-C") << TStartupSwitches{true, true, {}, {}} << 1;
        QTest::newRow("-c") << TStartupSwitches{true, false, {}, {}} << 1;
        QTest::newRow("files only") << TStartupSwitches{false, false, {u"/m/a.mp3"_s}, {}} << 0;
    }

    void clipboardReadOnlyToHandOver() {
        QFETCH(TStartupSwitches, request);
        QFETCH(int, reads);
        // Nobody runs yet: this start listens (until its thread ends).
        const TSecondStart alone = secondStart(socketPath_, request, {u"/c/x.mp3"_s});
        QVERIFY(alone.returned && !alone.outcome);
        QCOMPARE(alone.clipboardReads, 0);
        TSingleInstance first(socketPath_);
        QVERIFY(!first.HandOverOrListen({}));
        answerAll(first, THandOverOutcome::Queued);
        QCOMPARE(secondStart(socketPath_, request, {u"/c/x.mp3"_s}).clipboardReads, reads);
    }

    void socketOfADeadProgramIsReplaced() {
        leaveStaleSocket(socketPath_);
        QVERIFY(QFileInfo::exists(socketPath_));
        TSingleInstance start(socketPath_);
        QVERIFY(!start.HandOverOrListen({}));
        QVERIFY(start.Listening());
        answerAll(start, THandOverOutcome::Queued);
        QCOMPARE(secondStart(socketPath_, {}).outcome, std::optional(THandOverOutcome::Queued));
    }

    void programThatRefusesGivesAMessage_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("refused") << QByteArray(1, HandOverMessage::EncodeAnswer(THandOverOutcome::Refused));
        QTest::newRow("unknown answer") << QByteArray("?");
        QTest::newRow("first version's accepted") << QByteArray("A");
        QTest::newRow("closed without an answer") << QByteArray();
    }

    void programThatRefusesGivesAMessage() {
        QFETCH(QByteArray, answer);
        QLocalServer refusing;
        QVERIFY(refusing.listen(socketPath_));
        connect(&refusing, &QLocalServer::newConnection, [&] {
            QLocalSocket *peer = refusing.nextPendingConnection();
            peer->write(answer);
            peer->disconnectFromServer();
        });
        const TSecondStart second = secondStart(socketPath_, {});
        QVERIFY(!second.returned);
        QVERIFY(second.error.contains(QStringLiteral("did not take the files")));
    }

    // A request too long for the running program to take is not sent, and says so.
    void tooLongIsNotHandedOver() {
        TSingleInstance first(socketPath_);
        QVERIFY(!first.HandOverOrListen({}));
        answerAll(first, THandOverOutcome::Queued);
        const QStringList many(HandOverMessage::MaxPayload / 4096 + 1, u'/' + QString(4095, u'a'));
        const TSecondStart second = secondStart(socketPath_, {true, false, {}, {}}, many);
        QVERIFY(!second.returned);
        QCOMPARE(second.error, ResStr::HandOverTooLarge);
        QCOMPARE(requests_.size(), 0);
    }

    void badPeersAreAnsweredAndTheProgramGoesOn_data() {
        const char queued = HandOverMessage::EncodeAnswer(THandOverOutcome::Queued);
        const char refused = HandOverMessage::EncodeAnswer(THandOverOutcome::Refused);
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<char>("answer");
        QTest::newRow("garbage") << QByteArray("hello\n") << refused;
        QTest::newRow("length far too long") << QByteArray("TWHO\x02\xff\xff\xff\xff", 9) << refused;
        QTest::newRow("first version") << QByteArray("TWHO\x01\0\0\0\x04\0/a\0", 13) << refused;
        QTest::newRow("bad path") << QByteArray("TWHO\x02\0\0\0\x04\0\0a\0", 13) << refused;
        QTest::newRow("good") << HandOverMessage::Encode({false, false, {u"/m/a.mp3"_s}, {}}) << queued;
    }

    void badPeersAreAnsweredAndTheProgramGoesOn() {
        QFETCH(QByteArray, bytes);
        QFETCH(char, answer);
        TSingleInstance first(socketPath_);
        QVERIFY(!first.HandOverOrListen({}));
        answerAll(first, THandOverOutcome::Queued);
        QCOMPARE(rawPeer(bytes), answer);
        QCoreApplication::processEvents();
        QCOMPARE(requests_.size(), answer == HandOverMessage::EncodeAnswer(THandOverOutcome::Queued) ? 1 : 0);
        // A half-sent message and a peer gone mid-way leave the program serving others.
        {
            QLocalSocket gone;
            gone.connectToServer(socketPath_);
            QVERIFY(gone.waitForConnected(1000));
            gone.write(HandOverMessage::Encode({false, false, {u"/m/b.mp3"_s}, {}}).chopped(3));
            gone.flush();
        }
        QCOMPARE(secondStart(socketPath_, {}).outcome, std::optional(THandOverOutcome::Queued));
    }

    // A start that went before its answer came is not written to; the program serves the next one.
    void answerToAStartThatWentIsDropped() {
        TSingleInstance first(socketPath_);
        QVERIFY(!first.HandOverOrListen({}));
        QList<quint64> ids;
        connect(&first, &TSingleInstance::requestReceived, &first,
                [&](const TStartupSwitches &, quint64 id) { ids.append(id); });
        {
            QLocalSocket gone;
            gone.connectToServer(socketPath_);
            QVERIFY(gone.waitForConnected(1000));
            gone.write(HandOverMessage::Encode({false, false, {u"/m/a.mp3"_s}, {}}));
            QVERIFY(gone.waitForBytesWritten(1000));
            QTRY_COMPARE(ids.size(), 1);
        }
        QTest::qWait(100);
        first.Answer(ids.first(), THandOverOutcome::Started);
        first.Answer(ids.first(), THandOverOutcome::Queued);
        answerAll(first, THandOverOutcome::Started);
        QCOMPARE(secondStart(socketPath_, {}).outcome, std::optional(THandOverOutcome::Started));
    }

    void peersBeyondTheLimitAreClosedUnread() {
        TSingleInstance first(socketPath_);
        QVERIFY(!first.HandOverOrListen({}));
        std::vector<std::unique_ptr<QLocalSocket>> silent;
        for (int count = 0; count < TSingleInstance::MaxPendingPeers; ++count) {
            silent.push_back(std::make_unique<QLocalSocket>());
            silent.back()->connectToServer(socketPath_);
            QVERIFY(silent.back()->waitForConnected(1000));
        }
        QLocalSocket extra;
        extra.connectToServer(socketPath_);
        QVERIFY(extra.waitForConnected(1000));
        QTRY_COMPARE_WITH_TIMEOUT(extra.state(), QLocalSocket::UnconnectedState, 20000);
        for (const auto &peer : silent) {
            QCOMPARE(peer->state(), QLocalSocket::ConnectedState);
        }
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
