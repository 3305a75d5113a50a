#pragma once

#include "app/HandOverOutcome.h"
#include "app/StartupSwitches.h"

#include <QHash>
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QLocalSocket;

// One running program per settings folder. A start either hands its work to the program that runs already
// and ends, or becomes the running program and listens for the work of later starts. The socket lies in the
// user's private runtime folder and only the same user may connect (the socket's access, then the peer's
// user id), since a request can start a batch that deletes its sources.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // At most this many connections are served at once; more are closed unread.
    static constexpr int MaxPendingPeers = 8;
    // A peer that has not sent its whole request within this time is closed.
    static constexpr int PeerDeadlineMs = 10000;
    // How long a second start waits for the running program to take its request.
    static constexpr int AnswerWaitMs = 30000;

    // The socket of the program that keeps its settings in settingsFolder, in runtimeFolder; empty when
    // runtimeFolder is empty.
    static QString SocketPath(const QString &runtimeFolder, const QString &settingsFolder);
    // The user's runtime folder ($XDG_RUNTIME_DIR, or a private folder Qt makes); empty when there is none.
    static QString RuntimeFolder();

    explicit TSingleInstance(QString socketPath, QObject *parent = nullptr);

    // Hands the request to the running program and returns what it did with it (Started or Queued);
    // otherwise listens and returns nothing. With "-C" or "-c" the request carries the files clipboardFiles
    // gives, asked only when a program runs to take them. A socket left by a program that died is replaced.
    // Throws AppError when a program runs but did not take the request, or the request is too long. When
    // listening fails, the program runs alone and Warning() says why.
    std::optional<THandOverOutcome> HandOverOrListen(const TStartupSwitches &request,
                                                     const std::function<QStringList()> &clipboardFiles = {});
    const QString &Warning() const { return warning_; }
    bool Listening() const { return server_.isListening(); }

    // Tells the start that sent request id what became of it. Only the first answer counts; a start that has
    // gone meanwhile is not told.
    void Answer(quint64 id, THandOverOutcome outcome);

signals:
    // A later start's request, to be answered with Answer(id, ...); delivered once the current event has
    // been handled.
    void requestReceived(const TStartupSwitches &request, quint64 id);

private:
    // Nothing: nobody listens; otherwise the answer of the program that listens to the message, made once
    // connected, Refused when none came.
    std::optional<THandOverOutcome> tryHandOver(const std::function<QByteArray()> &message);
    void listen();
    void acceptPeers();
    void readPeer(QLocalSocket *peer);
    static void sendAnswer(QLocalSocket *peer, THandOverOutcome outcome);

    QString socketPath_;
    // What each peer has sent so far. Declared before the server, whose peers report their end to it when
    // the server is destroyed.
    QHash<QLocalSocket *, QByteArray> received_;
    // The peers whose whole request was read, by request id, until they are answered.
    QHash<quint64, QPointer<QLocalSocket>> awaitingAnswer_;
    quint64 lastRequestId_ = 0;
    QLocalServer server_;
    QString warning_;
};
