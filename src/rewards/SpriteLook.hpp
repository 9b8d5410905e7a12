#pragma once

#include <string>

#include "platform/math/Color.hpp"
#include "platform/ui/Image.hpp"

namespace gv {

// How an image looks: its sprite (a name of the sprite registry) and its tint. The result screen
// swaps whole looks, so a grey arrow and a green one differ on screen whatever their sprites.
struct SpriteLook {
  std::string sprite;
  Color color = Color::white;

  static SpriteLook Of(const Image& image) { return {image.sprite, image.color}; }
  void ApplyTo(Image& image) const {
    image.sprite = sprite;
    image.color = color;
  }
  bool operator==(const SpriteLook&) const = default;
};

}  // namespace gv
