#pragma once

#include <optional>
#include <string>
#include <vector>

#include "import/problem.h"

namespace velmora::importer {

// Gathers the problems of one input file; every problem it makes names that
// file, so the readers only say where and what.
class ProblemCollector {
  public:
    explicit ProblemCollector(std::string fileName) : fileName_(std::move(fileName)) {}

    // A problem on one line (from 1).
    void Add(int line, std::string message);
    // A problem of the file as a whole.
    void AddToFile(std::string message);
    void Add(Problem problem) { problems_.push_back(std::move(problem)); }
    // A problem a program words itself (see ProblemKind); line 0 for the file.
    void Add(int line, std::string message, ProblemKind kind, std::vector<std::string> values);

    bool empty() const { return problems_.empty(); }
    const std::string& fileName() const { return fileName_; }
    const Problems& problems() const { return problems_; }

    // Puts the problems in the order of their lines; problems of the whole
    // file first.
    void SortByLine();
    Problems Take() && { return std::move(problems_); }

  private:
    std::string fileName_;
    Problems problems_;
};

}  // namespace velmora::importer
