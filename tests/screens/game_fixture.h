#pragma once

#include <string>
#include <vector>

#include "fake_game_window.h"
#include "screens/game_screen.h"
#include "temp_dir.h"
#include "weekly_text.h"

namespace velmora::testing {

// A data folder with a master list and the weekly files of its stocks, and a
// game screen on it.
class GameFixture {
  public:
    // Each master line is "<mark><n>,<code>,Name<n>,r,T,Sector,x,Market"; the
    // weekly file W<code>T.dat exists for every code.
    explicit GameFixture(const std::vector<std::string>& marks) {
        std::string list;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const std::string code = std::to_string(1001 + i);
            list += marks[i] + std::to_string(i) + "," + code + ",Name" + std::to_string(i) +
                    ",r,T,Sector,x,Market\r\n";
            dir.Write("Data/W" + code + "T.dat",
                      WanderingWeeklyFile(1000 + 100 * static_cast<int>(i)));
        }
        dir.Write("Data/MMst.dat", list);
    }

    std::string MasterFile() const { return dir.Read("Data/MMst.dat"); }

    // Menu Start, activation and the timer tick.
    void StartGame() {
        screen.OpenForGame();
        screen.Activated();
        screen.StartDelayElapsed();
    }

    // One coin on every x8 row: the answer always pays 8.
    void StakeEveryX8Row() {
        for (int row = 0; row < 6; ++row) {
            screen.Stake({market::BoardColumn::X8, row});
        }
    }

    // Every coin on the top bands of x8 and x4, far above the prices: the
    // answer pays nothing.
    void StakeAllOnTheTopBands() {
        for (int i = 0; i < 9; ++i) {
            screen.Stake({market::BoardColumn::X8, 0});
            screen.Stake({market::BoardColumn::X4, 0});
        }
    }

    // Brings the screen into phase through the handlers, with one coin staked
    // on the top x8 band where the phase allows stakes before it.
    void EnterPhase(screens::Phase phase) {
        switch (phase) {
            case screens::Phase::Opened:
                StartGame();
                screen.Stake({market::BoardColumn::X8, 0});
                screen.OpenForGame();
                return;
            case screens::Phase::Question:
                StartGame();
                screen.Stake({market::BoardColumn::X8, 0});
                return;
            case screens::Phase::Answer:
                StartGame();
                screen.Stake({market::BoardColumn::X8, 0});
                screen.AnswerOrNext();
                return;
            case screens::Phase::Idle:
                // The weekly file of the next pick is gone: the set-up fails.
                StartGame();
                screen.AnswerOrNext();
                std::filesystem::remove(dir.path() / "Data" / "W1002T.dat");
                random.draws = {1};
                try {
                    screen.AnswerOrNext();
                } catch (const std::exception&) {
                }
                return;
            case screens::Phase::ChartView:
                screen.OpenForView(0);
                screen.Activated();
                screen.StartDelayElapsed();
                return;
        }
    }

    TempDir dir;
    FakeWindow window;
    ScriptedRandom random;
    screens::GameScreen screen{window, random, dir.path() / "Data"};
};

}  // namespace velmora::testing
