#include "app/PlayerView.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Core.hpp"
#include "platform/ui/UI.hpp"

namespace gv {

// The order must match enum Name exactly, since a position here is used as a Name. A string left
// out would shift those after it and leave a null pointer at the end, which the name index would
// then read.
const char* const PlayerView::kNames[kNameCount] = {
    "AimAndFireBtn", "ContinueButton", "ReviveButton", "FailRestartButton", "UIWeapon1", "UIWeapon2",
    "UIWeaponHighlighter1", "UIWeaponHighlighter2", "Crosshair", "HitEffect", "EnemyIndicators",
    "HealthPercentageText", "RifleAmmoText", "ShotgunAmmoText", "RPGAmmoText", "ReloadImageObject", "ReloadingText",
    "GrenadeButton", "GrenadeCountText", "adIconOnGrenadeBtn",
    "HealthKitButton", "MedkitCountText", "AirstrikeBtn", "AirstrikeCountText", "AirStrikeLockIcon",
    "AirstrikeReloading", "AirstrikeTutorialPanel",
    "AcceptButton", "GrenadeTutorialPanel", "LevelNoFrame",
    "LastCutsceneButton", "OpenChestBoxButton", "claimButton", "ClaimAndEquipBtnOnWeaponReward",
};

namespace {

// The handle is part of the key as well as the name, so a scene of the same name under another
// handle still triggers a new search.
std::string SceneKey() {
  std::string key;
  for (int i = 0; i < SceneManager::sceneCount(); ++i)
    if (const Scene* s = SceneManager::GetSceneAt(i)) key += Cat(s->handle(), ":", s->name(), ";");
  return key;
}

Vector2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// Shown to the eye: active, and not faded out by its canvas groups.
bool Visible(const GameObject* o) { return o && o->activeInHierarchy() && CanvasGroup::StateOf(o).alpha > 0.01f; }

// A name's length and its first and last letters, packed.
uint32_t NameShape(std::string_view name) {
  if (name.empty()) return 0;
  return static_cast<uint32_t>(std::min<size_t>(name.size(), 0xffff)) |
         static_cast<uint32_t>(static_cast<unsigned char>(name.front())) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(name.back())) << 24;
}

}  // namespace

void PlayerView::IndexNames() {
  // Each watched name's place in kNames: an object's name is looked up once.
  static const auto index = [] {
    std::unordered_map<std::string_view, int> names;
    for (int n = 0; n < kNameCount; ++n) names.emplace(kNames[n], n);
    return names;
  }();
  // The length, first and last letter of every watched name: most of the scene's thousands of
  // names differ in one of them, and are passed over without hashing the whole name.
  static const auto shapes = [] {
    std::unordered_set<uint32_t> keys;
    for (int n = 0; n < kNameCount; ++n) keys.insert(NameShape(kNames[n]));
    return keys;
  }();
  for (auto& list : named_) list.clear();
  for (GameObject* o : World::current().objects()) {
    if (o->destroyPending() || !shapes.count(NameShape(o->name))) continue;
    const auto at = index.find(o->name);
    if (at != index.end()) named_[at->second].push_back(o);
  }
  indexedAt_ = World::current().creationStamp();
}

void PlayerView::FindObjects() {
  // The objects of each watched name are listed again only when objects have been created since
  // (the game names its objects as it builds them); between, a search looks at those alone.
  if (indexedAt_ != World::current().creationStamp()) IndexNames();
  // The first active match wins over an inactive one, as a script's names do.
  for (int n = 0; n < kNameCount; ++n) {
    GameObject* found = nullptr;
    for (const Handle<GameObject>& h : named_[n]) {
      GameObject* o = h.get();
      if (!o || o->destroyPending() || o->name != kNames[n]) continue;
      if (!found || (!found->activeInHierarchy() && o->activeInHierarchy())) found = o;
    }
    objects_[n] = found;
  }
}

GameObject* PlayerView::Shown(Name name) const {
  GameObject* o = objects_[name];
  return Visible(o) ? o : nullptr;
}

std::optional<Rect> PlayerView::Pressable(Name name) const {
  // Shown, as Visible says, with the canvas groups' state read once for its alpha and its
  // interactable flag.
  GameObject* o = objects_[name];
  if (!o || !o->activeInHierarchy()) return std::nullopt;
  const GroupState groups = CanvasGroup::StateOf(o);
  if (!(groups.alpha > 0.01f)) return std::nullopt;
  auto* rect = o->GetComponent<RectTransform>();
  auto* selectable = o->GetComponent<Selectable>();
  if (!rect || (selectable && !selectable->IsInteractable()) || !groups.interactable) return std::nullopt;
  return rect->ScreenRect();
}

