#include "import/bulk_import.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/errors.h"
#include "platform/words.h"

namespace velmora::importer {
namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

bool IsArchive(const fs::path& path) {
    const std::string name = Lower(path.filename().string());
    return name.ends_with(".zip") || name.ends_with(".tar.gz") || name.ends_with(".tgz") ||
           name.ends_with(".tar");
}

bool LooksLikePriceTable(std::string_view name) {
    const std::string lower = Lower(std::string(name));
    return lower.ends_with(".csv") || lower.ends_with(".txt") || lower.ends_with(".tsv") ||
           lower.ends_with(".prn");
}

// One input to read: a file on disk, or a file unpacked from an archive.
struct Job {
    std::size_t index = 0;  // in BulkImportResult::files
    std::string name;
    fs::path file;                     // when on disk
    std::optional<std::string> bytes;  // when unpacked
    std::uintmax_t size = 0;
};

// A few jobs between the thread that finds and unpacks inputs and the
// threads that read them, so that unpacked bytes never pile up.
class JobQueue {
  public:
    explicit JobQueue(std::size_t capacity) : capacity_(capacity) {}

    void Push(Job job) {
        std::unique_lock lock(mutex_);
        roomLeft_.wait(lock, [&] { return jobs_.size() < capacity_; });
        jobs_.push_back(std::move(job));
        jobWaiting_.notify_one();
    }
    std::optional<Job> Pop() {
        std::unique_lock lock(mutex_);
        jobWaiting_.wait(lock, [&] { return !jobs_.empty() || closed_; });
        if (jobs_.empty()) {
            return std::nullopt;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        roomLeft_.notify_one();
        return job;
    }
    void Close() {
        std::lock_guard lock(mutex_);
        closed_ = true;
        jobWaiting_.notify_all();
    }

  private:
    std::size_t capacity_;
    std::mutex mutex_;
    std::condition_variable roomLeft_;
    std::condition_variable jobWaiting_;
    std::deque<Job> jobs_;
    bool closed_ = false;
};

using ArchivePtr = std::unique_ptr<archive, int (*)(archive*)>;

ArchivePtr OpenArchive(const fs::path& path) {
    ArchivePtr reader(archive_read_new(), &archive_read_free);
    archive_read_support_filter_all(reader.get());
    archive_read_support_format_all(reader.get());
    if (archive_read_open_filename(reader.get(), path.c_str(), 1 << 16) != ARCHIVE_OK) {
        throw platform::FileOpenError(
            platform::Fill(platform::Words("Import", "Cannot open the archive: %1"),
                           {archive_error_string(reader.get())}),
            {.file = path.string()});
    }
    return reader;
}

}  // namespace

BulkImportResult ImportMany(const BulkImportRequest& request) {
    BulkImportResult result;
    // Inputs on disk are listed first, so the total size is known for progress.
    std::vector<fs::path> files;
    std::vector<fs::path> archives;
    auto add = [&](const fs::path& path, bool named) {
        if (IsArchive(path)) {
            archives.push_back(path);
        } else if (named || LooksLikePriceTable(path.filename().string())) {
            files.push_back(path);
        }
    };
    for (const fs::path& path : request.paths) {
        std::error_code ec;
        if (fs::is_directory(path, ec)) {
            std::vector<fs::path> found;
            for (fs::recursive_directory_iterator it(path, ec), end; !ec && it != end;
                 it.increment(ec)) {
                if (it->is_regular_file(ec)) {
                    found.push_back(it->path());
                }
            }
            if (ec) {
                result.problems.push_back(
                    {DisplayPath(path.string()), std::nullopt,
                     platform::Fill(platform::Words("Import", "cannot list: %1"), {ec.message()})});
            }
            std::sort(found.begin(), found.end());
            for (const fs::path& f : found) {
                add(f, false);
            }
        } else if (fs::exists(path, ec)) {
            add(path, true);
        } else {
            result.problems.push_back({DisplayPath(path.string()), std::nullopt,
                                       platform::Words("Import", "no such file or folder")});
        }
    }
    std::uintmax_t bytesTotal = 0;
    for (const fs::path& f : files) {
        std::error_code ec;
        const auto size = fs::file_size(f, ec);
        bytesTotal += ec ? 0 : size;
    }
    for (const fs::path& a : archives) {
        std::error_code ec;
        const auto size = fs::file_size(a, ec);
        bytesTotal += ec ? 0 : size;
    }

    const auto cancelled = [&request] {
        return request.cancel != nullptr && request.cancel->load();
    };
    // A slot left empty is a file the cancel kept from being read.
    std::vector<std::unique_ptr<PreparedStock>> prepared;
    std::mutex resultMutex;  // guards result.files, prepared and progress
    int filesDone = 0;
    // Files on disk are all known at once; an archive's as it is unpacked.
    int filesFound = static_cast<int>(files.size());
    std::uintmax_t bytesDone = 0;
    auto newSlot = [&](const std::string& name) {
        std::lock_guard lock(resultMutex);
        result.files.push_back({name, {}});
        prepared.push_back(nullptr);
        return result.files.size() - 1;
    };

    JobQueue queue(8);
    const int threadCount =
        request.threads > 0 ? request.threads
                            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    {
        std::vector<std::jthread> readers;
        for (int t = 0; t < threadCount; ++t) {
            readers.emplace_back([&] {
                while (std::optional<Job> job = queue.Pop()) {
                    if (cancelled()) {
                        continue;
                    }
                    const ByteSource bytes =
                        job->bytes ? ByteSource([&job](const auto& take) { take(*job->bytes); })
                                   : FileBytes(job->file);
                    auto stock = std::make_unique<PreparedStock>();
                    try {
                        *stock = PrepareStock(bytes, job->name,
                                              {.given = request.given,
                                               .fileName = fs::path(job->name).filename().string(),
                                               .names = request.names},
                                              request.options,
                                              job->bytes ? job->bytes->size() : job->size);
                    } catch (const std::exception& e) {
                        // One input that breaks the reader must not stop the others.
                        stock->result.problems.push_back(
                            {job->name, std::nullopt,
                             platform::Fill(platform::Words("Import", "could not read: %1"),
                                            {e.what()})});
                    }
                    std::lock_guard lock(resultMutex);
                    prepared[job->index] = std::move(stock);
                    ++filesDone;
                    bytesDone += job->size;
                    if (request.onProgress) {
                        request.onProgress(filesDone, filesFound, bytesDone, bytesTotal);
                    }
                }
            });
        }
        for (const fs::path& f : files) {
            if (cancelled()) {
                newSlot(f.string());
                continue;
            }
            std::error_code ec;
            const auto size = fs::file_size(f, ec);
            queue.Push(Job{.index = newSlot(f.string()),
                           .name = f.string(),
                           .file = f,
                           .size = ec ? 0 : size});
        }
        for (const fs::path& a : archives) {
            if (cancelled()) {
                std::lock_guard lock(resultMutex);
                result.problems.push_back(
                    {DisplayPath(a.string()), std::nullopt,
                     platform::Words("Import", "not read: the import was cancelled")});
                continue;
            }
            try {
                ArchivePtr reader = OpenArchive(a);
                archive_entry* entry = nullptr;
                int status = ARCHIVE_OK;
                while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
                    if (cancelled()) {
                        std::lock_guard lock(resultMutex);
                        result.problems.push_back(
                            {DisplayPath(a.string()), std::nullopt,
                             platform::Words(
                                 "Import",
                                 "the import was cancelled before all of its files were read")});
                        break;
                    }
                    const char* entryName = archive_entry_pathname(entry);
                    if (archive_entry_filetype(entry) != AE_IFREG || entryName == nullptr ||
                        !LooksLikePriceTable(entryName)) {
                        continue;
                    }
                    Job job{.name = a.string() + "/" + entryName, .bytes = std::string()};
                    char buffer[1 << 16];
                    la_ssize_t n = 0;
                    while ((n = archive_read_data(reader.get(), buffer, sizeof buffer)) > 0) {
                        job.bytes->append(buffer, static_cast<std::size_t>(n));
                    }
                    if (n < 0) {
                        throw platform::FileOpenError(
                            platform::Fill(platform::Words("Import", "Cannot unpack %1: %2"),
                                           {entryName, archive_error_string(reader.get())}),
                            {.file = a.string()});
                    }
                    job.index = newSlot(job.name);
                    {
                        std::lock_guard lock(resultMutex);
                        ++filesFound;
                    }
                    queue.Push(std::move(job));
                }
                if (status != ARCHIVE_EOF && status != ARCHIVE_OK) {
                    throw platform::FileOpenError(
                        platform::Fill(platform::Words("Import", "Cannot read the archive: %1"),
                                       {archive_error_string(reader.get())}),
                        {.file = a.string()});
                }
            } catch (const platform::Error& e) {
                std::lock_guard lock(resultMutex);
                result.problems.push_back(ProblemFrom(e));
            }
            std::error_code ec;
            const auto size = fs::file_size(a, ec);
            std::lock_guard lock(resultMutex);
            bytesDone += ec ? 0 : size;
        }
        queue.Close();
    }  // the readers finish here

    result.cancelled = cancelled();
    std::vector<PreparedStock*> all;
    int good = 0;
    for (const auto& stock : prepared) {
        if (stock != nullptr) {
            all.push_back(stock.get());
            good += stock->result.problems.empty() ? 1 : 0;
        }
    }
    if (request.onWriting) {
        request.onWriting(good);
    }
    CommitStocks(request.options.dataDir, all);
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        if (prepared[i] == nullptr) {
            result.files[i].notRead = true;
            ++result.notRead;
            continue;
        }
        result.files[i].result = std::move(prepared[i]->result);
        result.files[i].stock = std::move(prepared[i]->stock);
        if (result.files[i].result.problems.empty()) {
            ++result.imported;
        } else {
            ++result.failed;
        }
    }
    return result;
}

}  // namespace velmora::importer
