#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/content/ContentResult.hpp"
#include "platform/math/Math.hpp"
#include "platform/ui/Image.hpp"

namespace gv {

class GameObject;
class Transform;

// One object of an authored UI layout (content/ui/*.json). What a node is built from is this
// struct, and it is exactly what the loader reads.
struct UiNode {
  enum class Kind { Canvas, Panel, Image, Text, Button, Slider, Toggle, Scroll };

  std::string name;
  Kind kind = Kind::Panel;
  bool active = true;
  // Placement in the parent's rect, in reference units: the lower-left corner at (x, y) from the
  // parent's lower-left corner, width w and height h; `stretch` fills the parent instead.
  bool stretch = false;
  float x = 0, y = 0, width = 100, height = 100;
  float rotation = 0;  // degrees about the screen axis
  Color color = Color::white;
  bool raycastTarget = true;
  std::string sprite;
  // An icon of the icon set (content/ui/icons.json) drawn with the node's graphic: an image or a
  // button shows it in its middle, a text in front of its first line.
  std::string icon;
  float fillAmount = 1;   // a Filled image when below 1 or when `filled`
  bool filled = false;
  std::string text;
  int fontSize = 36;
  bool interactable = true;
  bool canvasGroup = false;  // adds a CanvasGroup (alpha 1, interactable, blocks raycasts)
  float alpha = 1;
  int sortingOrder = 0;      // canvases
  float minValue = 0, maxValue = 1, value = 0;  // sliders
  bool isOn = false;         // toggles
  // Placed from the parent's centre instead of its lower-left corner: (x, y) still read as on a
  // 1920 x 1080 parent, so the node sits where authored on a 16:9 screen and stays centred on a
  // full-screen parent of another shape (a 4:3 window makes the canvas taller, not wider).
  bool centred = false;
  // How a Filled image is cut: "horizontal" (from the left), "vertical" (from the bottom) or
  // "radial360" (a clock sweep from the top, the default).
  Image::FillMethod fillMethod = Image::FillMethod::Radial360;
  std::vector<UiNode> children;
};

class UiLayout {
 public:
  static ContentResult<UiNode> Load(const std::filesystem::path& file);
  static ContentResult<UiNode> Parse(std::string_view text, std::string fileName);
  // Creates the tree under `parent` (null: a root). Inactive nodes are created inactive.
  static GameObject* Build(const UiNode& node, Transform* parent = nullptr);
  // The first node named `name` in the tree under `root` (itself included, depth first), or null:
  // the template of a row that a panel builds as many times as it needs.
  static const UiNode* Find(const UiNode& root, const std::string& name);
};

}  // namespace gv
