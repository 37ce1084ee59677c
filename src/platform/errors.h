#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora::platform {

// Where a failure happened, as far as it is known. Every message built from it
// names the file, the line (from 1), the field (from 0) and the offending text.
struct ErrorContext {
    std::string file;
    std::optional<int> line;
    std::optional<int> field;
    std::optional<std::string> text;
};

// Fills the parts of inner that are unknown from outer.
ErrorContext MergeContext(ErrorContext inner, const ErrorContext& outer);

// Base of every error the program raises on purpose. The application's event
// guard shows what() in a message box.
class Error : public std::runtime_error {
  public:
    Error(std::string_view summary, ErrorContext context);

    // The message without the place it happened.
    const std::string& summary() const noexcept { return summary_; }
    const ErrorContext& context() const noexcept { return context_; }

    // Throws a copy of this error whose context is completed from outer.
    [[noreturn]] virtual void rethrowWith(const ErrorContext& outer) const = 0;

  private:
    std::string summary_;
    ErrorContext context_;
};

// One concrete error kind; Derived names it.
template <typename Derived>
class ErrorKind : public Error {
  public:
    explicit ErrorKind(std::string_view summary, ErrorContext context = {})
        : Error(summary, std::move(context)) {}

    [[noreturn]] void rethrowWith(const ErrorContext& outer) const override {
        throw Derived(summary(), MergeContext(context(), outer));
    }
};

// A file could not be opened or read.
struct FileOpenError final : ErrorKind<FileOpenError> {
    using ErrorKind::ErrorKind;
};
// A file could not be written; the old content is still in place.
struct FileWriteError final : ErrorKind<FileWriteError> {
    using ErrorKind::ErrorKind;
};
// An item of a list (a field of a line, a row) that does not exist was asked for.
struct IndexError final : ErrorKind<IndexError> {
    using ErrorKind::ErrorKind;
};
// A text is not a number.
struct ConversionError final : ErrorKind<ConversionError> {
    using ErrorKind::ErrorKind;
};
// A number is outside the range it must fit.
struct RangeError final : ErrorKind<RangeError> {
    using ErrorKind::ErrorKind;
};
// A file name built from data would leave its folder or is not a usable name.
struct UnsafeNameError final : ErrorKind<UnsafeNameError> {
    using ErrorKind::ErrorKind;
};
// Data that is well formed but unusable (an empty master list, say).
struct DataError final : ErrorKind<DataError> {
    using ErrorKind::ErrorKind;
};

// Runs fn; an Error escaping from it has its context completed from outer.
template <typename Fn>
decltype(auto) WithErrorContext(const ErrorContext& outer, Fn&& fn) {
    try {
        return fn();
    } catch (const Error& e) {
        e.rethrowWith(outer);
    }
    throw;  // not reached: rethrowWith always throws
}

}  // namespace velmora::platform
