#include "import/bulk_import.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>

#include "import/archive_entries.h"
#include "import/folder_walk.h"
#include "platform/errors.h"
#include "platform/words.h"

namespace velmora::importer {
namespace {

namespace fs = std::filesystem;

// An archive's member up to this size is unpacked whole and read on a
// reading thread; a larger one is read as it is unpacked, on the unpacking
// thread, so no member is ever held whole, whatever its size.
constexpr std::size_t kWholeMember = std::size_t{2} << 20;

// One input to read: a file on disk, or a file unpacked from an archive.
struct Job {
    std::size_t index = 0;  // in BulkImportResult::files
    std::string name;
    fs::path file;                             // when on disk
    std::shared_ptr<const std::string> bytes;  // when unpacked; hard links share them
    std::uintmax_t size = 0;                   // of the file on disk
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
    void Close() noexcept {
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

// Closes the queue however the unpacking ends, so that no reading thread
// waits for ever.
class QueueCloser {
  public:
    explicit QueueCloser(JobQueue& queue) : queue_(queue) {}
    QueueCloser(const QueueCloser&) = delete;
    QueueCloser& operator=(const QueueCloser&) = delete;
    ~QueueCloser() { queue_.Close(); }

  private:
    JobQueue& queue_;
};

// A hard link met in an archive, waiting for the bytes of the member it names.
struct PendingLink {
    Job job;
    std::string target;
};

// What the reading threads and the unpacking thread share while an import
// runs; result.files and the prepared stocks are kept in the order the
// inputs were found.
class Importing {
  public:
    Importing(const BulkImportRequest& request, BulkImportResult& result, JobQueue& queue,
              int filesOnDisk, std::uintmax_t bytesTotal)
        : request_(request),
          result_(result),
          queue_(queue),
          filesFound_(filesOnDisk),
          bytesTotal_(bytesTotal) {}

    bool Cancelled() const { return request_.cancel != nullptr && request_.cancel->load(); }

    // Whether an input is read: every one, or on a second pass those asked about.
    bool Asked(const std::string& name) const {
        return !request_.answers || request_.answers(name).has_value();
    }

    // A slot in the results for an input, in the order they are found.
    Job NewJob(const std::string& name, bool inArchive) {
        std::lock_guard lock(mutex_);
        result_.files.push_back({name, {}});
        prepared_.push_back(nullptr);
        filesFound_ += inArchive ? 1 : 0;
        return {.index = result_.files.size() - 1, .name = name};
    }

    void AddProblem(Problem problem) {
        std::lock_guard lock(mutex_);
        result_.problems.push_back(std::move(problem));
    }

    void AddBytesDone(std::uintmax_t bytes) {
        std::lock_guard lock(mutex_);
        bytesDone_ += bytes;
    }

    // Reads one input; whatever goes wrong, the input gets a result.
    void Read(const Job& job, const ByteSource& bytes) noexcept {
        std::unique_ptr<PreparedStock> stock;
        try {
            try {
                // On a second pass each input reads with the answers to its own questions.
                ImportRequest options = request_.options;
                master::StockEntry given = request_.given;
                if (request_.answers) {
                    const InputAnswers answers =
                        request_.answers(job.name).value_or(InputAnswers{});
                    options.decimal = answers.decimal;
                    options.dateOrder = answers.dateOrder;
                    given.market = answers.market.empty() ? given.market : answers.market;
                }
                stock = std::make_unique<PreparedStock>(
                    PrepareStock(bytes, job.name,
                                 {.given = given,
                                  .fileName = fs::path(job.name).filename().string(),
                                  .names = request_.names},
                                 options, job.bytes ? job.bytes->size() : job.size));
            } catch (const std::bad_alloc&) {
                stock = Failed(job, platform::Words("Import", "could not read: out of memory"));
            } catch (const std::exception& e) {
                // One input that breaks the reader must not stop the others.
                stock = Failed(job, platform::Fill(platform::Words("Import", "could not read: %1"),
                                                   {e.what()}));
            }
            Store(job, std::move(stock));
        } catch (...) {
            // No memory even for the message: the input stays without a
            // result and is counted as not read.
        }
    }

    // An input that is not read, with why.
    void Refuse(const Job& job, const std::string& why) { Store(job, Failed(job, why)); }

    // Unpacks the current member of archive for jobs (one, or the hard links
    // that name it): whole when it is small, for all of them; else as a
    // stream, for the first. Returns the jobs still waiting for its bytes.
    std::vector<Job> Unpack(ArchiveEntries& archive, std::vector<Job> jobs) {
        auto whole = std::make_shared<std::string>();
        std::array<char, std::size_t{1} << 16> buffer{};
        bool ended = false;
        try {
            while (whole->size() <= kWholeMember) {
                const std::size_t n = archive.Read(buffer);
                if (n == 0) {
                    ended = true;
                    break;
                }
                whole->append(buffer.data(), n);
            }
        } catch (const platform::Error& e) {
            for (const Job& job : jobs) {
                Refuse(job, DescribeWithoutPlace(e));
            }
            return {};
        }
        if (ended) {
            for (Job& job : jobs) {
                job.bytes = whole;
                queue_.Push(std::move(job));
            }
            return {};
        }
        Job first = std::move(jobs.front());
        jobs.erase(jobs.begin());
        Read(first, [&](const std::function<void(std::string_view)>& take) {
            take(*whole);
            whole.reset();
            for (std::size_t n = archive.Read(buffer); n > 0; n = archive.Read(buffer)) {
                take(std::string_view(buffer.data(), n));
            }
        });
        return jobs;
    }

    // Every price table in an archive, member by member.
    void UnpackArchive(const fs::path& path) {
        std::vector<PendingLink> links;
        try {
            ArchiveEntries archive(path);
            while (std::optional<ArchiveEntry> entry = archive.Next()) {
                if (Cancelled()) {
                    AddProblem({DisplayPath(path.string()), std::nullopt,
                                platform::Words("Import",
                                                "the import was cancelled before all of its "
                                                "files were read")});
                    break;
                }
                if (entry->kind == ArchiveEntry::Kind::Folder ||
                    !LooksLikePriceTable(entry->name) ||
                    !Asked(path.string() + "/" + entry->name)) {
                    continue;
                }
                Job job = NewJob(path.string() + "/" + entry->name, true);
                if (!entry->nameProblem.empty()) {
                    Refuse(job, entry->nameProblem);
                    continue;
                }
                switch (entry->kind) {
                    case ArchiveEntry::Kind::File:
                        Unpack(archive, {std::move(job)});
                        break;
                    case ArchiveEntry::Kind::HardLink:
                        links.push_back({std::move(job), entry->linkTarget});
                        break;
                    case ArchiveEntry::Kind::SymbolicLink:
                        Refuse(job, platform::Fill(
                                        platform::Words("Import",
                                                        "a symbolic link to %1; links inside an "
                                                        "archive are not followed (import the "
                                                        "file it names, or unpack the archive "
                                                        "and import the folder)"),
                                        {entry->linkTarget}));
                        break;
                    default:
                        Refuse(job, platform::Words("Import",
                                                    "not a regular file (a device or a FIFO "
                                                    "in the archive), so there is nothing to "
                                                    "read"));
                }
            }
        } catch (const platform::Error& e) {
            AddProblem(ProblemFrom(e));
        }
        UnpackLinks(path, std::move(links));
        std::error_code ec;
        const auto size = fs::file_size(path, ec);
        AddBytesDone(ec ? 0 : size);
    }

    std::vector<std::unique_ptr<PreparedStock>> TakePrepared() { return std::move(prepared_); }

  private:
    std::unique_ptr<PreparedStock> Failed(const Job& job, const std::string& why) {
        auto stock = std::make_unique<PreparedStock>();
        stock->result.problems.push_back({job.name, std::nullopt, why});
        return stock;
    }

    void Store(const Job& job, std::unique_ptr<PreparedStock> stock) {
        std::lock_guard lock(mutex_);
        prepared_[job.index] = std::move(stock);
        ++filesDone_;
        bytesDone_ += job.size;
        if (request_.onProgress) {
            request_.onProgress(filesDone_, filesFound_, bytesDone_, bytesTotal_);
        }
    }

    // A hard link's member holds no bytes: they are the bytes of the member
    // it names, which the archive is read again from its start for.
    void UnpackLinks(const fs::path& path, std::vector<PendingLink> links) {
        bool served = true;
        while (!links.empty() && served && !Cancelled()) {
            served = false;
            try {
                ArchiveEntries archive(path);
                while (!links.empty()) {
                    const std::optional<ArchiveEntry> entry = archive.Next();
                    if (!entry) {
                        break;
                    }
                    if (entry->kind != ArchiveEntry::Kind::File) {
                        continue;
                    }
                    std::vector<Job> jobs;
                    const auto named = std::stable_partition(
                        links.begin(), links.end(),
                        [&](const PendingLink& link) { return link.target != entry->name; });
                    for (auto it = named; it != links.end(); ++it) {
                        jobs.push_back(std::move(it->job));
                    }
                    links.erase(named, links.end());
                    if (jobs.empty()) {
                        continue;
                    }
                    served = true;
                    for (Job& left : Unpack(archive, std::move(jobs))) {
                        links.push_back({std::move(left), entry->name});
                    }
                }
            } catch (const platform::Error& e) {
                for (const PendingLink& link : links) {
                    Refuse(link.job, DescribeWithoutPlace(e));
                }
                return;
            }
        }
        if (Cancelled()) {
            return;  // their slots stay empty: not read
        }
        for (const PendingLink& link : links) {
            Refuse(link.job,
                   platform::Fill(platform::Words("Import",
                                                  "a hard link to %1, which the archive does not "
                                                  "hold as a file; import that file instead"),
                                  {link.target}));
        }
    }

    const BulkImportRequest& request_;
    BulkImportResult& result_;
    JobQueue& queue_;
    std::mutex mutex_;  // guards result_.files, prepared_ and the counts
    // A slot left empty is a file the cancel kept from being read.
    std::vector<std::unique_ptr<PreparedStock>> prepared_;
    int filesDone_ = 0;
    int filesFound_ = 0;  // files on disk are known at once; an archive's as it is unpacked
    std::uintmax_t bytesDone_ = 0;
    std::uintmax_t bytesTotal_ = 0;
};

// What the paths name on disk: price files and archives, with their total
// size for the progress.
struct Inputs {
    std::vector<fs::path> files;
    std::vector<fs::path> archives;
    std::uintmax_t bytes = 0;
};

// Inputs on disk are listed first, so the total size is known for progress.
Inputs ListInputs(const std::vector<fs::path>& paths, Problems& problems) {
    Inputs inputs;
    auto add = [&](const fs::path& path, bool named) {
        if (IsArchive(path)) {
            inputs.archives.push_back(path);
        } else if (named || LooksLikePriceTable(path.filename().string())) {
            inputs.files.push_back(path);
        }
    };
    for (const fs::path& path : paths) {
        std::error_code ec;
        if (fs::is_directory(path, ec)) {
            for (const fs::path& f : WalkFolder(path, problems)) {
                add(f, false);
            }
        } else if (fs::exists(path, ec)) {
            add(path, true);
        } else {
            problems.push_back({DisplayPath(path.string()), std::nullopt,
                                platform::Words("Import", "no such file or folder")});
        }
    }
    for (const std::vector<fs::path>* list : {&inputs.files, &inputs.archives}) {
        for (const fs::path& f : *list) {
            std::error_code ec;
            const auto size = fs::file_size(f, ec);
            inputs.bytes += ec ? 0 : size;
        }
    }
    return inputs;
}

// Queues every file on disk the request still wants.
void QueueFiles(const std::vector<fs::path>& files, Importing& importing, JobQueue& queue) {
    for (const fs::path& f : files) {
        if (!importing.Asked(f.string())) {
            continue;
        }
        Job job = importing.NewJob(f.string(), false);
        if (importing.Cancelled()) {
            continue;
        }
        std::error_code ec;
        const auto size = fs::file_size(f, ec);
        job.file = f;
        job.size = ec ? 0 : size;
        queue.Push(std::move(job));
    }
}

// Unpacks each archive onto the queue; after a cancel each is named unread.
void UnpackArchives(const std::vector<fs::path>& archives, Importing& importing) {
    for (const fs::path& a : archives) {
        if (importing.Cancelled()) {
            importing.AddProblem({DisplayPath(a.string()), std::nullopt,
                                  platform::Words("Import", "not read: the import was cancelled")});
            continue;
        }
        importing.UnpackArchive(a);
    }
}

// Reads every input on a pool of reading threads while this thread lists
// the files and unpacks the archives onto their queue.
void ReadInPool(const BulkImportRequest& request, const Inputs& inputs, Importing& importing,
                JobQueue& queue) {
    const int threadCount =
        request.threads > 0 ? request.threads
                            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::jthread> readers;
    // Destroyed before the readers are joined, it closes the queue however
    // this function ends: also when a thread cannot be started or the
    // unpacking throws.
    const QueueCloser closer(queue);
    for (int t = 0; t < threadCount; ++t) {
        readers.emplace_back([&] {
            while (std::optional<Job> job = queue.Pop()) {
                if (importing.Cancelled()) {
                    continue;
                }
                const std::shared_ptr<const std::string> bytes = job->bytes;
                importing.Read(*job, bytes
                                         ? ByteSource([&bytes](const auto& take) { take(*bytes); })
                                         : FileBytes(job->file));
            }
        });
    }
    QueueFiles(inputs.files, importing, queue);
    UnpackArchives(inputs.archives, importing);
}  // the readers finish here

// Writes the stocks read well in one commit and files every outcome in its
// slot; a slot left empty is a file the cancel kept from being read.
void CommitAndCount(const BulkImportRequest& request,
                    std::vector<std::unique_ptr<PreparedStock>> prepared,
                    BulkImportResult& result) {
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
}

}  // namespace

BulkImportResult ImportMany(const BulkImportRequest& request) {
    BulkImportResult result;
    const Inputs inputs = ListInputs(request.paths, result.problems);
    JobQueue queue(8);
    Importing importing(request, result, queue, static_cast<int>(inputs.files.size()),
                        inputs.bytes);
    ReadInPool(request, inputs, importing, queue);
    result.cancelled = importing.Cancelled();
    CommitAndCount(request, importing.TakePrepared(), result);
    return result;
}

}  // namespace velmora::importer
