/*
 * Reads a model's parts, holding each value to its limits.
 */
#include "player/content/ModelPartsReader.hpp"

#include <array>

namespace gv {
namespace {

constexpr std::array<EnumName<ModelPart::Form>, 2> kForms{{{"box", ModelPart::Form::Box},
                                                           {"cylinder", ModelPart::Form::Cylinder}}};

void ReadPart(ObjectReader& r, ModelPart& part) {
  r.Text("name", part.name, 48, Need::Required);
  r.Enum<ModelPart::Form>("form", part.form, kForms);
  // The range holds per axis, so a center of (2, 2, 2) passes though it lies about 3.5 metres out.
  r.Vector("center", part.center, {-ModelPartsReader::kMaxSpan, ModelPartsReader::kMaxSpan}, Need::Required);
  r.Vector("size", part.size, {ModelPartsReader::kMinSize, ModelPartsReader::kMaxSpan}, Need::Required);
  r.Float("tilt", part.tilt, {-180, 180});
  r.Colour("color", part.color, Need::Required);
}

}  // namespace

// At least one part is needed once the key is present, even when `need` is Optional.
bool ModelPartsReader::Read(ObjectReader& r, std::string_view key, ModelParts& out, Need need) {
  return r.Objects(key, out, {1, kMaxParts}, ReadPart, need);
}

}  // namespace gv
