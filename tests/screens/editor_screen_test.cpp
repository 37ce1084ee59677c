/*
 * Drives the stock list editor through its handlers on a list file in a temporary folder, with a
 * recording window in place of a real one. The editor opens in two steps, Activated and then
 * StartDelayElapsed, and the second reads the file and fills the rows. Mark commands change the
 * rows in memory and on the window, while the file changes only when a save succeeds, so the tests
 * check shown rows, recorded events and file content separately.
 */
#include "screens/editor_screen.h"

#include <gtest/gtest.h>

#include "fake_editor_window.h"
#include "platform/errors.h"
#include "temp_dir.h"

namespace velmora::screens {
namespace {

using velmora::testing::FakeEditorWindow;
using velmora::testing::TempDir;

// The marks read "-OX-" from top to bottom, which is what the cases expect wherever nothing was
// set, cleared or saved. The fourth line has a ninth field, which must survive a save although no
// row shows it.
const char* const kList =
    "-0,1001,Alpha,r,T,Cars,x,Prime\r\n"
    "O1,1002,Beta,r,T,Banks,x,Prime\r\n"
    "X2,1003,Gamma,r,T,Food,x,Growth\r\n"
    "-3,1004,Delta,r,T,Food,x,Growth,extra\r\n";

struct EditorFixture {
    explicit EditorFixture(const std::string& list = kList) { dir.Write("Data/MMst.dat", list); }
    void Open() {
        editor.Activated();
        editor.StartDelayElapsed();
    }
    std::string File() const { return dir.Read("Data/MMst.dat"); }
    // The first byte of every line of the file.
    std::string FileMarks() const {
        std::string marks;
        const std::string file = File();
        // Each step jumps past the next CRLF, so kList gives the offsets 0, 32 and so on. Every
        // line must end in CRLF, the last one too: find would otherwise return npos, and npos + 2
        // wraps round to 1.
        for (std::size_t at = 0; at < file.size(); at = file.find("\r\n", at) + 2) {
            marks += file[at];
        }
        return marks;
    }

    // The order of the members matters: editor is built last because its initializer uses window
    // and dir. The constructor body writes the list after that, so the list has to be read on
    // opening, not when the editor is built.
    TempDir dir;
    FakeEditorWindow window;
    EditorScreen editor{window, dir.path() / "Data"};
};

TEST(RowText, FiveFieldsAndEightTabs) {
    // Fields 0, 1, 2, 5 and 7 are kept. The tabs between them come in groups of 1, 1, 4 and 2,
    // eight in all.
    EXPECT_EQ(RowText("X1234,ABC,DEF,g,h,IJK,l,MN"), "X1234\tABC\tDEF\t\t\t\tIJK\t\tMN");
    EXPECT_EQ(RowText("O,,,,,,,,more"), "O\t\t\t\t\t\t\t\t");
    // Seven fields end at index 6, so field 7 is missing.
    EXPECT_THROW(RowText("a,b,c,d,e,f,g"), platform::IndexError);
}

TEST(EditorScreen, OpeningFillsTheRowsFromTheFile) {
    EditorFixture f;
    f.editor.Activated();
    EXPECT_EQ(f.window.deferredStarts, 1);
    f.editor.StartDelayElapsed();
    ASSERT_EQ(f.window.shownRows.size(), 4u);
    EXPECT_EQ(f.window.shownRows[1], "O1\t1002\tBeta\t\t\t\tBanks\t\tPrime");
    EXPECT_EQ(f.window.busyChanges, (std::vector<bool>{true, false}));
}

TEST(EditorScreen, MarkCommandsOnAllRowsAndOnSelections) {
    const struct {
        const char* name;
        void (EditorScreen::*command)();
        std::vector<int> selected;
        std::string marks;
    } cases[] = {
        {"AllSet", &EditorScreen::SetAllMarks, {2}, "OOOO"},
        {"AllClear", &EditorScreen::ClearAllMarks, {}, "----"},
        {"Set 0 and 3", &EditorScreen::SetSelectedMarks, {0, 3}, "OOXO"},
        {"Clear 1", &EditorScreen::ClearSelectedMarks, {1}, "--X-"},
        {"Set nothing", &EditorScreen::SetSelectedMarks, {}, "-OX-"},
        {"Clear nothing", &EditorScreen::ClearSelectedMarks, {}, "-OX-"},
    };
    for (const auto& c : cases) {
        EditorFixture f;
        f.Open();
        f.window.selected = c.selected;
        // Opening has already recorded one busy pair; without the clear it would count towards the
        // command.
        f.window.busyChanges.clear();
        (f.editor.*c.command)();
        EXPECT_EQ(f.window.busyChanges, (std::vector<bool>{true, false})) << c.name;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(f.window.shownRows[i].front(), c.marks[i]) << c.name;
        }
        f.editor.SaveAndExit();
        EXPECT_EQ(f.FileMarks(), c.marks) << c.name;
        EXPECT_EQ(f.window.events, (std::vector<std::string>{"menu", "hide"}));
        // Only the marks change.
        EXPECT_NE(f.File().find("3,1004,Delta,r,T,Food,x,Growth,extra\r\n"), std::string::npos);
    }
}

TEST(EditorScreen, CancelWritesNothingAndTheNextOpeningRereads) {
    EditorFixture f;
    f.Open();
    f.editor.SetAllMarks();
    f.editor.Cancel();
    EXPECT_EQ(f.File(), kList);
    f.Open();
    EXPECT_EQ(f.window.shownRows[0].front(), '-');
}

TEST(EditorScreen, ChartOpensTheFirstSelectedRowAndComesBackUnchanged) {
    EditorFixture f;
    f.Open();
    f.window.selected = {};
    f.editor.OpenSelectedChart();
    EXPECT_TRUE(f.window.events.empty());
    f.window.selected = {0, 2};
    f.editor.SetSelectedMarks();
    f.window.selected = {2, 3};
    f.editor.OpenSelectedChart();
    // Row 2 is the first of the selection. The busy changes of SetSelectedMarks do not go into
    // events, so the chart call is the only entry.
    EXPECT_EQ(f.window.events, std::vector<std::string>{"chart 2"});
    EXPECT_EQ(f.window.shownRows[0].front(), 'O');
}

TEST(EditorScreen, ShortLineStopsFillingAndAllSetAfterIt) {
    EditorFixture f("-0,1,A,r,T,S,x,M\r\n-1,2,B\r\n-2,3,C,r,T,S,x,M\r\n");
    try {
        f.Open();
        FAIL();
    } catch (const platform::IndexError& e) {
        EXPECT_EQ(e.context().line, 2);
        EXPECT_EQ(e.context().field, 5);
    }
    EXPECT_FALSE(f.window.busy);
    EXPECT_EQ(f.window.shownRows.size(), 1u);
    EXPECT_THROW(f.editor.SetAllMarks(), platform::IndexError);
    EXPECT_FALSE(f.window.busy);
    // Row 0 was marked before the command reached the short line, and that mark stays.
    EXPECT_EQ(f.window.shownRows[0].front(), 'O');
    f.window.selected = {0};
    f.editor.ClearSelectedMarks();  // the rows that exist still work
    EXPECT_EQ(f.window.shownRows[0].front(), '-');
}

TEST(EditorScreen, ExitAfterAFailedLoadWritesNothing) {
    EditorFixture f;
    f.Open();
    // Leaves a changed copy behind, which would show up as a new file if the failed load kept it
    // for saving.
    f.editor.SetAllMarks();
    f.editor.Cancel();
    std::filesystem::remove(f.dir.path() / "Data" / "MMst.dat");
    f.editor.Activated();
    f.window.busyChanges.clear();
    EXPECT_THROW(f.editor.StartDelayElapsed(), platform::FileOpenError);
    EXPECT_EQ(f.window.busyChanges, (std::vector<bool>{true, false}));
    EXPECT_TRUE(f.window.shownRows.empty());
    f.editor.SaveAndExit();  // the earlier, unsaved copy must not be written
    EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "Data" / "MMst.dat"));
    EXPECT_EQ(f.window.events.back(), "hide");
}

