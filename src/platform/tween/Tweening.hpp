#pragma once

// The public header of the tween package: value tweens, sequences, easing, transform shortcuts,
// virtual tweens and delayed calls, and authored tween animations. Defaults: ease OutQuad (the
// package's default easing), game time, auto-kill on. The runner is the TweenManager module.
#include "platform/tween/DOVirtual.hpp"
#include "platform/tween/Easing.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/tween/TransformTweens.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenAnimation.hpp"
#include "platform/tween/TweenAnimationDef.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenTypes.hpp"
