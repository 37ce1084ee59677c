#pragma once

#include <QCoreApplication>
#include <functional>
#include <string>

class QWidget;

namespace velmora::app {

// What a screen's answer log calls, from its worker thread, when an answer
// could not be kept: a notice over screen, shown from the screen's own thread
// and without stopping the game.
std::function<void(const std::string&)> TellLostAnswer(QWidget* screen);

// What a screen's answer log calls when an answer has waited, because
// another program holds the history locked: a notice over screen that says
// the answers wait and are kept, and what to do if it lasts.
std::function<void(const std::string& file)> TellWaitingAnswer(QWidget* screen);

class AnswerFailureTexts {
    Q_DECLARE_TR_FUNCTIONS(AnswerFailureTexts)
};

}  // namespace velmora::app