TEST(EditorScreen, SaveThatFailsOffersRetryLeaveAndStay) {
    const struct {
        const char* name;
        std::vector<SaveFailureChoice> choices;
        std::vector<std::string> events;
        std::string marks;  // of the file afterwards
    } cases[] = {
        {"stay", {SaveFailureChoice::Stay}, {"save failed"}, "-OX-"},
        {"leave without saving the marks",
         {SaveFailureChoice::Leave},
         {"save failed", "menu", "hide"},
         "-OX-"},
        {"retry twice, then leave",
         {SaveFailureChoice::Retry, SaveFailureChoice::Retry, SaveFailureChoice::Leave},
         {"save failed", "save failed", "save failed", "menu", "hide"},
         "-OX-"},
    };
    for (const auto& c : cases) {
        EditorFixture f;
        f.Open();
        f.editor.SetAllMarks();
        // The save fails as long as the link is there, so each Retry brings one more question: two
        // retries and a Leave make three.
        std::filesystem::create_symlink(f.dir.path() / "elsewhere",
                                        f.dir.path() / "Data" / ".velmora-save.lock");
        f.window.failureChoices = c.choices;
        f.editor.SaveAndExit();
        EXPECT_EQ(f.window.events, c.events) << c.name;
        EXPECT_EQ(f.FileMarks(), c.marks) << c.name;
        EXPECT_NE(f.window.failedSaveMessages.at(0).find("symbolic link"), std::string::npos);
    }
    // Closing the window after a failed save asks again, and saves once it can.
    EditorFixture f;
    f.Open();
    f.editor.SetAllMarks();
    const auto lock = f.dir.path() / "Data" / ".velmora-save.lock";
    std::filesystem::create_symlink(f.dir.path() / "elsewhere", lock);
    f.window.answer = SaveChoice::Save;
    f.editor.CloseRequested();
    // The window has no scripted choice to give and answers Stay, so the editor stays open with
    // its marks unsaved.
    EXPECT_EQ(f.window.events, (std::vector<std::string>{"ask", "save failed"}));
    std::filesystem::remove(lock);
    f.editor.CloseRequested();
    EXPECT_EQ(f.FileMarks(), "OOOO");
    EXPECT_EQ(f.window.events.back(), "hide");
}

TEST(EditorScreen, ClosingAsksOnlyWhenMarksChanged) {
    const struct {
        bool change;
        SaveChoice answer;
        std::vector<std::string> events;
        char mark;
    } cases[] = {
        {false, SaveChoice::Save, {"menu", "hide"}, '-'},
        {true, SaveChoice::Save, {"ask", "menu", "hide"}, 'O'},
        {true, SaveChoice::Discard, {"ask", "menu", "hide"}, '-'},
        {true, SaveChoice::Stay, {"ask"}, '-'},
    };
    for (const auto& c : cases) {
        EditorFixture f;
        f.Open();
        if (c.change) {
            f.editor.SetAllMarks();
        }
        f.window.answer = c.answer;
        f.editor.CloseRequested();
        EXPECT_EQ(f.window.events, c.events);
        EXPECT_EQ(f.File().front(), c.mark);
    }
}

}  // namespace
}  // namespace velmora::screens
