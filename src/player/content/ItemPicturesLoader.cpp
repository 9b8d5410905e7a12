/*
 * Reads the item pictures from a file or from text, with the same Fill and Check behind both, so
 * the two accept and refuse the same content.
 */
#include "player/content/ItemPicturesLoader.hpp"

#include <set>

#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"
#include "player/content/ModelPartsReader.hpp"

namespace gv {
namespace {

void ReadItem(ObjectReader& r, ItemPicturesDef::Item& item) {
  r.Text("name", item.name, 48, Need::Required);
  r.Texts("sprites", item.sprites, {1, 16}, 64, Need::Required);
  ModelPartsReader::Read(r, "shape", item.shape, Need::Required);
}

// The list may be empty, but its key must be present.
void Fill(ObjectReader& root, ItemPicturesDef& def) { root.Objects("items", def.items, {0, 64}, ReadItem, Need::Required); }

// One set spans all items, so a name repeated inside a single item is reported too. The first use
// passes: if items 0 and 2 both list "cash" first, the report points at /items/2/sprites/0.
void Check(const ItemPicturesDef& def, ContentContext& context) {
  std::set<std::string> seen;
  for (size_t i = 0; i < def.items.size(); ++i)
    for (size_t s = 0; s < def.items[i].sprites.size(); ++s)
      if (!seen.insert(def.items[i].sprites[s]).second)
        context.Report(PointerToIndex(PointerToKey(PointerToIndex("/items", i), "sprites"), s),
                       Cat(ObjectReader::Describe(nlohmann::json(def.items[i].sprites[s])),
                           " names another item's picture too"));
}

}  // namespace

ContentResult<ItemPicturesDef> ItemPicturesLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<ItemPicturesDef>(file, kVersion, Fill, Check);
}

ContentResult<ItemPicturesDef> ItemPicturesLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<ItemPicturesDef>(text, std::move(file), kVersion, Fill, Check);
}

}  // namespace gv
