#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "level/content/DialogueDef.hpp"
#include "platform/content/ContentResult.hpp"

namespace gv {

// Loads content/story/dialogue.json: the speakers and the two dialogue boxes with their story lines,
// per-level rows and voice-over clips. A row that points at a missing line or clip, a level index
// twice in one box or a level index outside the catalogue is refused with its place in the file.
struct DialogueLoader {
  static constexpr int kVersion = 1;
  static constexpr std::string_view kRelativePath = "story/dialogue.json";
  static constexpr size_t kMaxLineBytes = 1000;
  static constexpr size_t kLinesPerBox = 6;
  static constexpr size_t kVoiceOversPerBox = 3;

  // `clipNames`: the clips a voice-over may name.
  static ContentResult<DialogueDef> Load(const std::filesystem::path& file, const std::vector<std::string>& clipNames);
  static ContentResult<DialogueDef> Parse(std::string_view text, std::string file,
                                          const std::vector<std::string>& clipNames);
};

}  // namespace gv
