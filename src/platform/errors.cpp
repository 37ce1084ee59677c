/*
 * Turns a summary and its context into the what() text, and completes a context from an outer one
 * without overwriting what is known.
 */
#include "platform/errors.h"

namespace velmora::platform {
namespace {

std::string Describe(std::string_view summary, const ErrorContext& c) {
    std::string where;
    auto add = [&where](const std::string& part) { where += where.empty() ? part : ", " + part; };
    if (!c.file.empty()) {
        add("file " + c.file);
    }
    if (c.line) {
        add("line " + std::to_string(*c.line));
    }
    if (c.field) {
        add("field " + std::to_string(*c.field));
    }
    if (c.text) {
        add("text \"" + *c.text + "\"");
    }
    std::string message(summary);
    if (!where.empty()) {
        message += " (" + where + ")";
    }
    return message;
}

}  // namespace

ErrorContext MergeContext(ErrorContext inner, const ErrorContext& outer) {
    if (inner.file.empty()) {
        inner.file = outer.file;
    }
    if (!inner.line) {
        inner.line = outer.line;
    }
    if (!inner.field) {
        inner.field = outer.field;
    }
    if (!inner.text) {
        inner.text = outer.text;
    }
    return inner;
}

// The base is initialised before context_, so Describe reads context before it is moved from.
Error::Error(std::string_view summary, ErrorContext context)
    : std::runtime_error(Describe(summary, context)),
      summary_(summary),
      context_(std::move(context)) {}

}  // namespace velmora::platform
