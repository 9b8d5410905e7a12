#pragma once

#include <string>

#include "player/ObjectTemplate.hpp"

namespace gv {

// One kind of impact effect the effect pool keeps: its name, how to make one, how many to make.
// (The template field cannot be called `template` in C++.)
struct EffectPoolItem {
  std::string effectName;
  ObjectTemplate effectTemplate;
  int size = 0;  // instances made when the pool is created
};

}  // namespace gv
