/*
 * A static front without state of its own: each call looks up the touch or pad module of the
 * current world and forwards to it, so readers and injectors meet in the same module. Injected pad
 * events wait in that module's queue until its next frame start.
 */
#include "platform/input/Input.hpp"

#include "platform/core/Assert.hpp"
#include "platform/core/World.hpp"
#include "platform/input/PadInput.hpp"
#include "platform/input/TouchInput.hpp"

namespace gv {
namespace {

TouchInput& source() { return World::current().module<TouchInput>(); }
PadInput& pads() { return World::current().module<PadInput>(); }

}  // namespace

int Input::touchCount() { return static_cast<int>(source().touches().size()); }

const std::vector<Touch>& Input::touches() { return source().touches(); }

Touch Input::GetTouch(int index) {
  const auto& all = source().touches();
  // With no touches even index 0 lands here. The return keeps the vector from being read out of
  // bounds if the assertion lets execution go on.
  if (index < 0 || index >= static_cast<int>(all.size())) {
    GV_ASSERT(false, "Input::GetTouch: index out of range; check Input::touchCount() first");
    return Touch{};
  }
  return all[static_cast<size_t>(index)];
}

void Input::InjectDown(int fingerId, Vector2 point) { source().Down(fingerId, point); }
void Input::InjectMove(int fingerId, Vector2 point) { source().Move(fingerId, point); }
void Input::InjectUp(int fingerId) { source().Up(fingerId); }
void Input::InjectUp(int fingerId, Vector2 point) { source().Up(fingerId, point); }
void Input::InjectCancel(int fingerId) { source().Cancel(fingerId); }

const PadState& Input::pad() { return pads().state(); }
bool Input::PadPressed(PadButton button) { return pads().Pressed(button); }
bool Input::PadReleased(PadButton button) { return pads().Released(button); }
bool Input::padInUse() { return pads().inUse(); }
void Input::InjectPadConnected(bool connected) { pads().Connect(connected); }
void Input::InjectPadButton(PadButton button, bool down) { pads().Button(button, down); }
void Input::InjectPadAxis(PadAxis axis, float value) { pads().Axis(axis, value); }
// -1 stands for no mouse, so without the sign test IsMouse(-1) would be true while none is set.
bool Input::IsMouse(int fingerId) { return fingerId >= 0 && source().mouseFinger == fingerId; }
void Input::SetMouseFinger(int fingerId) { source().mouseFinger = fingerId; }

}  // namespace gv
