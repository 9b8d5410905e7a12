#include "enemies/HUDNavigationElement.hpp"

namespace gv {

void HUDNavigationElement::ShowHealthBar(bool show) { healthBarShown = show; }
void HUDNavigationElement::UpdateHealthBar(float health, float maxHealth) {
  healthValue = maxHealth > 0 ? health / maxHealth : 0;
}
void HUDNavigationElement::LateUpdate() {}

}  // namespace gv
