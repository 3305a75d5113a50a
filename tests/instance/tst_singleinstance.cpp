#include "instance/HandOverMessage.h"
#include "instance/SingleInstance.h"
#include "platform/AppError.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The outcome of a second start, run on a thread of its own so that the running program's events go on
// here: true handed over, false listening, an empty value when it threw.
struct TSecondStart {
    std::optional<bool> handedOver;
    QString error;
};

TSecondStart secondStart(const QString &socketPath, const TStartupSwitches &request) {
    TSecondStart outcome;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        TSingleInstance start(socketPath);
        try {
            outcome.handedOver = start.HandOverOrListen(request);
        } catch (const AppError &error) {
            outcome.error = error.message();
        }
    }));
    thread->start();
    while (!thread->wait(10)) {
        QCoreApplication::processEvents();
    }
    return outcome;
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
    }

    void socketNamedAfterTheSettingsFolder() {
        const QString other = TSingleInstance::SocketPath(dir_->path(), QStringLiteral("/other/folder"));
        QVERIFY(socketPath_.startsWith(dir_->path() + QStringLiteral("/tonewright-")));
        QVERIFY(socketPath_ != other);
        QCOMPARE(TSingleInstance::SocketPath(dir_->path(), QStringLiteral("/some/settings folder")),
                 socketPath_);
        QVERIFY(TSingleInstance::SocketPath(QString(), QStringLiteral("/x")).isEmpty());
    }

    void firstListensSecondHandsOver() {
        TSingleInstance first(socketPath_);
        QCOMPARE(first.HandOverOrListen({}), false);
        QVERIFY(first.Listening());
        QVERIFY(first.Warning().isEmpty());
        // Only the owner may use the socket.
        QCOMPARE(QFileInfo(socketPath_).permissions() &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());

        QSignalSpy received(&first, &TSingleInstance::requestReceived);
        const TStartupSwitches request{true, true, {u"/m/a b.mp3"_s, u"/m/folder"_s}};
        const TSecondStart second = secondStart(socketPath_, request);
        QCOMPARE(second.handedOver, std::optional<bool>(true));
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first().first().value<TStartupSwitches>(), request);
    }

    void socketOfADeadProgramIsReplaced() {
        leaveStaleSocket(socketPath_);
        QVERIFY(QFileInfo::exists(socketPath_));
        TSingleInstance start(socketPath_);
        QCOMPARE(start.HandOverOrListen({}), false);
        QVERIFY(start.Listening());
        QCOMPARE(secondStart(socketPath_, {}).handedOver, std::optional<bool>(true));
    }

    void programThatRefusesGivesAMessage() {
        QLocalServer refusing;
        QVERIFY(refusing.listen(socketPath_));
        connect(&refusing, &QLocalServer::newConnection, [&] {
            QLocalSocket *peer = refusing.nextPendingConnection();
            peer->write(QByteArray(1, HandOverMessage::Refused));
            peer->flush();
        });
        const TSecondStart second = secondStart(socketPath_, {});
        QVERIFY(!second.handedOver);
        QVERIFY(second.error.contains(QStringLiteral("did not take the files")));
    }

    void badPeersAreAnsweredAndTheProgramGoesOn_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<char>("answer");
        QTest::newRow("garbage") << QByteArray("hello\n") << HandOverMessage::Refused;
        QTest::newRow("length far too long")
            << QByteArray("TWHO\x01\xff\xff\xff\xff", 9) << HandOverMessage::Refused;
        QTest::newRow("bad path") << QByteArray("TWHO\x01\0\0\0\x03\0a\0", 12) << HandOverMessage::Refused;
        QTest::newRow("good") << HandOverMessage::Encode({false, false, {u"/m/a.mp3"_s}})
                              << HandOverMessage::Accepted;
    }

    void badPeersAreAnsweredAndTheProgramGoesOn() {
        QFETCH(QByteArray, bytes);
        QFETCH(char, answer);
        TSingleInstance first(socketPath_);
        QVERIFY(!first.HandOverOrListen({}));
        QSignalSpy received(&first, &TSingleInstance::requestReceived);
        QCOMPARE(rawPeer(bytes), answer);
        QCoreApplication::processEvents();
        QCOMPARE(received.size(), answer == HandOverMessage::Accepted ? 1 : 0);
        // A half-sent message and a peer gone mid-way leave the program serving others.
        {
            QLocalSocket gone;
            gone.connectToServer(socketPath_);
            QVERIFY(gone.waitForConnected(1000));
            gone.write(HandOverMessage::Encode({false, false, {u"/m/b.mp3"_s}}).chopped(3));
            gone.flush();
        }
        QCOMPARE(secondStart(socketPath_, {}).handedOver, std::optional<bool>(true));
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
