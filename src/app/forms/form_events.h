#pragma once

#include <QObject>
#include <functional>
#include <type_traits>
#include <utility>

namespace velmora::app {

// Shows the error that is being handled in the guard's message box: the
// exception's text, or a general message for anything that is no standard
// exception. Call only from inside a catch block.
void ShowCaughtError() noexcept;

// Runs one event handler of a form. An error that escapes it is shown in a
// message box and ends that handler there, leaving the state as far as it got;
// nothing unwinds into Qt's frames, which have no unwind clean-ups.
template <typename Handler>
void RunHandler(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ShowCaughtError();
    }
}

// Binds a control's signal to a form's handler, which runs through RunHandler.
// Every form binds its events here, so every handler is guarded the same way.
//
//   Bind(answerButton_, &ImageButton::clicked, this, [this] { game_.AnswerOrNext(); });
template <typename Sender, typename Owner, typename... Args, typename Handler>
QMetaObject::Connection Bind(Sender* sender, void (Owner::*signal)(Args...), QObject* context,
                             Handler handler) {
    return QObject::connect(sender, signal, context, [handler = std::move(handler)](Args... args) {
        RunHandler([&] {
            // Handlers may leave out the signal's
            // arguments (QTimer's private one, say).
            if constexpr (std::is_invocable_v<const Handler&, Args...>) {
                std::invoke(handler, args...);
            } else {
                std::invoke(handler);
            }
        });
    });
}

}  // namespace velmora::app
