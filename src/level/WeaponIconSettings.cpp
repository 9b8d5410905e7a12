/*
 * Applies a weapon's stored layout to an Image, writing the stored size after the native one so it
 * prevails.
 */
#include "level/WeaponIconSettings.hpp"

#include "platform/ui/UI.hpp"

namespace gv {

void WeaponIconSettings::ApplyTo(Image& image) const {
  image.SetNativeSize();
  RectTransform* rect = image.rectTransform();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  rect->SetRotationZ(rotation);
  image.preserveAspect = true;
}

}  // namespace gv
