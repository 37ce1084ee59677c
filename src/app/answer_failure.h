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

class AnswerFailureTexts {
    Q_DECLARE_TR_FUNCTIONS(AnswerFailureTexts)
};

}  // namespace velmora::app
