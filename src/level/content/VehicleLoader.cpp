/*
 * Turns the vehicle's JSON into a VehicleDef and refuses values outside its rules. Read runs the
 * gun and shape readers over one root object, so the keys of both lie flat at the top of the file
 * and must differ from each other. Check then judges what the ranges leave open: the fire rate's
 * lower bound and the names of the shot clips. Load and Parse hand on the same Read and Check.
 */
#include "level/content/VehicleLoader.hpp"

#include <array>

#include "level/content/SharedReaders.hpp"
#include "sounds/GameClips.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

using S = SharedReaders;

constexpr FloatRange kTurn{0, 100};
// Wide on purpose: a fire rate of 0 or below is refused by the check with its own reason.
constexpr FloatRange kFireRate{-1000, 60};  // seconds between shots
constexpr FloatRange kSeconds{0, 60};
// Stays above 0 and ends at 1, so slow motion can neither stop time nor speed it up.
constexpr FloatRange kScale{0.01, 1};
constexpr FloatRange kMetres{0, 50};
constexpr FloatRange kSize{0.01, 20};
constexpr FloatRange kSpeed{0.1, 100};  // metres per second
constexpr CountRange kClips{0, 8};

// The gun's sounds of the clip library.
constexpr std::array<const char*, 5> kGunClips = {GameClips::kMountedGunShot1, GameClips::kMountedGunShot2,
                                                  GameClips::kMountedGunShot3, GameClips::kRifleShot,
                                                  GameClips::kShotgunShot};

// Only fireRate is marked as required; the initialisers in VehicleDef stand behind the other keys.
void ReadGun(ObjectReader& r, VehicleDef& v) {
  r.Float("rotationSpeed", v.rotationSpeed, kTurn);
  r.Float("fireRate", v.fireRate, kFireRate, Need::Required);
  r.Float("bulletSpeed", v.bulletSpeed, kSeconds);
  r.Float("burstCooldown", v.burstCooldown, kSeconds);
  r.Float("slowMotionScale", v.slowMotionScale, kScale);
  r.Float("slowMotionSeconds", v.slowMotionSeconds, kSeconds);
  r.Float("tracerLifetime", v.tracerLifetime, kSeconds);
  r.Float("tracerJitter", v.tracerJitter, kMetres);
  r.Float("tracerOvershoot", v.tracerOvershoot, kMetres);
  r.Texts("ShotSoundClips", v.ShotSoundClips, kClips, S::kMaxNameBytes);
  r.Float("moveSpeed", v.moveSpeed, kSpeed);
}

void ReadShapes(ObjectReader& r, VehicleDef& v) {
  r.Vector("bodySize", v.bodySize, kSize);
  r.Colour("bodyColour", v.bodyColour);
  r.Colour("wreckColour", v.wreckColour);
  r.Float("wreckHeight", v.wreckHeight, kSize);
  r.Float("gunHeight", v.gunHeight, kSize);
  r.Vector("gunSize", v.gunSize, kSize);
  r.Float("barrelLength", v.barrelLength, kSize);
  r.Float("barrelWidth", v.barrelWidth, kSize);
  r.Colour("gunColour", v.gunColour);
  r.Vector("tracerSize", v.tracerSize, kSize);
  r.Colour("tracerColour", v.tracerColour);
  r.Float("muzzleFlashSize", v.muzzleFlashSize, kSize);
  r.Colour("muzzleFlashColour", v.muzzleFlashColour);
  r.Float("muzzleFlashSeconds", v.muzzleFlashSeconds, kSeconds);
  r.Float("markerHeight", v.markerHeight, kSize);
}

}  // namespace

void VehicleLoader::Read(ObjectReader& root, VehicleDef& vehicle) {
  ReadGun(root, vehicle);
  ReadShapes(root, vehicle);
}

void VehicleLoader::Check(const VehicleDef& vehicle, ContentContext& context) {
  // A rate of -1 or 0 gets through kFireRate and is reported here, while 61 already breaks the
  // reader's range.
  if (vehicle.fireRate <= 0)
    context.Report("/fireRate", Cat("expected seconds between shots above 0, got ", vehicle.fireRate));
  // A clip has to be one of the five gun sounds; another sound of the game is refused too. An
  // empty list passes, and so does the same clip twice.
  for (size_t i = 0; i < vehicle.ShotSoundClips.size(); ++i) {
    const std::string& clip = vehicle.ShotSoundClips[i];
    bool known = false;
    // clip is a std::string, so == compares the characters and not the addresses.
    for (const char* name : kGunClips) known |= clip == name;
    if (!known)
      context.Report(PointerToIndex("/ShotSoundClips", i),
                     Cat("expected a gun sound of the clip library, got \"", clip, "\""));
  }
}

// Takes the content folder and adds kRelativePath itself, unlike PropsLoader::Load, which takes
// the path of the file.
ContentResult<VehicleDef> VehicleLoader::Load(const std::filesystem::path& contentDir) {
  return LoadContentFile<VehicleDef>(contentDir / kRelativePath, kVersion, Read, Check);
}

ContentResult<VehicleDef> VehicleLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<VehicleDef>(text, std::move(file), kVersion, Read, Check);
}

}  // namespace gv
