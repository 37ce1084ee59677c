/*
 * Lets a second start on a data folder hand over to the copy already running there. Both sides
 * derive the same socket name from the folder, and then exchange one line each way: the later
 * start sends a request, the running copy calls bringForward_ and answers with its result, then
 * hangs up. The asking side blocks while it waits; the serving side works from the event loop, so
 * it answers only while that loop runs.
 */
#include "app/startup/instance_channel.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include "app/forms/form_events.h"

namespace velmora::app {
namespace {

const QByteArray kShowRequest = QByteArrayLiteral("show\n");
const QByteArray kShownAnswer = QByteArrayLiteral("shown\n");
const QByteArray kNotShownAnswer = QByteArrayLiteral("not shown\n");

}  // namespace

QString InstanceServerName(const std::filesystem::path& dataDir) {
    std::error_code error;
    // Resolves links and ".." even where the end of the path does not exist yet, so different
    // spellings hash alike.
    std::filesystem::path folder = std::filesystem::weakly_canonical(dataDir, error);
    if (error) {
        folder = std::filesystem::absolute(dataDir).lexically_normal();
    }
    const QByteArray bytes = QByteArray::fromStdString(folder.string());
    // A hash keeps the name short and free of slashes, as socket names must be.
    return QStringLiteral("velmora-") +
           QString::fromLatin1(
               QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(24));
}

InstanceServer::InstanceServer(const QString& name, std::function<bool()> bringForward,
                               QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), bringForward_(std::move(bringForward)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Must come before listen(), which fails on a socket file left behind by a copy that crashed.
    QLocalServer::removeServer(name);
    server_->listen(name);
    Bind(server_, &QLocalServer::newConnection, this, [this] { Answer(); });
}

bool InstanceServer::Listening() const {
    return server_->isListening();
}

void InstanceServer::Answer() {
    // One signal may stand for several waiting connections, so the queue is emptied until it
    // returns null.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        Bind(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            // The request can arrive in pieces; without a full line yet, the next readyRead tries
            // again.
            if (!socket->canReadLine()) {
                return;
            }
            if (socket->readLine() == kShowRequest) {
                socket->write(bringForward_() ? kShownAnswer : kNotShownAnswer);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

RunningCopyAnswer AskRunningCopyToShow(const QString& name, std::chrono::milliseconds timeout) {
    // One deadline covers all tries and waits, so each wait gets only the time that is left.
    const QDeadlineTimer deadline(timeout);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            socket.write(kShowRequest);
            socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
            while (!socket.canReadLine() &&
                   socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            }
            // A copy that accepted the connection but sent no full line is not asked again; only a
            // failed connection is retried.
            if (!socket.canReadLine()) {
                return RunningCopyAnswer::None;
            }
            const QByteArray answer = socket.readLine();
            return answer == kShownAnswer      ? RunningCopyAnswer::Shown
                   : answer == kNotShownAnswer ? RunningCopyAnswer::NotShown
                                               : RunningCopyAnswer::None;
        }
        // Nobody listens yet: the running copy may be starting.
        QThread::msleep(50);
    }
    return RunningCopyAnswer::None;
}

void ShowClosingMessage(const QString& text, std::chrono::milliseconds closeAfter) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Velmora"), text, QMessageBox::Ok);
    // With the box as context, the timer is dropped if the player closes it first.
    QTimer::singleShot(closeAfter, &box, &QMessageBox::accept);
    box.exec();
}

}  // namespace velmora::app
