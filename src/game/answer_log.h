#pragma once

#include "history/answer_record.h"

namespace velmora::game {

// Where the game screen reports every settled answer. The program hands it a
// log that appends to the answer history; tests hand it a recorder.
class AnswerLog {
  public:
    virtual ~AnswerLog() = default;
    // Keeps answer. May throw a platform error; the game is settled by then.
    virtual void Record(const history::AnswerRecord& answer) = 0;
};

// Keeps nothing: the log of a screen nobody gave one.
class NullAnswerLog final : public AnswerLog {
  public:
    void Record(const history::AnswerRecord&) override {}
};

}  // namespace velmora::game
