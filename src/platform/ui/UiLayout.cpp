/*
 * Turns authored layout JSON into a tree of UiNode values, and such a tree into game objects.
 * Parse and Load share ReadNode, which checks ranges and recurses into the children. Build then
 * works on the plain nodes alone: for each it creates an inactive object, places it, adds the
 * graphic and the widget, builds the children and only then sets the authored active state.
 * Because Build leaves the node unchanged, one tree, or a subtree picked out by Find, can be built
 * many times.
 */
#include "platform/ui/UiLayout.hpp"

#include <array>

#include "platform/content/Content.hpp"
#include "platform/core/Core.hpp"
#include "platform/ui/UI.hpp"

namespace gv {
namespace {

constexpr int kLayoutVersion = 1;
// Also bounds a slider's minimum, maximum and value, not only positions.
constexpr FloatRange kCoordinates{-10000, 10000};  // reference units

// The spellings accepted for "kind". A new kind needs an entry here with the array size raised,
// and its cases in AddGraphic and AddWidget.
constexpr std::array<EnumName<UiNode::Kind>, 8> kKinds{{
    {"canvas", UiNode::Kind::Canvas},
    {"panel", UiNode::Kind::Panel},
    {"image", UiNode::Kind::Image},
    {"text", UiNode::Kind::Text},
    {"button", UiNode::Kind::Button},
    {"slider", UiNode::Kind::Slider},
    {"toggle", UiNode::Kind::Toggle},
    {"scroll", UiNode::Kind::Scroll},
}};

constexpr std::array<EnumName<Image::FillMethod>, 3> kFillMethods{{
    {"horizontal", Image::FillMethod::Horizontal},
    {"vertical", Image::FillMethod::Vertical},
    {"radial360", Image::FillMethod::Radial360},
}};

// The parent a centred node's (x, y) are measured on, reference units.
constexpr float kReferenceWidth = 1920, kReferenceHeight = 1080;

void ReadNode(ObjectReader& r, UiNode& node, int depth);

// AddGraphic copies the icon for these same four kinds, so the two must change together.
bool DrawsIcon(UiNode::Kind kind) {
  return kind == UiNode::Kind::Image || kind == UiNode::Kind::Text || kind == UiNode::Kind::Button ||
         kind == UiNode::Kind::Toggle;
}

void ReadNode(ObjectReader& r, UiNode& node, int depth) {
  r.Text("name", node.name, 128, Need::Required);
  r.Enum<UiNode::Kind>("kind", node.kind, kKinds);
  r.Bool("active", node.active);
  r.Bool("stretch", node.stretch);
  r.Float("x", node.x, kCoordinates);
  r.Float("y", node.y, kCoordinates);
  r.Float("w", node.width, {0, 10000});
  r.Float("h", node.height, {0, 10000});
  r.Float("rotation", node.rotation, {-360, 360});
  r.Colour("color", node.color);
  r.Bool("raycastTarget", node.raycastTarget);
  r.Text("sprite", node.sprite, 128);
  // This check relies on "kind" having been read above; moved before it, the icon would be judged
  // against the default kind, Panel, and refused.
  if (r.Text("icon", node.icon, 64) && !node.icon.empty() && !DrawsIcon(node.kind))
    r.Error("icon", "only an image, a text, a button or a toggle draws an icon");
  r.Float("fillAmount", node.fillAmount, {0, 1});
  r.Bool("filled", node.filled);
  r.Text("text", node.text, 4096);
  r.Int("fontSize", node.fontSize, {1, 400});
  r.Bool("interactable", node.interactable);
  r.Bool("canvasGroup", node.canvasGroup);
  r.Float("alpha", node.alpha, {0, 1});
  r.Int("sortingOrder", node.sortingOrder, {-1000, 1000});
  r.Float("minValue", node.minValue, kCoordinates);
  r.Float("maxValue", node.maxValue, kCoordinates);
  r.Float("value", node.value, kCoordinates);
  r.Bool("isOn", node.isOn);
  r.Bool("centred", node.centred);
  r.Enum<Image::FillMethod>("fillMethod", node.fillMethod, kFillMethods);
  // The root has depth 0, so depths 0 to 31 make up the 32 allowed levels. A node at depth 32 is
  // reported even if it has no children, and the recursion ends there.
  if (depth < 32) {
    r.Objects<UiNode>("children", node.children, {0, 500},
                      [depth](ObjectReader& child, UiNode& out) { ReadNode(child, out, depth + 1); });
  } else {
    r.Error("children", "the layout nests deeper than 32 levels");
  }
  r.Finish();
}

void Place(GameObject* o, const UiNode& node) {
  RectTransform* rt = RectTransform::Require(o);
  // Stretch wins over centred, and the node's x, y, width and height are then ignored: anchors on
  // the parent's corners with a zero size delta give exactly the parent's rect.
  if (node.stretch) {
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
  } else if (node.centred) {
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({node.width, node.height});
    // The authored corner becomes the node's middle, then an offset from the parent's middle. With
    // x 1700 and width 200 that is 1700 + 100 - 960 = 840 to the right of the centre, which on a
    // parent 1920 wide is 1800, the same spot as without centring.
    rt->SetAnchoredPosition(
        {node.x + node.width / 2 - kReferenceWidth / 2, node.y + node.height / 2 - kReferenceHeight / 2});
  } else {
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({node.width, node.height});
    // The pivot is in the middle, so half the size is added to the authored corner: x 100 with
    // width 200 puts the pivot at 200.
    rt->SetAnchoredPosition({node.x + node.width / 2, node.y + node.height / 2});
  }
  if (node.rotation != 0) rt->SetRotationZ(node.rotation);
}

void AddGraphic(GameObject* o, const UiNode& node) {
  switch (node.kind) {
    case UiNode::Kind::Image:
    case UiNode::Kind::Button:
    case UiNode::Kind::Toggle: {
      auto* image = o->AddComponent<Image>();
      image->sprite = node.sprite;
      image->icon = node.icon;
      image->color = node.color;
      image->raycastTarget = node.raycastTarget;
      // A fillAmount of 0.4 is enough to make the image Filled; the flag is needed only for one
      // that starts full. Otherwise fillMethod has no effect.
      if (node.filled || node.fillAmount < 1) {
        image->type = Image::Type::Filled;
        image->fillMethod = node.fillMethod;
        image->SetFillAmount(node.fillAmount);
      }
      break;
    }
    case UiNode::Kind::Text: {
      auto* text = o->AddComponent<Text>();
      text->text = node.text;
      text->icon = node.icon;
      text->fontSize = node.fontSize;
      text->color = node.color;
      text->alignment = TextAnchor::MiddleCenter;
      text->raycastTarget = node.raycastTarget;
      break;
    }
    case UiNode::Kind::Slider:
    case UiNode::Kind::Scroll:
    case UiNode::Kind::Panel: {
      // A panel with a colour draws a backdrop that also catches touches; a transparent one
      // (alpha 0) is only a container.
      if (node.color.a > 0 && node.kind != UiNode::Kind::Panel) {
        auto* image = o->AddComponent<Image>();
        image->color = node.color;
        image->raycastTarget = node.raycastTarget;
      } else if (node.kind == UiNode::Kind::Panel && !node.sprite.empty()) {
        auto* image = o->AddComponent<Image>();
        image->sprite = node.sprite;
        image->color = node.color;
        image->raycastTarget = node.raycastTarget;
      }
      break;
    }
    case UiNode::Kind::Canvas: break;
  }
}

void AddWidget(GameObject* o, const UiNode& node) {
  switch (node.kind) {
    case UiNode::Kind::Button: o->AddComponent<Button>()->interactable = node.interactable; break;
    case UiNode::Kind::Slider: {
      auto* slider = o->AddComponent<Slider>();
      slider->interactable = node.interactable;
      // The limits go in before the value, so that a value of 50 authored for 0 to 100 meets those
      // limits and not the ones a new slider starts with.
      slider->SetMinValue(node.minValue);
      slider->SetMaxValue(node.maxValue);
      slider->SetValueWithoutNotify(node.value);
      break;
    }
    case UiNode::Kind::Toggle: {
      auto* toggle = o->AddComponent<Toggle>();
      toggle->interactable = node.interactable;
      toggle->SetIsOnWithoutNotify(node.isOn);
      break;
    }
    case UiNode::Kind::Scroll: o->AddComponent<ScrollRect>(); break;
    default: break;
  }
  // An alpha below 1 adds the group even without the flag, since the group is what carries the
  // node's alpha.
  if (node.canvasGroup || node.alpha < 1) {
    auto* group = o->AddComponent<CanvasGroup>();
    group->alpha = node.alpha;
  }
}

// A slider's children named after it with "Fill" and "Handle" are its parts: the fill covers the
// track up to the value, and the handle stands at the value, as wide as authored and as much
// taller than the track as authored.
void WireSliderParts(GameObject* o, const UiNode& node) {
  auto* slider = o->GetComponent<Slider>();
  if (!slider) return;
  for (Transform* child : o->transform()->children()) {
    auto* rect = child->gameObject()->GetComponent<RectTransform>();
    if (!rect) continue;
    const std::string& name = child->gameObject()->name;
    // Only direct children count, and the match is exact: a slider named Volume looks for
    // VolumeFill and VolumeHandle. Renaming the slider alone leaves its parts unwired.
    if (name == node.name + "Fill") {
      rect->SetSizeDelta({0, 0});
      rect->SetAnchoredPosition({0, 0});
      slider->fillRect = rect;
    } else if (name == node.name + "Handle") {
      const Vector2 authored = rect->sizeDelta();
      // The height is kept as the excess over the track: a handle authored 36 high on a track of
      // 20 gets 16. The width stays as authored.
      rect->SetSizeDelta({authored.x, authored.y - slider->rectTransform()->sizeDelta().y});
      rect->SetAnchoredPosition({0, 0});
      slider->handleRect = rect;
    }
  }
  // AddWidget set the value before the parts existed, so they are brought in line with it here,
  // once both are known.
  slider->UpdateVisuals();
}

}  // namespace

// The node tree sits under a required "root" key. The last callback is empty because there are no
// further checks once the nodes are read. Load reads the same format from a file, so a change to
// one belongs in both.
ContentResult<UiNode> UiLayout::Parse(std::string_view text, std::string fileName) {
  return LoadContentText<UiNode>(
      text, std::move(fileName), kLayoutVersion,
      [](ObjectReader& root, UiNode& node) {
        root.Object<UiNode>("root", node, [](ObjectReader& r, UiNode& out) { ReadNode(r, out, 0); }, Need::Required);
      },
      [](const UiNode&, ContentContext&) {});
}

ContentResult<UiNode> UiLayout::Load(const std::filesystem::path& file) {
  return LoadContentFile<UiNode>(
      file, kLayoutVersion,
      [](ObjectReader& root, UiNode& node) {
        root.Object<UiNode>("root", node, [](ObjectReader& r, UiNode& out) { ReadNode(r, out, 0); }, Need::Required);
      },
      [](const UiNode&, ContentContext&) {});
}

// Each object stays inactive until its components and children are in place. A child set active
// under its still inactive parent is not yet active in the hierarchy, so the whole tree comes
// alive with the last SetActive, on the topmost object.
GameObject* UiLayout::Build(const UiNode& node, Transform* parent) {
  GameObject* o = node.kind == UiNode::Kind::Canvas ? GameObject::Create(node.name, parent, false)
                                                    : UI::CreateObject(node.name, parent, false);
  if (node.kind == UiNode::Kind::Canvas) {
    RectTransform::Require(o);
    o->AddComponent<Canvas>()->sortingOrder = node.sortingOrder;
  }
  // A canvas inside another is laid out like a panel of its parent; a root canvas is the screen.
  if (node.kind != UiNode::Kind::Canvas || o->transform()->parent()) Place(o, node);
  AddGraphic(o, node);
  AddWidget(o, node);
  for (const UiNode& child : node.children) Build(child, o->transform());
  // Must follow the loop above, as the fill and the handle are found among the children already
  // built.
  if (node.kind == UiNode::Kind::Slider) WireSliderParts(o, node);
  o->SetActive(node.active);
  return o;
}

// A node is tested before its descendants, and an earlier sibling's whole subtree before the next
// sibling, so this order settles duplicate names. The result points into the caller's tree and is
// valid only while that tree lives unchanged.
const UiNode* UiLayout::Find(const UiNode& root, const std::string& name) {
  if (root.name == name) return &root;
  for (const UiNode& child : root.children)
    if (const UiNode* found = Find(child, name)) return found;
  return nullptr;
}

}  // namespace gv
