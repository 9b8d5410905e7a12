#pragma once

#include "platform/core/Behaviour.hpp"

namespace gv {

// Clips everything under its object to the object's rect on screen: what lies outside is neither
// drawn nor touched. The viewport of a scroll view carries one, so the content scrolled out of
// it disappears at its edges. Masks inside masks clip to the overlap of their rects.
class RectMask2D final : public Behaviour {};

}  // namespace gv
