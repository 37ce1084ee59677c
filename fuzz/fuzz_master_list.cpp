// Load, split, mark rewrite and save of a master list keep every line: after
// a save and a reload the lines are the same, each with its new mark.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "master/master_list.h"
#include "platform/comma_fields.h"
#include "platform/errors.h"
#include "platform/text_lines.h"
#include "screens/editor_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    velmora::master::MasterList list(velmora::platform::SplitTextLines(text));
    std::vector<std::string> fields;
    for (int row = 0; row < list.Count(); ++row) {
        velmora::platform::SplitCommaFields(list.Line(row), fields);
        try {
            (void)velmora::screens::RowText(list.Line(row));
        } catch (const velmora::platform::IndexError&) {
            if (fields.size() >= 8) {
                std::abort();
            }
        }
        list.WriteMark(row, row % 2 == 0 ? 'O' : '-');
    }
    // Memory-backed when the machine has it: every save syncs to disk.
    static const std::filesystem::path file =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        ("velmora-fuzz-master-" + std::to_string(::getpid()) + ".dat");
    list.Save(file);
    velmora::master::MasterList reread;
    reread.Load(file);
    // Lines never hold CR, LF or NUL, so every one must come back whole.
    if (reread.Lines() != list.Lines()) {
        std::abort();
    }
    return 0;
}
