/*
 * Gives a graphic its rect transform and enters it, while enabled, in the event system's table of
 * graphics, which raycasts search by object.
 */
#include "platform/ui/Graphic.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/RectTransform.hpp"

namespace gv {

RectTransform* Graphic::rectTransform() const { return RectTransform::Require(gameObject()); }

Canvas* Graphic::canvas() const { return rectTransform()->canvas(); }

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::StateOf(gameObject()).alpha; }

// Ensures the rect transform exists before rectTransform() is first needed.
void Graphic::Awake() { RectTransform::Require(gameObject()); }

void Graphic::OnEnable() { EventSystem::current().Register(this); }

void Graphic::OnDisable() { EventSystem::current().Unregister(this); }

}  // namespace gv
