// velmora-theme-player DATA_DIR COUNT [BLIND_THEMES]: appends COUNT answers of
// the simulated player of theme_player.h, wrong on purpose in charts of the
// comma-listed themes, to the data folder's history.
#include <cstdlib>
#include <iostream>
#include <string>

#include "history/history_database.h"
#include "platform/errors.h"
#include "tools/theme-player/theme_player.h"
#include "trainer/window_pool.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: velmora-theme-player DATA_DIR COUNT [BLIND_THEMES]\n";
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        const int count = std::atoi(argv[2]);
        const velmora::trainer::ThemeSet blind =
            argc == 4 ? velmora::trainer::ParseThemeList(argv[3]) : 0;
        const auto pool = velmora::trainer::WindowPool::FromDataFolder(dir);
        const auto played = velmora::tools::PlayBlind(pool, blind, count);
        velmora::history::HistoryDatabase db(velmora::history::HistoryDatabase::FileIn(dir));
        db.AppendAll(played.records);
        std::cout << played.records.size() << " answers added\n";
        return 0;
    } catch (const velmora::platform::Error& e) {
        std::cerr << "velmora-theme-player: " << e.what() << '\n';
        return 1;
    }
}
