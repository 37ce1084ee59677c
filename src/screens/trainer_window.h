#pragma once

#include <string>

#include "platform/bitmap.h"

namespace velmora::trainer {

// What the Answer button of the trainer screen says.
enum class AnswerButton { Answer, Next, NewRound };

// What the trainer screen's rules need from their window. The Qt form
// implements it; tests implement it with a fake that records the calls.
class TrainerWindow {
  public:
    virtual ~TrainerWindow() = default;
    virtual void ShowChart(const platform::Bitmap& bitmap) = 0;
    // The lines under the chart: question, coins, results, code (UTF-8).
    virtual void ShowStatus(const std::string& text) = 0;
    virtual void SetAnswerButton(AnswerButton button) = 0;
    // A message the player must read, such as a refused code (UTF-8).
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void ShowMenu() = 0;
    virtual void HideScreen() = 0;
};

}  // namespace velmora::trainer
