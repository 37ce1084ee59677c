#pragma once

#include <string>
#include <vector>

#include "fake_window.h"
#include "game/game_screen.h"
#include "temp_dir.h"

namespace velmora::testing {

// A 150-week price file whose closes wander around base.
inline std::string WeeklyFileText(int base, int lines = 150) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        const int close = base + (i * 37) % 41 - 20;
        text += "c,m,2020/" + std::to_string(i) + "," + std::to_string(close - 3) + "," +
                std::to_string(close + 9) + "," + std::to_string(close - 8) + "," +
                std::to_string(close) + ",5000\r\n";
    }
    return text;
}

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
            dir.Write("Data/W" + code + "T.dat", WeeklyFileText(1000 + 100 * static_cast<int>(i)));
        }
        dir.Write("Data/MMst.dat", list);
    }

    std::string MasterFile() const { return dir.Read("Data/MMst.dat"); }

    // Menu Start, activation and the timer tick.
    void StartGame() {
        screen.OpenForGame();
        screen.FormActivate();
        screen.timStartTimer();
    }

    // One coin on every x8 row: the answer always pays 8.
    void StakeEveryX8Row() {
        for (int row = 0; row < 6; ++row) {
            screen.imgChartMouseDown(chart::MouseButton::Left, 455, 25 + 30 * row);
        }
    }

    TempDir dir;
    FakeWindow window;
    ScriptedRandom random;
    game::GameScreen screen{window, random, dir.path() / "Data"};
};

}  // namespace velmora::testing
