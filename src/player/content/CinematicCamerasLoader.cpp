/*
 * Fills the three parts of CinematicCamerasDef from JSON, one reader function per section, with
 * Load and Parse sharing the same Read and Check. The limits are gathered at the top so that
 * fields of the same kind share one range. Each number is bounded by itself; the readers do not
 * compare one field with another.
 */
#include "player/content/CinematicCamerasLoader.hpp"

#include "platform/content/ContentFile.hpp"

namespace gv {
namespace {

// Can slow time or leave it normal at 1, but not speed it up; the lower end stays above zero
// because a scale of 0 would stop game time altogether.
constexpr FloatRange kSlowMotion{0.01, 1};     // time scale
constexpr FloatRange kDistance{0, 100};        // metres
constexpr FloatRange kRealSeconds{0, 30};      // seconds of real time
// A speed of zero would never bring the bullet to its target, and the HUD would stay off for good.
constexpr FloatRange kSpeed{0.1, 1000};        // metres per real second
// Negative values are needed for left, down and behind: the default cameraOffset of -2 forward
// puts the camera two metres behind the rocket.
constexpr FloatRange kOffset{-10, 10};         // metres
// A perspective view needs an angle strictly between 0 and 180 degrees, so both ends are left out.
constexpr FloatRange kFieldOfView{1, 179};     // degrees
constexpr FloatRange kAnimatorSpeed{0, 100};   // multiplier
constexpr FloatRange kBlend{0, 10};            // seconds
constexpr FloatRange kRoundSize{0.001, 1};      // metres

// Serves both the rocket's settings and those of the other weapons, so the two blocks take the
// same keys and limits.
void ReadSettings(ObjectReader& r, ActionCamSettings& s) {
  r.Float("slowMoFactor", s.slowMoFactor, kSlowMotion);
  r.Float("stopDistanceFromTarget", s.stopDistanceFromTarget, kDistance);
}

void ReadBulletCam(ObjectReader& r, CinematicCamerasDef::BulletCam& b) {
  r.Object("RPGSettings", b.RPGSettings, ReadSettings);
  r.Object("OtherWeaponsSettings", b.OtherWeaponsSettings, ReadSettings);
  r.Float("followDuration", b.followDuration, kRealSeconds);
  r.Vector("cameraOffset", b.cameraOffset, kOffset);
  // The fail-safe must be able to end the follow: zero would end it on its first frame.
  r.Float("maxBulletCamTime", b.maxBulletCamTime, {0.1, 60});
  r.Float("fieldOfView", b.fieldOfView, kFieldOfView);
}

void ReadActionCam(ObjectReader& r, CinematicCamerasDef::ActionCam& a) {
  // With the defaults, the first 40 metres at 5 metres per second take 8 real seconds, and the
  // rest is flown at 50.
  r.Float("speed", a.speed, kSpeed);
  r.Float("increasedspeed", a.increasedspeed, kSpeed);
  // Counts metres flown from the start, unlike the three thresholds after it, which count metres
  // left to the target; hence its own, wider range.
  r.Float("increaseSpeedBulletThreshold", a.increaseSpeedBulletThreshold, {0, 1000});
  r.Float("changeCameraThreshold", a.changeCameraThreshold, kDistance);
  r.Float("removeFollowingThreshold", a.removeFollowingThreshold, kDistance);
  r.Float("distanceThreshold", a.distanceThreshold, kDistance);
  // The key is spelled exactly like the field, so renaming it here would also require changing the
  // content file.
  r.Float("delayyyyyyy", a.delayyyyyyy, kRealSeconds);
  r.Float("runtimeAnimatorSpeed", a.runtimeAnimatorSpeed, kAnimatorSpeed);
  r.Float("blendValueOfBrainCamera", a.blendValueOfBrainCamera, kBlend);
}

void ReadActionBullet(ObjectReader& r, CinematicCamerasDef::ActionBullet& b) {
  r.Vector("CamPos", b.CamPos, kOffset);
  r.Vector("BulletFocusPos", b.BulletFocusPos, kOffset);
  r.Vector("closeUpOffset", b.closeUpOffset, kOffset);
  r.Float("startFieldOfView", b.startFieldOfView, kFieldOfView);
  r.Float("closeUpFieldOfView", b.closeUpFieldOfView, kFieldOfView);
  // Kept above zero, so that the drawn round cannot be flattened to nothing along an axis.
  r.Vector("size", b.size, kRoundSize);
  r.Colour("color", b.color);
}

}  // namespace

// The sections themselves must be present, while the fields inside them are not marked as
// required.
void CinematicCamerasLoader::Read(ObjectReader& root, CinematicCamerasDef& def) {
  root.Object("bulletCam", def.bulletCam, ReadBulletCam, Need::Required);
  root.Object("actionCam", def.actionCam, ReadActionCam, Need::Required);
  root.Object("actionBullet", def.actionBullet, ReadActionBullet, Need::Required);
}

void CinematicCamerasLoader::Check(const CinematicCamerasDef&, ContentContext&) {}

ContentResult<CinematicCamerasDef> CinematicCamerasLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<CinematicCamerasDef>(file, kVersion, Read, Check);
}

ContentResult<CinematicCamerasDef> CinematicCamerasLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<CinematicCamerasDef>(text, std::move(file), kVersion, Read, Check);
}

}  // namespace gv
