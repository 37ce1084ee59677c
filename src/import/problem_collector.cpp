/*
 * Collects problems under one file name, in the order they are reported until SortByLine is
 * called.
 */
#include "import/problem_collector.h"

#include <algorithm>

namespace velmora::importer {

void ProblemCollector::Add(int line, std::string message) {
    problems_.push_back({fileName_, line, std::move(message)});
}

void ProblemCollector::Add(int line, std::string message, ProblemKind kind,
                           std::vector<std::string> values) {
    problems_.push_back({fileName_, line > 0 ? std::optional(line) : std::nullopt,
                         std::move(message), kind, std::move(values)});
}

void ProblemCollector::AddToFile(std::string message) {
    problems_.push_back({fileName_, std::nullopt, std::move(message)});
}

void ProblemCollector::SortByLine() {
    std::stable_sort(problems_.begin(), problems_.end(), [](const Problem& a, const Problem& b) {
        return a.line.value_or(0) < b.line.value_or(0);
    });
}

}  // namespace velmora::importer
