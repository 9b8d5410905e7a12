#include "app/AutoPlayer.hpp"

#include "platform/core/Core.hpp"

// The bot's use of the HUD's consumables, read off their buttons and count badges like the rest.
namespace gv {
namespace {

constexpr int kMedkitHealth = 40;     // the health number at or under which it heals
constexpr int kAirstrikeHealth = 60;  // it calls planes in only once hurt this far
constexpr size_t kAirstrikeEnemies = 3;  // enemy markers shown at once: "several"

}  // namespace

// The lesson's panel hides the aim button and waits for the airstrike button.
bool AutoPlayer::TakeTheAirstrikeLesson() {
  if (!view_.airstrikeLesson || !view_.airstrikeButton) return false;
  Lift();
  Press(*view_.airstrikeButton);
  ++airstrikesCalled_;
  Pause(0.5f);
  return true;
}

// Only its own stock: it never watches an ad for a medkit or an airstrike. An airstrike waits
// until it is hurt, so that it eases hard stops rather than every stop.
bool AutoPlayer::UseConsumables() {
  const int health = view_.health;
  if (health > 0 && health <= kMedkitHealth && view_.medkits > 0 && view_.medkitButton) {
    Lift();
    Press(*view_.medkitButton);
    ++medkitsUsed_;
    Pause(0.5f);
    return true;
  }
  if (health > 0 && health <= kAirstrikeHealth && view_.airstrikes > 0 && view_.airstrikeButton &&
      view_.markers.size() >= kAirstrikeEnemies) {
    Lift();
    Press(*view_.airstrikeButton);
    ++airstrikesCalled_;
    Pause(0.5f);
    return true;
  }
  return false;
}

}  // namespace gv
