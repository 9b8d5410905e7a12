/*
 * Searches authored UI trees for particular nodes by name and tests the properties the game
 * depends on. PathTo does the finding for both public checks: it returns the chain from the
 * starting node to the match, each step with its JSON pointer, so a caller can judge the target at
 * the back and the nodes that enclose it. Faults are collected in a list, which is empty when the
 * layout keeps the rules. A check returns early only where a missing node leaves nothing further
 * to test.
 */
#include "level/content/LayoutRules.hpp"

#include <utility>
#include <vector>

#include "platform/core/Log.hpp"

namespace gv {
namespace {

// Borrows the node from the layout, so a step is usable only while that tree exists unchanged.
struct Step {
  const UiNode* node;
  std::string pointer;  // in the layout file
};

// The nodes from `node` (at `pointer`) down to the first one named `name`, depth first in file
// order; empty when there is none.
std::vector<Step> PathTo(const UiNode& node, const std::string& pointer, const std::string& name) {
  // The starting node counts as a match too. The search ends at the first hit, so a later node of
  // the same name is not looked at.
  if (node.name == name) return {{&node, pointer}};
  for (size_t i = 0; i < node.children.size(); ++i) {
    std::vector<Step> path =
        PathTo(node.children[i], PointerToIndex(PointerToKey(pointer, "children"), i), name);
    if (path.empty()) continue;
    // Each level puts itself in front as the recursion unwinds, so the path runs from the starting
    // node to the match.
    path.insert(path.begin(), Step{&node, pointer});
    return path;
  }
  return {};
}

constexpr const char* kRoot = "/root";

}  // namespace

ContentErrors LayoutRules::CheckSplash(const UiNode& splash, const std::string& file) {
  ContentErrors errors;
  if (PathTo(splash, kRoot, "LoadingScreen").empty())
    errors.push_back({file, kRoot, "no LoadingScreen: the splash could never go on to the menu"});
  const std::vector<Step> notice = PathTo(splash, kRoot, "PPScreen");
  if (notice.empty()) {
    errors.push_back({file, kRoot, "no PPScreen: a first launch would show no privacy notice to accept"});
    return errors;
  }
  // Searching from the notice ignores an AcceptButton elsewhere in the splash. Passing on the
  // notice's own pointer keeps the error locations relative to the whole file.
  const std::vector<Step> path = PathTo(*notice.back().node, notice.back().pointer, "AcceptButton");
  if (path.empty()) {
    errors.push_back({file, notice.back().pointer,
                      "no AcceptButton in PPScreen: the privacy notice could never be accepted"});
    return errors;
  }
  const Step& accept = path.back();
  if (accept.node->kind != UiNode::Kind::Button)
    errors.push_back({file, PointerToKey(accept.pointer, "kind"),
                      "AcceptButton must be a button: the privacy notice could never be accepted"});
  if (!accept.node->interactable)
    errors.push_back({file, PointerToKey(accept.pointer, "interactable"),
                      "AcceptButton must be interactable: the privacy notice could never be accepted"});
  // PPScreen itself is shown by the splash; what lies between stays as authored.
  for (size_t i = 1; i < path.size(); ++i)
    if (!path[i].node->active)
      errors.push_back({file, PointerToKey(path[i].pointer, "active"),
                        Cat(path[i].node->name, " must be active: AcceptButton would stay hidden with the notice")});
  return errors;
}

namespace {

void CheckTextSizes(const UiNode& node, const std::string& pointer, const std::string& file, ContentErrors& errors) {
  // The minimum itself passes: 27 is accepted, 26 is reported. Inactive texts are tested too.
  if (node.kind == UiNode::Kind::Text && node.fontSize < LayoutRules::kMinHudFontSize)
    errors.push_back({file, PointerToKey(pointer, "fontSize"),
                      Cat("a HUD text needs a font size of at least ", LayoutRules::kMinHudFontSize,
                          " (18 pixels in a 1280 x 720 window), got ", node.fontSize)});
  for (size_t i = 0; i < node.children.size(); ++i)
    CheckTextSizes(node.children[i], PointerToIndex(PointerToKey(pointer, "children"), i), file, errors);
}

}  // namespace

ContentErrors LayoutRules::CheckController(const UiNode& controller, const std::string& file) {
  ContentErrors errors;
  if (const std::vector<Step> hud = PathTo(controller, kRoot, "HUDCanvas"); !hud.empty())
    CheckTextSizes(*hud.back().node, hud.back().pointer, file, errors);
  const std::vector<Step> path = PathTo(controller, kRoot, "SensitivitySlider");
  // A layout without the slider is accepted, but any text size errors already found are still
  // returned.
  if (path.empty() || path.back().node->kind != UiNode::Kind::Slider) return errors;
  const Step& slider = path.back();
  // The slider's value is the crosshair's units per touch pixel: at 0 or below the crosshair
  // stands still or runs against the finger.
  for (const auto& [key, value] : {std::pair{"minValue", slider.node->minValue}, std::pair{"maxValue", slider.node->maxValue}})
    if (!(value > 0))
      errors.push_back({file, PointerToKey(slider.pointer, key),
                        Cat("the touch sensitivity must stay above 0 (the crosshair would not follow the finger), got ",
                            value)});
  return errors;
}

}  // namespace gv
