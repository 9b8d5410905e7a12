/*
 * Reads a content file into memory and turns its text into a JSON document. ReadFile checks the
 * kind and size of the file before opening it, and Parse scans the bracket depth before handing
 * the text to the nlohmann parser. While that parser runs, DuplicateKeyFinder receives its events
 * and reports repeated keys. Failures go into the ContentContext passed in and the caller gets no
 * value, so the reason has to be read from there.
 */
#include "platform/content/JsonText.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_set>
#include <vector>

#include "platform/core/Log.hpp"

namespace gv {
namespace {

using json = nlohmann::json;

// Line and column (both from 1) of a byte offset, for messages about the raw text.
std::string PlaceOf(std::string_view text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return Cat("line ", line, ", column ", column);
}

// Scans brackets outside strings. Returns the offset of the first bracket that goes deeper
// than the limit, or npos.
size_t FindTooDeep(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped byte, so the quote in \" does not end the string and a bracket after
        // it is not counted.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 64, the 64th open bracket passes and the offset of the 65th is returned.
      if (++depth > maxDepth) {
        return i;
      }
    } else if (c == ']' || c == '}') {
      // A stray closing bracket can take the depth below zero; it is left for the parser, which
      // stops there.
      --depth;
    }
  }
  return std::string_view::npos;
}

// Follows the parser's events to know where it is, so a repeated key can be reported with
// its JSON pointer.
class DuplicateKeyFinder {
 public:
  // The stack holds one frame for each open object or array, outermost first. For
  // {"a":[1,{"b":2,"b":3}]} the value 1 moves the array's index to 1, the inner object adds a
  // frame, and the second "b" is reported at "/a/1/b".
  explicit DuplicateKeyFinder(ContentContext& context) : context_(context) {}

  bool operator()(int /*depth*/, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
        frames_.push_back({false, 0, {}, {}});
        break;
      case json::parse_event_t::array_start:
        frames_.push_back({true, 0, {}, {}});
        break;
      case json::parse_event_t::key:
        OnKey(parsed.get<std::string>());
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        if (!frames_.empty()) {
          // The closed container goes first, so that ElementDone sees its parent and counts the
          // container as one element of it.
          frames_.pop_back();
        }
        ElementDone();
        break;
      case json::parse_event_t::value:
        ElementDone();
        break;
    }
    // True keeps the value in the document; false would make the parser drop it.
    return true;
  }

 private:
  struct Frame {
    bool isArray;
    size_t index;
    std::string key;
    std::unordered_set<std::string> keys;
  };

  void OnKey(std::string key) {
    if (frames_.empty()) {
      return;
    }
    Frame& top = frames_.back();
    // Set before the duplicate test, because Pointer builds the path from the current key of each
    // frame.
    top.key = std::move(key);
    if (!top.keys.insert(top.key).second) {
      context_.Report(Pointer(), "duplicate key: only one value may be given");
    }
  }

  void ElementDone() {
    if (!frames_.empty() && frames_.back().isArray) {
      // Only arrays count elements; in an object the next key event moves the place on.
      ++frames_.back().index;
    }
  }

  std::string Pointer() const {
    std::string out;
    for (const Frame& f : frames_) {
      out = f.isArray ? PointerToIndex(out, f.index) : PointerToKey(out, f.key);
    }
    return out;
  }

  ContentContext& context_;
  std::vector<Frame> frames_;
};

// nlohmann's messages open with "[json.exception.parse_error.101] "; the reader needs the rest.
// They quote the bytes last read, which may be anything: those are shown as \xNN so the error
// line stays printable text.
std::string WithoutExceptionId(const char* what) {
  std::string_view text(what);
  // A message without the bracketed opening is kept whole.
  if (!text.empty() && text.front() == '[') {
    const size_t close = text.find("] ");
    if (close != std::string_view::npos) {
      text.remove_prefix(close + 2);
    }
  }
  std::string out;
  for (char c : text) {
    // Without the unsigned cast, a byte such as 0xff could be negative where char is signed, and
    // would pass for a control character and print as more than two hex digits.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> JsonText::ReadFile(const std::filesystem::path& path, ContentContext& context) {
  // The error_code forms report a failure through ec instead of throwing.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    context.Report("", "cannot read the file: it does not exist");
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {
    context.Report("", "cannot read the file: it is not a regular file");
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    context.Report("", Cat("cannot read the file: ", ec.message()));
    return std::nullopt;
  }
  if (size > kMaxFileBytes) {
    context.Report(
        "", Cat("file is ", size, " bytes, more than the ", kMaxFileBytes, " a content file may have"));
    return std::nullopt;
  }
  // Binary mode keeps the bytes as stored, with no newline translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    context.Report("", Cat("cannot open the file: ", std::strerror(errno)));
    return std::nullopt;
  }
  std::ostringstream bytes;
  // An empty file gives an empty string here, which Parse then reports as invalid JSON.
  bytes << in.rdbuf();
  if (in.bad()) {
    context.Report("", "cannot read the file: read error");
    return std::nullopt;
  }
  return std::move(bytes).str();
}

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, ContentContext& context) {
  if (const size_t deep = FindTooDeep(text, kMaxDepth); deep != std::string_view::npos) {
    context.Report("", Cat("not valid content JSON at ", PlaceOf(text, deep), ": nested deeper than ",
                           kMaxDepth, " levels"));
    return std::nullopt;
  }
  // The context may already hold errors, so growth of the list, not its mere presence, tells that
  // this parse found duplicate keys.
  const size_t errorsBefore = context.errors().size();
  try {
    DuplicateKeyFinder finder(context);
    json document = json::parse(text.begin(), text.end(), std::ref(finder), /*allow_exceptions=*/true,
                                /*ignore_comments=*/false);
    if (context.errors().size() != errorsBefore) {
      return std::nullopt;
    }
    return document;
  } catch (const json::parse_error& e) {
    // Its message names the line and column where the parser stopped.
    context.Report("", Cat("not valid JSON: ", WithoutExceptionId(e.what())));
  } catch (const json::exception& e) {
    // Reached by the library's other errors, such as a number like 1e400 that no double can hold.
    context.Report("", Cat("not valid JSON: ", WithoutExceptionId(e.what())));
  } catch (const std::exception& e) {
    context.Report("", Cat("cannot parse the file: ", e.what()));
  }
  return std::nullopt;
}

}  // namespace gv
