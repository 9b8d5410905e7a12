/*
 * Turns icon set JSON into plain rows, then checks the rows and builds the lookup maps from them
 * in the same pass. Load and Parse differ only in where the text comes from: both hand Read a
 * loader, and Read passes it the check that fills the set. Checking a layout is a separate step
 * that needs a finished set and walks the node tree against it.
 */
#include "platform/ui/IconSetLoader.hpp"

#include "platform/content/Content.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/UiLayout.hpp"

namespace gv {
namespace {

constexpr int kIconSetVersion = 1;
// Icon fonts keep their icons in Unicode's private use area; anything from the space up is allowed.
constexpr IntRange kCodepoints{0x20, 0x10FFFF};

struct IconRow {
  std::string name;
  int codepoint = 0;
};
struct SpriteRow {
  std::string sprite, icon;
};
struct Rows {
  std::vector<IconRow> icons;
  std::vector<SpriteRow> sprites;
};

void Fill(ObjectReader& root, Rows& rows) {
  root.Objects<IconRow>("icons", rows.icons, {1, 1000}, [](ObjectReader& r, IconRow& row) {
    r.Text("name", row.name, 64, Need::Required);
    r.Int("codepoint", row.codepoint, kCodepoints, Need::Required);
  }, Need::Required);
  // This list may be empty, while the icons above need at least one row.
  root.Objects<SpriteRow>("sprites", rows.sprites, {0, 1000}, [](ObjectReader& r, SpriteRow& row) {
    r.Text("sprite", row.sprite, 128, Need::Required);
    r.Text("icon", row.icon, 64, Need::Required);
  });
}

// Duplicates and sprites of unknown icons are refused; the set is built from rows that passed.
void Check(const Rows& rows, ContentContext& context, IconSetDef& out) {
  // The icons go in first, because the sprite loop below looks each icon up in the finished map.
  for (size_t i = 0; i < rows.icons.size(); ++i) {
    const IconRow& row = rows.icons[i];
    // emplace keeps the first entry and returns false for a repeat, so the later row is the one
    // reported. The cast relies on kCodepoints starting at 0x20, which rules out negatives.
    if (!out.icons.emplace(row.name, static_cast<unsigned>(row.codepoint)).second)
      context.Report(PointerToKey(PointerToIndex("/icons", i), "name"), Cat("\"", row.name, "\" is listed twice"));
  }
  for (size_t i = 0; i < rows.sprites.size(); ++i) {
    const SpriteRow& row = rows.sprites[i];
    const std::string at = PointerToIndex("/sprites", i);
    if (!out.icons.count(row.icon))
      context.Report(PointerToKey(at, "icon"), Cat("\"", row.icon, "\" is not an icon of this set"));
    else if (!out.sprites.emplace(row.sprite, row.icon).second)
      context.Report(PointerToKey(at, "sprite"), Cat("\"", row.sprite, "\" is listed twice"));
  }
}

template <class Loader>
ContentResult<IconSetDef> Read(Loader&& load) {
  // Filled by reference while load runs; if any error comes back, the partly built set is dropped
  // and only the errors are passed on.
  IconSetDef set;
  ContentResult<Rows> rows = load([&set](const Rows& r, ContentContext& c) { Check(r, c, set); });
  if (!rows) return ContentResult<IconSetDef>::Failure(std::move(rows.errors));
  return ContentResult<IconSetDef>::Success(std::move(set));
}

void CheckNode(const UiNode& node, const std::string& pointer, const IconSetDef& set, const std::string& layoutFile,
               const std::string& setFile, ContentErrors& errors) {
  // An empty name means the node has no icon, so it is no error. Errors are appended, a parent's
  // before its children's, and the walk goes on after each one.
  if (!node.icon.empty() && !set.icons.count(node.icon))
    errors.push_back({layoutFile, PointerToKey(pointer, "icon"),
                      Cat("\"", node.icon, "\" is not an icon of ", setFile)});
  const std::string children = PointerToKey(pointer, "children");
  for (size_t i = 0; i < node.children.size(); ++i)
    CheckNode(node.children[i], PointerToIndex(children, i), set, layoutFile, setFile, errors);
}

}  // namespace

ContentResult<IconSetDef> IconSetLoader::Load(const std::filesystem::path& file) {
  return Read([&file](auto&& check) {
    return LoadContentFile<Rows>(file, kIconSetVersion, Fill, check);
  });
}

ContentResult<IconSetDef> IconSetLoader::Parse(std::string_view text, std::string fileName) {
  // Read calls this lambda once, so fileName can be moved out of the capture.
  return Read([&](auto&& check) {
    return LoadContentText<Rows>(text, std::move(fileName), kIconSetVersion, Fill, check);
  });
}

ContentErrors IconSetLoader::CheckLayout(const UiNode& root, const IconSetDef& set, const std::string& layoutFile,
                                         const std::string& setFile) {
  ContentErrors errors;
  CheckNode(root, "/root", set, layoutFile, setFile, errors);
  return errors;
}

}  // namespace gv
