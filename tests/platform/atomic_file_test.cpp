/*
 * Runs the atomic write functions on real temporary folders and checks what is left on disk.
 * WriteFileAtomically handles one file, StagedFile shows the state between writing and committing,
 * and ReplaceFiles takes many files in groups and can record the old ones for Restore.
 * RemoveStaleTemporaries clears up after writers that died. The tests read contents back and
 * compare permission bits, and they count folder entries, because a forgotten temporary shows up
 * only as one entry too many.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/errors.h"
#include "temp_dir.h"

namespace velmora::platform {
namespace {

using velmora::testing::TempDir;

// Counts direct children only, so a folder with files in it adds one. Hidden names and links count
// too, which is what lets a left-over temporary be noticed whatever it is called.
int Entries(const std::filesystem::path& folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder),
                                          std::filesystem::directory_iterator()));
}

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoTemporary) {
    TempDir dir;
    const auto file = dir.Write("MMst.dat", "old");
    WriteFileAtomically(file, "new content");
    EXPECT_EQ(dir.Read("MMst.dat"), "new content");
    EXPECT_EQ(Entries(dir.path()), 1);
}

TEST(WriteFileAtomically, FailureKeepsTheOldFileAndNamesIt) {
    TempDir dir;
    // A folder takes the place of the output file. The folder nested in it shows afterwards that
    // the failed write did not clear the way by deleting anything.
    std::filesystem::create_directories(dir.path() / "target" / "inside");
    try {
        WriteFileAtomically(dir.path() / "target", "new");
        FAIL();
    } catch (const FileWriteError& e) {
        EXPECT_NE(std::string(e.what()).find("target"), std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "target" / "inside"));
    // A missing parent folder is an error for the caller, reported with the same exception type;
    // it is not created on the way.
    EXPECT_THROW(WriteFileAtomically(dir.path() / "missing-folder" / "f", "x"), FileWriteError);
}

TEST(WriteFileAtomically, RefusesEverythingButRegularFiles) {
    const struct {
        const char* name;
        mode_t type;
        const char* kind;
    } cases[] = {
        {"a FIFO", S_IFIFO, "it is a FIFO, not a regular file"},
        {"a device node", S_IFCHR, "it is a device, not a regular file"},
        {"a folder", S_IFDIR, "it is a folder, not a regular file"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const auto special = dir.path() / "out.png";
        // Folders need their own call, since mknod on Linux does not make them. The device number
        // matters only for S_IFCHR; the FIFO passes 0.
        if (c.type == S_IFDIR) {
            std::filesystem::create_directory(special);
        } else if (::mknod(special.c_str(), c.type | 0644, c.type == S_IFCHR ? makedev(1, 7) : 0) !=
                   0) {
            ADD_FAILURE() << "cannot make " << c.name << " (device nodes need root)";
            continue;
        }
        // lstat describes the entry itself and opens nothing, so looking at the FIFO cannot block.
        struct stat before {};
        ::lstat(special.c_str(), &before);
        try {
            WriteFileAtomically(special, "png");
            ADD_FAILURE() << c.name;
        } catch (const FileWriteError& e) {
            EXPECT_NE(std::string(e.what()).find(c.kind), std::string::npos) << e.what();
        }
        struct stat after {};
        ::lstat(special.c_str(), &after);
        // st_mode holds the type as well as the permission bits, and an equal inode number shows
        // it is still the same node, not a new one of the same kind put in its place.
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
        EXPECT_EQ(Entries(dir.path()), 1) << c.name;
    }
}

TEST(WriteFileAtomically, ALinkKeepsPointingAtTheFileItReplaces) {
    const struct {
        const char* name;
        std::filesystem::path link;  // relative links are read from the link's folder
        bool targetExists;
    } cases[] = {
        {"absolute link", "", true},
        {"relative link", "real/list.dat", true},
        {"link to a file not made yet", "real/list.dat", false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        std::filesystem::create_directory(dir.path() / "real");
        const auto target = dir.path() / "real" / "list.dat";
        if (c.targetExists) {
            dir.Write("real/list.dat", "old");
            ::chmod(target.c_str(), 0640);
        }
        const auto link = dir.path() / "MMst.dat";
        // An empty link in the table stands for the absolute target, which is known only once the
        // temporary folder exists. The relative text is stored as it is and resolves from
        // dir.path(), where the link lies, not from the working directory.
        std::filesystem::create_symlink(c.link.empty() ? target : c.link, link);
        WriteFileAtomically(link, "new");
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << c.name;
        EXPECT_EQ(dir.Read("real/list.dat"), "new") << c.name;
        // Counted in the target's folder: one entry means the new content took the name list.dat
        // and no temporary stayed beside it.
        EXPECT_EQ(Entries(dir.path() / "real"), 1) << c.name;
        if (c.targetExists) {
            struct stat status {};
            ::stat(target.c_str(), &status);
            // The mask drops the file type and keeps the permission, setuid, setgid and sticky
            // bits. Without an old file there are no bits to keep, so that case is not checked.
            EXPECT_EQ(status.st_mode & 07777, 0640u) << c.name;
        }
    }
}

TEST(WriteFileAtomically, KeepsThePermissionBitsOfTheReplacedFile) {
    TempDir dir;
    const auto file = dir.Write("MMst.dat", "old");
    // 0664 would expose bits left to the umask: with 022 a newly created file ends up as 0644.
    // 0444 shows that a read-only file can still be replaced, as a rename needs write permission
    // on the folder, not on the file.
    for (const mode_t mode : {0600, 0640, 0664, 0444}) {
        ::chmod(file.c_str(), mode);
        WriteFileAtomically(file, "new");
        struct stat status {};
        ::stat(file.c_str(), &status);
        EXPECT_EQ(status.st_mode & 07777, mode);
    }
}

// The id of a process that has ended.
pid_t DeadProcess() {
    // The wait matters: until it is reaped, an ended child stays a zombie whose id still exists.
    // _exit keeps the child from running the exit handlers and flushing the buffers it copied from
    // the test process.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(RemoveStaleTemporaries, RemovesOnlyTheTemporariesOfEndedWriters) {
    TempDir dir;
    const std::string prefix(kTemporaryPrefix);
    const std::string dead = prefix + std::to_string(DeadProcess()) + "-1";
    // The test process itself plays the running writer. It waits for the cleaner below, so this id
    // stays alive during the whole cleanup.
    const std::string live = prefix + std::to_string(::getpid()) + "-2";
    const std::string locked = prefix + std::to_string(DeadProcess()) + "-3";
    const std::string unnamed = prefix + "x";
    for (const auto& name : {dead, live, locked, unnamed}) {
        dir.Write(name, "half");
    }
    dir.Write("MMst.dat", "keep");
    // A writer in another process namespace would show only its lock.
    const int fd = ::open((dir.path() / locked).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // The cleanup runs in a child so that the live temporary belongs to another process than the
    // one cleaning, as it would with two programs sharing a folder.
    const pid_t cleaner = ::fork();
    if (cleaner == 0) {
        RemoveStaleTemporaries(dir.path());
        ::_exit(0);
    }
    ::waitpid(cleaner, nullptr, 0);
    ::close(fd);
    // The name without a process id has no lock either, so it goes like the dead one. Of the two
    // that stay, the first is kept by its running process and the second by its lock alone, since
    // its id belongs to an ended process.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / dead));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / unnamed));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / live));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / locked));
    EXPECT_EQ(dir.Read("MMst.dat"), "keep");
}

TEST(StagedFile, UncommittedChangesNothingAndLeavesNothing) {
    TempDir dir;
    const auto file = dir.Write("WAM.dat", "old");
    {
        // Constructing already writes the temporary, hence two entries, while the target keeps its
        // old bytes. Leaving the block without a commit has to remove it again.
        StagedFile staged(file, "new");
        EXPECT_EQ(dir.Read("WAM.dat"), "old");
        EXPECT_EQ(Entries(dir.path()), 2);
    }
    EXPECT_EQ(dir.Read("WAM.dat"), "old");
    EXPECT_EQ(Entries(dir.path()), 1);
}

// Files in two folders, more than two groups of them; old ones keep their
// permission bits, and a link is followed to the file it points at.
TEST(ReplaceFiles, ReplacesEveryFileAndLeavesNoTemporary) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "a");
    std::filesystem::create_directories(dir.path() / "b");
    // Even numbers go to folder a and odd ones to b, so neighbours in the list always lie in
    // different folders.
    const auto name = [](int i) {
        return std::string(i % 2 == 0 ? "a" : "b") + "/W" + std::to_string(i);
    };
    const auto mode = [](int i) { return i % 2 == 0 ? 0640u : 0600u; };
    std::vector<std::string> bytes;
    for (int i = 0; i < 150; ++i) {
        // Every third file exists beforehand, 50 in all and 25 in each folder, so each group mixes
        // replaced and newly created files.
        if (i % 3 == 0) {
            ::chmod(dir.Write(name(i), "old").c_str(), mode(i));
        }
        // The number and the growing tail make each content unique, so bytes that end up under the
        // wrong name are noticed.
        bytes.push_back("new " + std::to_string(i) + std::string(static_cast<std::size_t>(i), 'x'));
    }
    bytes.emplace_back("through the link");
    dir.Write("b/real", "old");
    std::filesystem::create_symlink("../b/real", dir.path() / "a" / "link");
    std::vector<NewContent> files;
    for (int i = 0; i < 150; ++i) {
        files.push_back({dir.path() / name(i), bytes[static_cast<std::size_t>(i)]});
    }
    files.push_back({dir.path() / "a" / "link", bytes.back()});

    ReplaceFiles(files);
    for (int i = 0; i < 150; ++i) {
        EXPECT_EQ(dir.Read(name(i)), bytes[static_cast<std::size_t>(i)]) << name(i);
        if (i % 3 == 0) {
            struct stat status {};
            ::stat((dir.path() / name(i)).c_str(), &status);
            EXPECT_EQ(status.st_mode & 07777, mode(i)) << name(i);
        }
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "a" / "link"));
    EXPECT_EQ(dir.Read("b/real"), "through the link");
    EXPECT_EQ(Entries(dir.path() / "a"), 76);  // 75 files and the link
    EXPECT_EQ(Entries(dir.path() / "b"), 76);  // 75 files and the link's file
}

// A file that cannot be written stops the replacement before its group is
// renamed: the groups before it are new, its own and the later ones old.
// With a record of what was replaced, all of it can be taken back: the old
// files return and the files that were new are gone.
TEST(ReplaceFiles, AFailureNamesTheFileAndLeavesItsGroupOld) {
    const struct {
        const char* name;
        int failing;   // the file with a folder in its place
        int replaced;  // the files replaced before it
        bool takenBack;
    } cases[] = {
        {"in the first group", 10, 0, false},
        {"in the second group", 100, 64, false},
        {"in the second group, taken back", 100, 64, true},
    };
    // Every seventh file is new; the others replace an old one.
    const auto isNew = [](int i) { return i % 7 == 3; };
    for (const auto& c : cases) {
        TempDir dir;
        std::vector<std::string> names;
        std::vector<NewContent> files;
        for (int i = 0; i < 150; ++i) {
            names.push_back("W" + std::to_string(i));
            // This has to come before the isNew choice: 10 % 7 is 3, so file 10 would otherwise
            // get nothing in its place, and 100 % 7 is 2, so file 100 would get an ordinary old
            // file.
            if (i == c.failing) {
                std::filesystem::create_directory(dir.path() / names.back());
            } else if (!isNew(i)) {
                dir.Write(names.back(), "old");
            }
        }
        for (const std::string& name : names) {
            files.push_back({dir.path() / name, "new"});
        }
        ReplacedFiles undo;
        try {
            ReplaceFiles(files, c.takenBack ? &undo : nullptr);
            ADD_FAILURE() << c.name;
        } catch (const FileWriteError& e) {
            EXPECT_NE(std::string(e.what()).find(names[static_cast<std::size_t>(c.failing)]),
                      std::string::npos)
                << c.name << ": " << e.what();
        }
        // An empty list is expected from Restore, so no path is reported back.
        if (c.takenBack) {
            EXPECT_EQ(undo.Restore(), std::vector<std::filesystem::path>()) << c.name;
        }
        // Counts what should exist, to compare with the folder at the end. 21 of the 150 files are
        // new. A failure at 10 gives 1 + 149 - 20 = 130 entries; one at 100 gives 138, as 9 new
        // files were in the first group; taken back, it is 129.
        int present = 1;  // the folder in the way
        for (int i = 0; i < 150; ++i) {
            if (i == c.failing) {
                continue;
            }
            const std::string name = names[static_cast<std::size_t>(i)];
            // With a failure at 100, files 0 to 63 hold the new text and the rest are untouched.
            // File 59 is new and present, while file 66 is new but must not exist.
            const bool replaced = i < c.replaced && !c.takenBack;
            if (isNew(i) && !replaced) {
                EXPECT_FALSE(std::filesystem::exists(dir.path() / name)) << c.name << ", " << name;
                continue;
            }
            ++present;
            EXPECT_EQ(dir.Read(name), replaced ? "new" : "old") << c.name << ", " << name;
        }
        EXPECT_TRUE(
            std::filesystem::is_directory(dir.path() / names[static_cast<std::size_t>(c.failing)]))
            << c.name;
        EXPECT_EQ(Entries(dir.path()), present) << c.name;  // no temporary, no old copy left
    }
}

}  // namespace
}  // namespace velmora::platform
