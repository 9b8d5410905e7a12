#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/math/Color.hpp"

namespace gv {

class Canvas;
class RectTransform;

// Something drawn on a canvas: a text or an image. A graphic with raycastTarget set catches
// touches over its rect (and so blocks what lies beneath it), whatever its colour or alpha.
class Graphic : public Behaviour {
 public:
  Color color = Color::white;
  bool raycastTarget = true;
  // A name of the Icons set drawn with the graphic (an image in its middle, a text in front of its
  // first line); empty for none.
  std::string icon;

  // The object's rect transform, added when it has none.
  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // The colour's alpha times the canvas groups' alpha: how opaque it is drawn.
  float EffectiveAlpha() const;

 protected:
  Graphic() = default;
  void Awake() override;
  // A graphic that overrides these calls them too: they make it a raycast target.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace gv
