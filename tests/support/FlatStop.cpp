/*
 * Builds a flat arena in the current world and links the objects in it: the hub points at the
 * handler, and the handler at the menus, the soldier and the aim point. AddShippedEnemies then
 * hangs enemies and markers under the stop object and gives the hub its bullet pool. A test calls
 * Fire to raise the soldier's shot flag and steps the world until AllFighting holds. The class
 * keeps plain pointers to what it creates and destroys none of it.
 */
#include "support/FlatStop.hpp"

#include <memory>
#include <stdexcept>
#include <string>

#include "enemies/AlertManager.hpp"
#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyBuilder.hpp"
#include "enemies/EnemyBulletPool.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "level/GameplayHandler.hpp"
#include "menus/GameplayMenus.hpp"
#include "menus/SettingsManager.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/nav/NavMesh.hpp"
#include "platform/nav/NavMeshSystem.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "player/CharacterActions.hpp"
#include "support/ShippedEnemies.hpp"
#include "support/ShippedPlayer.hpp"

namespace gv::test {
namespace {

constexpr float kCoverSpacing = 4;        // metres between neighbouring cover markers
constexpr float kCoverRowDepth = 10;      // metres beyond the floor's centre
constexpr float kStandBehindCover = 3;    // metres from an enemy's start to his marker

void BuildFloor(World& world, float size) {
  // The slab is 1 m thick, so a centre at y = -0.5 puts its top at -0.5 + 1 / 2 = 0. The mesh and
  // the collider share this centre and extent, which keeps navigation and physics on the same
  // ground.
  const Vector3 centre(0, -0.5f, 0);
  const Vector3 extent(size, 1, size);
  std::string error;
  std::shared_ptr<NavMesh> mesh = NavMesh::Build({{centre, extent, {}}}, {}, error);
  // Thrown before the mesh is installed or the floor object is made, so a failed build leaves
  // neither behind.
  if (!mesh) throw std::runtime_error("the flat stop's navigation mesh: " + error);
  world.module<NavMeshSystem>().SetNavMesh(mesh);
  GameObject* floor = GameObject::Create("Ground");
  floor->tag = "Concrete";
  floor->transform()->SetPosition(centre);
  floor->AddComponent<BoxCollider>()->size = extent;
}

}  // namespace

FlatStop::FlatStop(World& world, const FlatStopOptions& options) : world_(world) {
  BuildFloor(world, options.floorSize);
  hub = GameObject::Create("AlertManager")->AddComponent<AlertManager>();
  handler = GameObject::Create("Gameplay", nullptr, false)->AddComponent<GameplayHandler>();
  soldier = GameObject::Create("Soldier", nullptr, false)->AddComponent<CharacterActions>();
  soldier->transform()->SetPosition(options.soldierAt);
  aimRef = GameObject::Create("AimRefForEnemies")->transform();
  // Parented to the soldier so that the chest point moves with him; the local height set next is
  // measured from his feet.
  aimRef->SetParent(soldier->transform(), false);
  aimRef->SetLocalPosition(Vector3(0, ShippedPlayerContent().body.chestHeight, 0));
  settings = GameObject::Create("SettingsManager")->AddComponent<SettingsManager>();
  music = GameObject::Create("SecondMusic")->AddComponent<AudioSource>();
  music->playOnAwake = false;
  music->clip = AudioClip::Silent("second", 60.0);
  settings->SecondBackgroundMusicGameplay = music;
  auto* menus = GameObject::Create("GameplayMenus")->AddComponent<GameplayMenus>();
  menus->settingsManager = settings;
  handler->menus = menus;
  handler->characterActions = soldier;
  handler->AimRefForEnemies = aimRef;
  hub->gameplayHandler = handler;
  stop = GameObject::Create("Stop");
}

std::vector<EnemyAI*> FlatStop::AddShippedEnemies(int count) {
  const EnemyContent& content = ShippedEnemyContent();
  if (!bullets_) {
    bullets_ = GameObject::Create("EnemyBulletPool")->AddComponent<EnemyBulletPool>();
    SetUpEnemyBulletPool(content.bullet, *bullets_);
    hub->enemyBulletPool = bullets_;
  }
  std::vector<EnemyAI*> added;
  // Centres the row on x = 0. For a count of 3 this is -4 * 2 / 2 = -4, giving markers at -4, 0
  // and 4; for 2 they stand at -2 and 2. The places depend on this call's count alone, not on
  // enemies added earlier.
  const float firstX = -kCoverSpacing * static_cast<float>(count - 1) / 2;
  for (int i = 0; i < count; ++i) {
    const Vector3 at(firstX + kCoverSpacing * static_cast<float>(i), 0, kCoverRowDepth);
    GameObject* cover = GameObject::Create("CoverMarker", stop->transform());
    cover->transform()->SetPosition(at);
    EnemyRandomizer* enemy = BuildEnemy(content, stop->transform());
    enemy->transform()->SetPosition(at + Vector3(0, 0, kStandBehindCover));
    EnemyAI* ai = enemy->GetComponentInChildren<EnemyAI>(true);
    ai->coverPoints.emplace_back(cover->transform());
    // Switched on only after his place and cover point are set, so that code run on activation
    // finds both.
    enemy->gameObject()->SetActive(true);
    added.push_back(ai);
  }
  enemies.insert(enemies.end(), added.begin(), added.end());
  return added;
}

// Sets a flag and steps nothing, so a test has to step the world before anything can react.
void FlatStop::Fire() { soldier->ShotFired = true; }

// An enemy counts only when he is both in the Combat state and facing the player. With no enemies
// the answer is true.
bool FlatStop::AllFighting() const {
  for (const EnemyAI* ai : enemies)
    if (std::string(ai->currentStateName()) != "Combat" || !ai->facingPlayer) return false;
  return true;
}

bool FlatStop::StepUntilAllFighting(double seconds) {
  // The time becomes a whole number of frames with the fraction dropped: at 1/60 s a frame, 0.99 s
  // gives 59. Checking before each step means a stop that is already fighting is not stepped.
  for (int frame = 0; frame < static_cast<int>(seconds / World::kHeadlessFrame); ++frame) {
    if (AllFighting()) return true;
    world_.Step();
  }
  // The loop's last step has not been checked yet, and a budget of less than one frame never
  // enters the loop.
  return AllFighting();
}

}  // namespace gv::test
