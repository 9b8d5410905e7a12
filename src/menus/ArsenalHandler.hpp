#pragma once

#include <string>
#include <vector>

#include "level/WeaponIconSettings.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/core/Core.hpp"
#include "platform/math/Math.hpp"
#include "player/content/WeaponProperties.hpp"

namespace gv {

class AudioSource;
class Image;
class MainMenuManagerScript;
class Text;

enum class CurrentArsenalScreen { Rifles = 0, Shotguns = 1, Ammo = 2 };
// The member's name ("Rifles", "Shotguns", "Ammo"), as ad placements and the dump spell it.
const char* CurrentArsenalScreenName(CurrentArsenalScreen screen);

// The arsenal page of the menu: the rifles, the shotguns and the grenades, each weapon shown as a
// turning model with three stat bars; a weapon is bought for cash or gold, unlocked by a rewarded
// ad or by progression, and equipped into slot 1 (rifles) or slot 2 (shotguns), which is what a
// level arms the soldier with. Grenades are earned three at a time by ads.
//
// [SECTION] Screens
// [SECTION] Selecting a weapon
// [SECTION] Buying
// [SECTION] Equipping
// [SECTION] Grenades
// [SECTION] Weapon-unlocked notice
class ArsenalHandler : public Behaviour {
 public:
  // One weapon of a catalogue as the page shows it.
  struct WeaponClass {
    std::string Name;
    Handle<GameObject> WeaponObject;     // its model on the showcase
    Handle<GameObject> Highlighter;      // lit on its list entry while selected
    Handle<GameObject> SelectedGunIcon;  // on its list entry while equipped
    std::string Price;
    bool unlockedbyAD = false;
    bool unlockedbyCash = false;
    bool unlockedbyGold = false;
    bool UnlockOnProgression = false;
    WeaponProperties weaponProperties;
    std::string ShootSound;
    std::string WeaponSprite;
    Handle<GameObject> UnlockPicture;  // its picture on the weapon-unlocked notice
  };

  // How a weapon's picture is placed on the weapon-unlocked notice (its sprite is the weapon's own).
  using WeaponIconSettings = gv::WeaponIconSettings;

  CurrentArsenalScreen currentArsenalScreen = CurrentArsenalScreen::Rifles;
  std::vector<WeaponClass> AllRifles, AllShotguns;
  Handle<GameObject> Grenade;
  Handle<Text> WeaponName, WeaponPrice, ProgressionLvlNo, GrenadeAmountText, WeaponNameOnUnlockPanel;
  Handle<Image> DamageBarFiller, FireRateBarFiller, AmmoBarFiller;
  Handle<Image> PriceIcon, BuyButtonImage, WeaponIconOnUnlockPanel;
  Handle<Text> BuyButtonPriceOutline;  // the price drawn again behind itself, in the outline colour
  std::string CashSprite, ADSprite, GoldSprite, BuyButtonGreenSprite, BuyButtonYellowSprite;
  // The colour each sprite above is drawn in (the window draws a sprite as a tinted shape).
  std::vector<std::pair<std::string, Color>> spriteTints;
  std::vector<Handle<GameObject>> CategoryBtnHighlighters;  // index = CurrentArsenalScreen
  Handle<GameObject> Buybutton, Equippedbutton, EquipButton, UnlocksOnProgressionButton;
  Color ChocolateColor{0.36f, 0.2f, 0.08f, 1};
  Color WhiteColor = Color::white;
  Handle<GameObject> RiflesPanel, ShotgunPanel, AmmoPanel;
  Handle<GameObject> StatBars;  // the three bars and their labels: hidden on the ammo screen
  Handle<MainMenuManagerScript> mainMenuManagerScript;
  Handle<AudioSource> EquipSoundSource;
  AudioClipRef EquipSoundClip;
  std::vector<WeaponIconSettings> rifleIconSettings, shotgunIconSettings;
  Handle<GameObject> EquipParticle, BoughtParticle;
  int currentSelectedWeapon = 0;
  // The showcase's turntable, under the models, and how fast it turns (degrees a second).
  Handle<Transform> showcase;
  float showcaseDegreesPerSecond = 25;

  static constexpr int kGrenadesPerAd = 3;
  static constexpr int kLessonRifle = 2;  // preselected while the arsenal lesson is due

  // [SECTION] Screens
  void OpenRifles();
  void OpenShotguns();
  void OpenAmmo();
  void OpenHighlighter();

  // [SECTION] Selecting a weapon
  void SelectCurrentRifle(int currentWeaponIndex);
  void SelectCurrentShotguns(int currentWeaponIndex);
  void WeaponHighlighterRifles();
  void WeaponHighlighterShotguns();

  // [SECTION] Buying
  void Buy();
  void BuyUsingCash();
  void BuyUsingGold();
  void BuyUsingRewardedVideo();
  // The ad's reward for the weapon selected now.
  void VideoReward() { VideoReward(currentArsenalScreen, currentSelectedWeapon); }
  // The ad's reward for the weapon that was selected when the ad was asked for.
  void VideoReward(CurrentArsenalScreen screen, int weaponIndex);

  // [SECTION] Equipping
  void Equip();
  void PlayEquipSound(const AudioClipRef& _clip);
  void PlayEquipParticle(bool _equip);

  // [SECTION] Grenades
  void buyAmmoOnReward();
  void GrenadeVideoReward();

  // [SECTION] Weapon-unlocked notice
  void UpdateIconAndName(const std::string& Name, const std::string& _icon, int weaponIndex, bool isRifle);
  void ApplyWeaponIconSize(bool isRifle, int index);

  // The action button shown ("Buybutton", ...), empty when none is.
  std::string ShownActionButton() const;
  // The equipped index of a catalogue as stored, or 0 when the store names no weapon of it.
  int EquippedRifle() const;
  int EquippedShotgun() const;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<WeaponClass>& Catalogue(CurrentArsenalScreen screen);
  // Steps 1 to 4 of a selection for the weapon shown, without its sound and tick: the name, the
  // action button and price, the models and bars.
  void ShowSelection();
  void ShowPriceOf(const WeaponClass& weapon);
  void RefreshModelsAndBars(CurrentArsenalScreen screen);
  void ShowOnly(const Handle<GameObject>& button);
  void SetPriceLook(const std::string& icon, const Color& text, const std::string& button, const Color& outline);
  void Pay(bool gold);
  void Unlocked(CurrentArsenalScreen screen, int index);
  void EquipWeapon(CurrentArsenalScreen screen, int index);
  void CheckStoredSlots();
  void SetPriceText(const std::string& value);
  void SetSprite(Image* image, const std::string& sprite);
};

}  // namespace gv
