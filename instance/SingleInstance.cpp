#include "instance/SingleInstance.h"

#include "app/ResStr.h"
#include "instance/HandOverMessage.h"
#include "platform/AppError.h"
#include "platform/PeerCredentials.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

QString TSingleInstance::SocketPath(const QString &runtimeFolder, const QString &settingsFolder) {
    if (runtimeFolder.isEmpty()) {
        return {};
    }
    // A hash keeps the name short: a socket's path may hold little more than 100 bytes.
    const QByteArray hash = QCryptographicHash::hash(settingsFolder.toUtf8(), QCryptographicHash::Sha256);
    return runtimeFolder + QStringLiteral("/tonewright-") + QString::fromLatin1(hash.toHex().left(16));
}

QString TSingleInstance::RuntimeFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

TSingleInstance::TSingleInstance(QString socketPath, QObject *parent)
    : QObject(parent), socketPath_(std::move(socketPath)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &TSingleInstance::acceptPeers);
}

std::optional<THandOverOutcome>
TSingleInstance::HandOverOrListen(const TStartupSwitches &request,
                                  const std::function<QStringList()> &clipboardFiles) {
    if (socketPath_.isEmpty()) {
        warning_ = ResStr::InstanceNoRuntimeFolder;
        return std::nullopt;
    }
    // Two starts at once must not both find no program running and both listen. The lock of a program
    // that died is taken over (its process is gone).
    QLockFile lock(socketPath_ + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(AnswerWaitMs)) {
        throw AppError(ResStr::InstanceStarting);
    }
    // The clipboard is this start's own: the running program may show on another display.
    TStartupSwitches sent = request;
    const auto message = [&] {
        if (sent.ListFromClipboard && clipboardFiles) {
            sent.ClipboardFiles = clipboardFiles();
        }
        QByteArray encoded = HandOverMessage::Encode(sent);
        if (encoded.isEmpty()) {
            throw AppError(ResStr::HandOverTooLarge);
        }
        return encoded;
    };
    const std::optional<THandOverOutcome> outcome = tryHandOver(message);
    if (outcome == THandOverOutcome::Refused) {
        throw AppError(ResStr::InstanceDidNotAnswer);
    }
    if (!outcome) {
        listen();
    }
    return outcome;
}

std::optional<THandOverOutcome> TSingleInstance::tryHandOver(const std::function<QByteArray()> &message) {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(AnswerWaitMs)) {
        return std::nullopt;
    }
    socket.write(message());
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(AnswerWaitMs)) {
            return THandOverOutcome::Refused;
        }
    }
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(AnswerWaitMs)) {
        return THandOverOutcome::Refused;
    }
    return HandOverMessage::DecodeAnswer(socket.read(1));
}

void TSingleInstance::listen() {
    // Nobody answered: a socket still there was left by a program that died.
    QLocalServer::removeServer(socketPath_);
    if (!server_.listen(socketPath_)) {
        warning_ = ResStr::InstanceCannotListen.arg(socketPath_, server_.errorString());
    }
}

void TSingleInstance::acceptPeers() {
    while (QLocalSocket *peer = server_.nextPendingConnection()) {
        if (received_.size() >= MaxPendingPeers || !PeerIsSameUser(peer->socketDescriptor())) {
            peer->abort();
            peer->deleteLater();
            continue;
        }
        received_.insert(peer, {});
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { readPeer(peer); });
        connect(peer, &QLocalSocket::disconnected, this, [this, peer] {
            received_.remove(peer);
            peer->deleteLater();
        });
        // The deadline is for sending the request. Its answer follows once the files are queued, which for a
        // large folder takes a while.
        QTimer::singleShot(PeerDeadlineMs, peer, [this, peer] {
            if (received_.remove(peer)) {
                peer->abort();
                peer->deleteLater();
            }
        });
        // Bytes that came with the connection do not signal readyRead again.
        if (peer->bytesAvailable() > 0) {
            readPeer(peer);
        }
    }
}

void TSingleInstance::readPeer(QLocalSocket *peer) {
    const auto found = received_.find(peer);
    if (found == received_.end()) {
        peer->readAll();
        return;
    }
    // Never more than one byte beyond the longest message, which is enough to tell it is too long.
    const qsizetype room = HandOverMessage::HeaderSize + HandOverMessage::MaxPayload + 1 - found->size();
    found->append(peer->read(room));
    const HandOverMessage::TReadResult result = HandOverMessage::Decode(*found);
    if (result.state == HandOverMessage::TReadState::Invalid) {
        received_.remove(peer);
        sendAnswer(peer, THandOverOutcome::Refused);
    } else if (result.state == HandOverMessage::TReadState::Complete) {
        received_.remove(peer);
        const quint64 id = ++lastRequestId_;
        awaitingAnswer_.insert(id, peer);
        QMetaObject::invokeMethod(
            this, [this, request = result.request, id] { emit requestReceived(request, id); },
            Qt::QueuedConnection);
    }
}

void TSingleInstance::Answer(quint64 id, THandOverOutcome outcome) {
    const QPointer<QLocalSocket> peer = awaitingAnswer_.take(id);
    if (peer != nullptr && peer->state() == QLocalSocket::ConnectedState) {
        sendAnswer(peer, outcome);
    }
}

void TSingleInstance::sendAnswer(QLocalSocket *peer, THandOverOutcome outcome) {
    const char answer = HandOverMessage::EncodeAnswer(outcome);
    peer->write(&answer, 1);
    peer->disconnectFromServer();
}
