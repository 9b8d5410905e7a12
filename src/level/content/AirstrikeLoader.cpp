/*
 * Turns airstrike.json into an AirstrikeDef and tests the levels' airstrike points against it.
 * Load and Parse hand the same Read and Check to the content reader: Read fills the root fields
 * and passes the nested objects to ReadPlane and ReadMissile, and Check finds what ranges cannot
 * express. CheckLevel is a separate step that needs an airstrike already loaded, and it adds to
 * the caller's error list instead of returning a result.
 */
#include "level/content/AirstrikeLoader.hpp"

#include <set>

#include "level/AirstrikeFlight.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

constexpr IntRange kPlaneCount{1, 12};
constexpr FloatRange kDistance{0.1, 1000};  // metres
constexpr FloatRange kSpeed{1, 500};        // metres per second
constexpr FloatRange kSeconds{0.05, 60};
constexpr FloatRange kOffset{-20, 20};      // metres, plane frame
constexpr FloatRange kSize{0.1, 50};        // metres
constexpr FloatRange kRadius{0.1, 50};      // metres
constexpr FloatRange kForce{0, 10000};
constexpr FloatRange kShare{0, 10};
constexpr FloatRange kBodyRadius{0.01, 2};  // metres
constexpr FloatRange kMass{0.01, 1000};     // kilograms
// At least one layer must be listed, and at most 32, which is how many different indices kLayer
// admits.
constexpr CountRange kLayers{1, 32};
constexpr IntRange kLayer{0, 31};

void ReadPlane(ObjectReader& r, AirstrikeDef::Plane& plane) {
  // Each field already holds its AirstrikeDef default when the reader gets it; those marked
  // Need::Required must be written in the file all the same.
  r.Float("startDroppingDistance", plane.startDroppingDistance, kDistance, Need::Required);
  r.Float("_missileDropInterval", plane._missileDropInterval, kSeconds);
  r.Float("forHowLongDropmissile", plane.forHowLongDropmissile, kSeconds);
  r.Vector("missileSpawnOffset", plane.missileSpawnOffset, kOffset);
  r.Vector("bodySize", plane.bodySize, kSize);
  r.Float("wingSpan", plane.wingSpan, kSize);
}

void ReadMissile(ObjectReader& r, AirstrikeDef::MissileBody& missile) {
  r.Float("explosionRadius", missile.explosionRadius, kRadius, Need::Required);
  r.Float("explosionForce", missile.explosionForce, kForce);
  r.Float("dropRadius", missile.dropRadius, kDistance);
  r.Float("launchForce", missile.launchForce, kForce);
  r.Float("downForce", missile.downForce, kForce);
  r.Float("ArcEffectLift", missile.ArcEffectLift, kShare);
  r.Float("radius", missile.radius, kBodyRadius);
  r.Float("mass", missile.mass, kMass);
  r.Ints("damageLayers", missile.damageLayers, kLayers, kLayer, Need::Required);
}

void Read(ObjectReader& root, AirstrikeDef& def) {
  root.Int("planeCount", def.planeCount, kPlaneCount);
  // Zero spacing is accepted here, which kDistance, starting at 0.1, would refuse.
  root.Float("planeSpacing", def.planeSpacing, FloatRange{0, 200});
  root.Float("planeSpeed", def.planeSpeed, kSpeed);
  root.Float("spawnDistanceBehindPlayer", def.spawnDistanceBehindPlayer, kDistance);
  root.Float("flightHeight", def.flightHeight, kDistance, Need::Required);
  root.Float("exitDistance", def.exitDistance, kDistance);
  root.Object("plane", def.plane, ReadPlane, Need::Required);
  root.Object("missile", def.missile, ReadMissile, Need::Required);
}

// Reports each repeat at its own index, not at the first use: for layers 0, 10, 0 the error points
// at index 2.
void Check(const AirstrikeDef& def, ContentContext& context) {
  std::set<int> seen;
  const std::vector<int>& layers = def.missile.damageLayers;
  for (size_t i = 0; i < layers.size(); ++i)
    if (!seen.insert(layers[i]).second)
      context.Report(PointerToIndex("/missile/damageLayers", i), Cat("the layer ", layers[i], " is listed twice"));
}

}  // namespace

ContentResult<AirstrikeDef> AirstrikeLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<AirstrikeDef>(file, kVersion, Read, Check);
}

// Uses the same version, reader and check as Load, so text in memory is held to the same rules as
// a file.
ContentResult<AirstrikeDef> AirstrikeLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<AirstrikeDef>(text, std::move(file), kVersion, Read, Check);
}

// The soldier stands at the stop the point belongs to when he calls the planes in.
void AirstrikeLoader::CheckLevel(const AirstrikeDef& airstrike, const LevelDef& level, const std::string& file,
                                 ContentErrors& errors) {
  // These values are positional and the first four are all floats, so swapping two of them would
  // still compile but describe a different flight.
  const AirstrikeFlight flight{airstrike.planeSpacing, airstrike.spawnDistanceBehindPlayer, airstrike.flightHeight,
                               airstrike.exitDistance, airstrike.planeCount};
  const float reach = airstrike.plane.startDroppingDistance;
  // Points and stops are paired by index, and the loop ends with the shorter list: with 3 points
  // and 5 stops, only stops 0 to 2 are tested.
  for (size_t k = 0; k < level.AirstrikePoints.size() && k < level.coverPoints.size(); ++k) {
    const Vector3 marker = level.AirstrikePoints[k].position;
    const Quaternion rotation = Quaternion::Euler(level.AirstrikePoints[k].rotation);
    const Vector3 soldier = level.coverPoints[k].position;
    for (int i = 0; i < flight.planeCount; ++i) {
      const float pass = AirstrikeFlight::ClosestPass(flight.Start(marker, rotation, i), flight.Exit(marker, soldier), marker);
      // The distance must be strictly smaller: with a reach of 20 m, a pass at 19.9 m is accepted
      // and one at exactly 20 m is an error.
      if (pass < reach) continue;
      errors.push_back({file, PointerToIndex("/AirstrikePoints", k),
                        Cat("plane ", i + 1, " of ", flight.planeCount, " passes ", pass, " m from this point, not within its",
                            " startDroppingDistance of ", reach, " m (see airstrike.json): it would drop nothing")});
      // The first plane that misses settles the point, so a point gives at most one error however
      // many planes pass too far away.
      break;
    }
  }
}

}  // namespace gv
