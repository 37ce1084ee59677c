// The channel between a second start and the copy already running on the same
// data folder, for the cases where the running copy does not answer; the
// answered case runs two real programs (second_start_test).

#include <QApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QTest>

#include "app/startup/instance_channel.h"
#include "temp_dir.h"

using velmora::app::AskRunningCopyToShow;
using velmora::app::InstanceServerName;
using velmora::testing::TempDir;

class InstanceChannelTest : public QObject {
    Q_OBJECT

  private slots:
    void theNameDependsOnTheFolderNotOnHowItIsWritten() {
        TempDir dir;
        const auto data = dir.path() / "Data";
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(dir.path() / "Other");
        const QString name = InstanceServerName(data);
        QCOMPARE(InstanceServerName(dir.path() / "Other" / ".." / "Data"), name);
        QCOMPARE(InstanceServerName(data / "."), name);
        QVERIFY(InstanceServerName(dir.path() / "Other") != name);
        QVERIFY(!name.contains(QLatin1Char('/')));
        QVERIFY(name.startsWith(QStringLiteral("velmora-")));
    }

    void nobodyListeningIsNoAnswer() {
        TempDir dir;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(
            AskRunningCopyToShow(InstanceServerName(dir.path()), std::chrono::milliseconds(300)),
            velmora::app::RunningCopyAnswer::None);
        // It kept asking until the time was up, in case the copy was starting.
        QVERIFY(clock.elapsed() >= 300);
    }

    void aCopyThatNeverAnswersIsNoAnswer() {
        TempDir dir;
        const QString name = InstanceServerName(dir.path());
        // Connections are accepted by the system, but nobody reads them.
        QLocalServer server;
        QVERIFY(server.listen(name));
        QCOMPARE(AskRunningCopyToShow(name, std::chrono::milliseconds(300)),
                 velmora::app::RunningCopyAnswer::None);
    }

    // The answer says whether a window came forward, so that a second start
    // never ends without a word while nothing shows.
    void theServerAnswersWhetherItsWindowCameForward() {
        const struct {
            bool cameForward;
            QByteArray answer;
        } cases[] = {{true, "shown\n"}, {false, "not shown\n"}};
        for (const auto& c : cases) {
            TempDir dir;
            const QString name = InstanceServerName(dir.path());
            int broughtForward = 0;
            velmora::app::InstanceServer server(name, [&] {
                ++broughtForward;
                return c.cameForward;
            });
            QVERIFY(server.Listening());
            // A raw client: the blocking ask would keep this thread's server from
            // answering.
            QLocalSocket socket;
            socket.connectToServer(name);
            QVERIFY(socket.waitForConnected(1000));
            socket.write("show\n");
            QTRY_VERIFY(socket.canReadLine());
            QCOMPARE(socket.readLine(), c.answer);
            QCOMPARE(broughtForward, 1);
            // Anything else gets no answer and changes nothing.
            QLocalSocket other;
            other.connectToServer(name);
            QVERIFY(other.waitForConnected(1000));
            other.write("hello\n");
            QTRY_COMPARE(other.state(), QLocalSocket::UnconnectedState);
            QCOMPARE(broughtForward, 1);
        }
    }

    void theMessageClosesItself() {
        QElapsedTimer clock;
        clock.start();
        velmora::app::ShowClosingMessage(QStringLiteral("already running"),
                                         std::chrono::milliseconds(200));
        QVERIFY(clock.elapsed() >= 200);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(InstanceChannelTest)

#include "instance_channel_test.moc"
