#pragma once

#include "app/StartupSwitches.h"

#include <QHash>
#include <QLocalServer>
#include <QObject>
#include <QString>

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

    // Hands the request to the running program and returns true once it took it; otherwise listens and
    // returns false. A socket left by a program that died is replaced. Throws AppError when a program runs
    // but did not take the request. When listening fails, the program runs alone and Warning() says why.
    bool HandOverOrListen(const TStartupSwitches &request);
    const QString &Warning() const { return warning_; }
    bool Listening() const { return server_.isListening(); }

signals:
    // A later start's request, after it was answered; delivered once the current event has been handled.
    void requestReceived(const TStartupSwitches &request);

private:
    // 1: taken, 0: nobody listens, -1: a program listens but did not take the request.
    int tryHandOver(const TStartupSwitches &request);
    void listen();
    void acceptPeers();
    void readPeer(QLocalSocket *peer);
    void answerPeer(QLocalSocket *peer, char answer);

    QString socketPath_;
    // What each peer has sent so far. Declared before the server, whose peers report their end to it when
    // the server is destroyed.
    QHash<QLocalSocket *, QByteArray> received_;
    QLocalServer server_;
    QString warning_;
};
