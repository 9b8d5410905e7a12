#include "platform/content/ContentFile.hpp"

#include <climits>
#include <exception>
#include <new>

#include "platform/content/JsonText.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

// Every file names the version of its layout, so a file written for another build of the game
// is refused as such instead of being half-understood.
void ReadVersion(ObjectReader& root, int version) {
  int found = 0;
  if (!root.Int("version", found, IntRange{1, INT32_MAX}, Need::Required)) {
    return;
  }
  if (found != version) {
    root.Error("version", Cat("expected ", version, " (the content version this build reads), got ", found));
  }
}

}  // namespace

void ContentFile::Read(std::string_view text, ContentContext& context, int version, const Fill& fill,
                       const Check& check) {
  // The readers report rather than throw; this guard is for what they cannot foresee (memory
  // running out on a huge file), so that a load still ends in a list of errors.
  try {
    std::optional<nlohmann::json> document = JsonText::Parse(text, context);
    if (!document) {
      return;
    }
    ObjectReader root(context, *document, "");
    if (!root.valid()) {
      return;
    }
    ReadVersion(root, version);
    fill(root);
    root.Finish();
    if (!context.failed()) {
      check(context);
    }
  } catch (const std::bad_alloc&) {
    context.Report("", "out of memory while reading the file");
  } catch (const std::exception& e) {
    context.Report("", Cat("internal error while reading the file: ", e.what()));
  } catch (...) {
    context.Report("", "internal error while reading the file");
  }
}

void ContentFile::ReadFile(const std::filesystem::path& path, ContentContext& context, int version,
                           const Fill& fill, const Check& check) {
  std::optional<std::string> text;
  try {
    text = JsonText::ReadFile(path, context);
  } catch (const std::exception& e) {
    context.Report("", Cat("cannot read the file: ", e.what()));
  }
  if (text) {
    Read(*text, context, version, fill, check);
  }
}

}  // namespace gv
