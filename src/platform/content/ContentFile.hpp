#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/content/ContentContext.hpp"
#include "platform/content/ContentResult.hpp"
#include "platform/content/ObjectReader.hpp"

namespace gv {

// A whole content file: the document, its `version`, its fields and its unknown keys, checked
// at once. Nothing throws out of here and nothing of a refused file is handed on.
struct ContentFile {
  using Fill = std::function<void(ObjectReader& root)>;
  using Check = std::function<void(ContentContext& context)>;

  // Parses `text`, requires a root object whose `version` is `version`, runs `fill` on the
  // root and reports the keys it did not read. `check` (rules across fields) runs only on a
  // file that read without error, so it never judges defaults left by a broken field.
  static void Read(std::string_view text, ContentContext& context, int version, const Fill& fill,
                   const Check& check);
  static void ReadFile(const std::filesystem::path& path, ContentContext& context, int version,
                       const Fill& fill, const Check& check);
};

// The common shape of a loader: `T` filled by `fill(root, value)`, judged by
// `check(value, context)`, handed out only when the file had no error.
template <class T, class FillFn, class CheckFn>
ContentResult<T> LoadContentText(std::string_view text, std::string file, int version, FillFn&& fill,
                                 CheckFn&& check) {
  ContentContext context(std::move(file));
  T value{};
  ContentFile::Read(
      text, context, version, [&](ObjectReader& root) { fill(root, value); },
      [&](ContentContext& c) { check(value, c); });
  if (context.failed()) {
    return ContentResult<T>::Failure(context.TakeErrors());
  }
  return ContentResult<T>::Success(std::move(value));
}

template <class T, class FillFn, class CheckFn>
ContentResult<T> LoadContentFile(const std::filesystem::path& path, int version, FillFn&& fill,
                                 CheckFn&& check) {
  ContentContext context(path.string());
  T value{};
  ContentFile::ReadFile(
      path, context, version, [&](ObjectReader& root) { fill(root, value); },
      [&](ContentContext& c) { check(value, c); });
  if (context.failed()) {
    return ContentResult<T>::Failure(context.TakeErrors());
  }
  return ContentResult<T>::Success(std::move(value));
}

}  // namespace gv
