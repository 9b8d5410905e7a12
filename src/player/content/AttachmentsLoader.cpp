/*
 * Turns the gear JSON into an AttachmentsDef. Load and Parse differ only in where the text comes
 * from: both hand the same Read callback to the content reader, which fills the pieces first and
 * the level table after them. Gear types are matched against one name table in both places, and a
 * wrong type in a level entry is reported at its own position without stopping the rest of the
 * read.
 */
#include "player/content/AttachmentsLoader.hpp"

#include <array>
#include <span>

#include "platform/content/ContentFile.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

constexpr size_t kMaxNameBytes = 100;
constexpr IntRange kLevelIndex{0, 35};
constexpr CountRange kPieces{0, 64};
constexpr CountRange kEntries{0, 200};
constexpr CountRange kTypesPerLevel{0, 16};

// Content can name only the types that have a row here, so a new AttachmentType member needs one
// too.
constexpr EnumName<AttachmentType> kTypeNames[] = {
    {"None", AttachmentType::None},
    {"Glasses", AttachmentType::Glasses},
    {"Hair", AttachmentType::Hair},
    {"Beard", AttachmentType::Beard},
    {"DogTag", AttachmentType::DogTag},
    {"DogTagWithMask", AttachmentType::DogTagWithMask},
    {"Headset", AttachmentType::Headset},
    {"FaceMask", AttachmentType::FaceMask},
    {"Cape", AttachmentType::Cape},
    {"SidePocketGrenades", AttachmentType::SidePocketGrenades},
    {"Knife_Sheath", AttachmentType::Knife_Sheath},
    {"Mag_Vest", AttachmentType::Mag_Vest},
    {"Holster", AttachmentType::Holster},
    {"Scarf", AttachmentType::Scarf},
    {"Vest", AttachmentType::Vest},
    {"Props", AttachmentType::Props},
    {"Bagpack", AttachmentType::Bagpack},
};

// The types of a level entry, given as an array of type names.
void ReadTypes(ObjectReader& entry, LevelAttachmentInfo& info) {
  // Read as plain text first, so that each name can be looked up and reported separately. If the
  // array itself cannot be read, the entry's list stays as it was.
  std::vector<std::string> names;
  if (!entry.Texts("attachmentsToEnable", names, kTypesPerLevel, kMaxNameBytes)) return;
  for (size_t i = 0; i < names.size(); ++i) {
    const EnumName<AttachmentType>* found = nullptr;
    for (const auto& n : kTypeNames)
      if (n.name == names[i]) found = &n;
    // Names must match exactly, capitals included. For ["Hair", "hat", "Vest"] the list receives
    // Hair and Vest, and one error points at index 1.
    if (found) {
      info.attachmentsToEnable.push_back(found->value);
    } else {
      entry.context().Report(PointerToIndex(entry.PointerTo("attachmentsToEnable"), i),
                             Cat("expected a gear type, got \"", names[i], "\""));
    }
  }
}

void Read(ObjectReader& root, AttachmentsDef& def) {
  root.Objects("pieces", def.pieces, kPieces, [](ObjectReader& r, AttachmentsDef::Piece& piece) {
    r.Text("attachmentName", piece.attachmentName, kMaxNameBytes, Need::Required);
    r.Enum("type", piece.type, std::span<const EnumName<AttachmentType>>(kTypeNames), Need::Required);
  });
  // Filled through a pointer to a mutable table, because def.table points to const. The new table
  // replaces the default one even when it has no levels, so the pointer is not null after a read.
  auto table = std::make_shared<LevelAttachmentData>();
  root.Objects("levels", table->levels, kEntries, [](ObjectReader& r, LevelAttachmentInfo& info) {
    r.Text("Name", info.Name, kMaxNameBytes);
    r.Int("level", info.level, kLevelIndex, Need::Required);
    ReadTypes(r, info);
  });
  def.table = std::move(table);
}

}  // namespace

ContentResult<AttachmentsDef> AttachmentsLoader::Load(const std::filesystem::path& file) {
  // The check step is empty: two entries for the same level are not reported here.
  return LoadContentFile<AttachmentsDef>(file, kVersion, Read, [](const AttachmentsDef&, ContentContext&) {});
}

ContentResult<AttachmentsDef> AttachmentsLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<AttachmentsDef>(text, std::move(file), kVersion, Read,
                                         [](const AttachmentsDef&, ContentContext&) {});
}

}  // namespace gv
