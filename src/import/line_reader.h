#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "import/problem_collector.h"

namespace velmora::importer {

// Cuts a file's bytes, given in pieces cut anywhere, into lines of UTF-8
// text. CR LF, LF and a lone CR end a line. The encoding is decided on the
// first bytes (a UTF-8 or UTF-16 byte order mark, the zero bytes of UTF-16
// without one) and on the lines: the first line that is not UTF-8 decides
// the file's encoding from there on, of Shift-JIS, GBK, EUC-KR and
// Windows-1252 the one in which it is valid and names most price columns
// (Shift-JIS first where they tie). UTF-16 input is decoded whole at the end.
// A line holding a NUL byte is a problem and is not passed on.
class LineReader {
  public:
    using LineHandler = std::function<void(std::string_view text, int line)>;

    LineReader(ProblemCollector& problems, LineHandler onLine);

    void Add(std::string_view bytes);
    // Passes on the last line, which may have no line break.
    void Finish();
    // Lines after this one are only counted.
    void Stop() { stopped_ = true; }
    int lines() const { return lines_; }

  private:
    void StartText();
    void AddText(std::string_view bytes);
    void AddLine(std::string_view bytes);

    ProblemCollector& problems_;
    LineHandler onLine_;
    std::string partial_;
    bool afterCr_ = false;  // the last piece ended in CR; an LF next belongs to it
    int lines_ = 0;
    bool started_ = false;
    bool stopped_ = false;
    std::string head_;  // the first bytes, until the encoding is decided
    bool utf16_ = false;
    std::string utf16Bytes_;
    const char* encoding_ = nullptr;  // of the bytes that are not UTF-8, once decided
};

}  // namespace velmora::importer
