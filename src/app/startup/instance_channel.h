#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <filesystem>
#include <functional>

class QLocalServer;

namespace velmora::app {

// How a second start on a data folder reaches the copy already running there:
// the running copy listens on a local socket named after the folder, and a
// later start asks it to bring its window forward instead of opening another.

// The socket name for dataDir; the same folder gives the same name, however
// it is written.
QString InstanceServerName(const std::filesystem::path& dataDir);

// Listens for later starts while it lives; each one runs bringForward and is
// answered with whether a window came forward. The caller holds the folder's
// instance lock, so a socket left by a copy that died is taken over.
class InstanceServer : public QObject {
    Q_OBJECT

  public:
    InstanceServer(const QString& name, std::function<bool()> bringForward,
                   QObject* parent = nullptr);

    bool Listening() const;

  private:
    void Answer();

    QLocalServer* server_;  // owned as a child
    std::function<bool()> bringForward_;
};

// What the copy running on a folder made of a later start's request.
enum class RunningCopyAnswer {
    Shown,     // its window came forward
    NotShown,  // it answered, but had no window it could bring forward
    None,      // no answer within the time: still starting, or stuck
};

// Asks the copy running under name to bring its window forward; a copy that
// is still starting is asked again until timeout.
RunningCopyAnswer AskRunningCopyToShow(const QString& name, std::chrono::milliseconds timeout);

// Shows text in a message box that closes itself after closeAfter, unless the
// player closes it first; returns when it is gone.
void ShowClosingMessage(const QString& text, std::chrono::milliseconds closeAfter);

}  // namespace velmora::app