// Reads digits only: "12/30" gives 12 and "-5" gives 5. A number too large for int leaves value at
// -1, the same answer as for hidden text or text without digits.
int PlayerView::Number(Name name) const {
  GameObject* o = Shown(name);
  auto* text = o ? o->GetComponent<Text>() : nullptr;
  if (!text) return -1;
  // The first whole number in the text ("100", "Ammo 9").
  const std::string& s = text->text;
  size_t at = s.find_first_of("0123456789");
  if (at == std::string::npos) return -1;
  int value = -1;
  std::from_chars(s.data() + at, s.data() + s.size(), value);
  return value;
}

void PlayerView::ReadMarkers() {
  markers.clear();
  GameObject* layer = Shown(kMarkers);
  if (!layer) return;
  for (Transform* child : layer->transform()->children()) {
    GameObject* o = child->gameObject();
    auto* rect = o->GetComponent<RectTransform>();
    if (!Visible(o) || !rect) continue;
    // Both flags start false, and hurt is set only by an active direct child with the health bar's
    // name.
    Marker marker{Centre(rect->ScreenRect())};
    marker.vehicle = o->name == "VehicleIndicator";
    for (Transform* part : child->children())
      if (part->gameObject()->activeInHierarchy() && part->gameObject()->name == "EnemyHealthFront") marker.hurt = true;
    markers.push_back(marker);
  }
}

void PlayerView::ReadConsumables() {
  medkitButton = Pressable(kMedkitButton);
  medkits = Number(kMedkitCount);
  airstrikeLesson = Shown(kAirstrikeLesson) != nullptr;
  const bool covered = Shown(kAirstrikeLock) || Shown(kAirstrikeRing);
  airstrikeButton = covered ? std::nullopt : Pressable(kAirstrikeButton);
  airstrikes = Number(kAirstrikeCount);
}

void PlayerView::Refresh() {
  std::string scenes = SceneKey();
  // A changed scene key searches at once; a missing object alone waits for nextSearch_. Objects
  // that a scene never has would otherwise cost a full search every frame.
  bool missing = false;
  for (const auto& o : objects_) missing |= !o;
  if (scenes != lastScenes_ || (missing && Time::unscaledTime() >= nextSearch_)) {
    lastScenes_ = std::move(scenes);
    nextSearch_ = Time::unscaledTime() + 0.5f;
    FindObjects();
  }
  aimButton = Pressable(kAimButton);
  continueButton = Pressable(kContinue);
  reviveButton = Pressable(kRevive);
  failRestartButton = Pressable(kFailRestart);
  slotButton[0] = Pressable(kSlot1);
  slotButton[1] = Pressable(kSlot2);
  lastCutsceneButton = Pressable(kLastCutsceneButton);
  openChestBoxButton = Pressable(kOpenChestBox);
  claimButton = Pressable(kClaim);
  claimAndEquipButton = Pressable(kClaimAndEquip);
  selectedSlot = Shown(kHighlighter1) ? 0 : Shown(kHighlighter2) ? 1 : -1;
  crosshair.reset();
  if (GameObject* c = Shown(kCrosshair))
    if (auto* rect = c->GetComponent<RectTransform>()) crosshair = Centre(rect->ScreenRect());
  hitMarker = Shown(kHitEffect) != nullptr;
  reloading = Shown(kReloadRing) || Shown(kReloadText);
  ReadMarkers();
  health = Number(kHealth);
  ammo[0] = Number(kRifleAmmo);
  ammo[1] = Number(kShotgunAmmo);
  launcherAmmo = Number(kLauncherAmmo);
  launcher = launcherAmmo >= 0;
  grenadeButton = Pressable(kGrenadeButton);
  // A pressable button with an unreadable count gives 0, not -1, because -1 is kept for no usable
  // button.
  grenades = !grenadeButton ? -1 : Shown(kGrenadeAdIcon) ? 0 : std::max(Number(kGrenadeCount), 0);
  ReadConsumables();
  acceptButton = Pressable(kAccept);
  grenadeLesson = Shown(kGrenadeLesson) != nullptr;
  // The level number must exist but be hidden; a null handle proves nothing, as the object may not
  // have been found yet. Uses aimButton and grenadeLesson from this same refresh.
  trainingRange = (aimButton || grenadeLesson) && objects_[kLevelNumber] && !Shown(kLevelNumber);
}

}  // namespace gv
