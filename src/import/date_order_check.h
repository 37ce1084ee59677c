#pragma once

#include <optional>

#include "import/price_csv.h"
#include "import/problem_collector.h"

namespace velmora::importer {

// Checks that the dated rows run one way, oldest or newest first, without a
// date twice. Which way is only known at the end (the first and the last
// date tell), so the steps against either way are noted as they come and the
// wrong ones reported by Finish.
class DateOrderCheck {
  public:
    explicit DateOrderCheck(ProblemCollector& problems) : problems_(problems) {}

    void Add(const DailyPrice& row);
    void Finish();
    bool newestFirst() const;

  private:
    struct Breaks {
        Problems kept;  // only the first few, word for word
        int count = 0;
    };

    // Only where a row was and its date; its prices are not needed here.
    struct Dated {
        std::chrono::sys_days date{};
        int secondOfDay = -1;
        int line = 0;
    };

    ProblemCollector& problems_;
    std::optional<Dated> first_;
    std::optional<Dated> previous_;
    Breaks risingBreaks_;   // steps down, wrong if the file runs oldest first
    Breaks fallingBreaks_;  // steps up, wrong if it runs newest first
};

}  // namespace velmora::importer
