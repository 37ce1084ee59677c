/*
 * Collects the regular files of a folder tree and tells tables and archives by the ending of their
 * names. WalkFolder gathers the paths through the recursive Walk and sorts them once at the end;
 * the name tests are separate, and the walk does not apply them. Listing errors go into the
 * caller's Problems instead of ending the walk.
 */
#include "import/folder_walk.h"

#include <algorithm>
#include <string>

#include "platform/words.h"

namespace velmora::importer {
namespace {

namespace fs = std::filesystem;

// Changes ASCII letters only, whatever the locale, so the bytes of other characters in a name stay
// as they are.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

void CannotList(const fs::path& folder, const std::error_code& ec, Problems& problems) {
    problems.push_back(
        {DisplayPath(folder.string()), std::nullopt,
         platform::Fill(platform::Words("Import",
                                        "cannot list: %1; its files were not imported (make it "
                                        "readable, or leave it out, and import again)"),
                        {ec.message()})});
}

void Walk(const fs::path& folder, std::vector<fs::path>& files, Problems& problems) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        CannotList(folder, ec, problems);
        return;
    }
    std::vector<fs::path> folders;
    // A failed increment sets ec and makes the iterator equal to end, so the loop can stop by its
    // own condition; the check after the loop is what reports a listing that broke off.
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) {
            break;
        }
        // A separate error code keeps a failed test of one entry from ending the listing. A
        // dangling link matches neither test and is left out.
        std::error_code kind;
        // A link to a folder may lead back up; only real folders are walked.
        if (it->is_directory(kind) && !it->is_symlink(kind)) {
            folders.push_back(it->path());
        } else if (it->is_regular_file(kind)) {
            files.push_back(it->path());
        }
    }
    if (ec) {
        CannotList(folder, ec, problems);
    }
    // Directory order is unspecified; sorting the subfolders makes the problems come in the same
    // order on every run.
    std::sort(folders.begin(), folders.end());
    for (const fs::path& sub : folders) {
        Walk(sub, files, problems);
    }
}

}  // namespace

bool LooksLikePriceTable(std::string_view name) {
    const std::string lower = Lower(name);
    return lower.ends_with(".csv") || lower.ends_with(".txt") || lower.ends_with(".tsv") ||
           lower.ends_with(".prn");
}

bool IsArchive(const fs::path& path) {
    const std::string name = Lower(path.filename().string());
    return name.ends_with(".zip") || name.ends_with(".tar.gz") || name.ends_with(".tgz") ||
           name.ends_with(".tar");
}

std::vector<fs::path> WalkFolder(const fs::path& folder, Problems& problems) {
    std::vector<fs::path> files;
    Walk(folder, files, problems);
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace velmora::importer
