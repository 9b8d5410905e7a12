/*
 * Puts the enemies' voices, taunts and ambient voice-over through their paces and judges them
 * mostly by the names of the clips that reach a recording audio backend. A scene installs that
 * backend before its objects come alive and detaches it before the backend is destroyed.
 * Cooldowns, taunts and fades are measured by stepping a test world, so each check falls at a
 * chosen moment. Tests of chance seed the shared random stream first, which makes their counts
 * repeatable. The closing tests turn to data: the built-in clips' samples, the loader's error
 * positions and the wiring of the shipped voices onto an enemy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "EnemyAIFixture.hpp"
#include "enemies/AIVoiceOver.hpp"
#include "enemies/EnemySounds.hpp"
#include "enemies/EnemyTauntManager.hpp"
#include "enemies/EnemyVoiceBuilder.hpp"
#include "enemies/content/EnemyVoicesLoader.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/math/Random.hpp"
#include "support/ShippedEnemies.hpp"
#include "sounds/GameClips.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

using VoiceType = EnemySounds::VoiceType;

// Counts the clips the audio system starts, by name.
class CountingBackend final : public AudioBackend {
 public:
  // Keeps the name and drops the other arguments. Repeated plays stay as repeated entries, which
  // is what Count relies on.
  void Start(VoiceId, AudioClipRef clip, float, bool) override { started.push_back(clip->name); }
  void Stop(VoiceId) override {}
  void SetGain(VoiceId, float) override {}
  void SetLoop(VoiceId, bool) override {}
  int Count(const std::string& name) const { return static_cast<int>(std::count(started.begin(), started.end(), name)); }
  std::vector<std::string> started;
};

// The game's random stream seeded for one test and put back after it.
struct SeededRandom {
  // A member initialiser runs before the constructor's body, so the old state is saved before the
  // seed overwrites it.
  RandomSource::State saved = Random::state();
  explicit SeededRandom(uint32_t seed) { Random::InitState(seed); }
  ~SeededRandom() { Random::SetState(saved); }
};

AudioClipRef Clip(const std::string& name) { return AudioClip::Silent(name, 0.2); }

// A voice on its own object: one clip per kind, named after it, and the hit and death sounds.
struct Voice {
  TestWorld tw;
  CountingBackend backend;
  EnemySounds* sounds = nullptr;

  explicit Voice(std::vector<EnemySounds::VoiceLineData> lines) {
    AudioSystem::SetBackend(&backend);
    // Created inactive so that the sources, lines and clips are all in place before
    // SetActive(true) brings the component to life.
    GameObject* go = GameObject::Create("Enemy", nullptr, false);
    sounds = go->AddComponent<EnemySounds>();
    // Walks the addresses of the two fields, so each gets an AudioSource of its own.
    for (auto* source : {&sounds->voicesAudioSource, &sounds->hitAndDeathAudioSource}) {
      auto* s = go->AddComponent<AudioSource>();
      // A source that played by itself on waking could add starts that no test asked for.
      s->playOnAwake = false;
      *source = s;
    }
    sounds->voiceLineSettings = std::move(lines);
    sounds->hitSounds = {Clip("hit")};
    sounds->deathSounds = {Clip("death")};
    // Taunt1's first entry has no clip on purpose: a lookup that stopped at the first matching
    // name would play nothing.
    sounds->tauntVoiceMappings = {{"Taunt1", nullptr}, {"Taunt1", Clip("taunt1")}, {"Taunt2", Clip("taunt2")}};
    go->SetActive(true);
    tw.Step();
  }
  // Members die in reverse order, the backend before the world. Detaching it here keeps the
  // world's teardown from reaching a dead backend.
  ~Voice() { AudioSystem::SetBackend(nullptr); }
};

// With a single clip per line the choice is certain, so counting that clip's name counts the lines
// spoken.
EnemySounds::VoiceLineData Line(VoiceType type, const char* clip, float cooldown, float probability) {
  return {type, {Clip(clip)}, cooldown, probability};
}

TEST(EnemySounds, EachKindKeepsItsOwnCooldownOfGameTime) {
  // Probability 1 takes chance out of it, leaving the cooldowns of 5 s and 2 s to decide.
  Voice v({Line(VoiceType::Combat, "combat", 5, 1), Line(VoiceType::Alert, "alert", 2, 1)});
  v.sounds->PlayVoiceLine(VoiceType::Combat);
  v.sounds->PlayVoiceLine(VoiceType::Combat);
  v.sounds->PlayVoiceLine(VoiceType::Alert);  // a kind of its own: ready
  EXPECT_EQ(v.backend.Count("combat"), 1) << "ready at creation, then cooling down";
  EXPECT_EQ(v.backend.Count("alert"), 1);

  // 9.8 s at half speed is 4.9 s, short of Combat's 5 but past Alert's 2. A cooldown run on the
  // unscaled clock would wrongly let Combat through.
  Time::SetTimeScale(0.5f);  // game time: 4.9 s take 9.8 s of the clock
  v.tw.StepSeconds(9.8);
  v.sounds->PlayVoiceLine(VoiceType::Combat);
  v.sounds->PlayVoiceLine(VoiceType::Alert);
  EXPECT_EQ(v.backend.Count("combat"), 1) << "4.9 s of game time";
  EXPECT_EQ(v.backend.Count("alert"), 2);
  // At full speed 0.2 s more makes 5.1 s since the Combat line was heard. The refused request at
  // 4.9 s must not have restarted the wait.
  Time::SetTimeScale(1);
  v.tw.StepSeconds(0.2);
  v.sounds->PlayVoiceLine(VoiceType::Combat);
  EXPECT_EQ(v.backend.Count("combat"), 2);
  v.sounds->PlayVoiceLine(VoiceType::Idle);  // no entry: nothing
  // Two Combat and two Alert lines; the request for Idle added nothing.
  EXPECT_EQ(v.backend.started.size(), 4u);
}

// The Shocked line ignores its chance; the other kinds sound about as often as theirs says, and
// the same seed gives the same lines.
TEST(EnemySounds, ChancesOnASeededSource) {
  struct Row {
    VoiceType type;
    float probability;
    int expectLow, expectHigh;  // lines of 1000 asks
  };
  // The middle bounds are the expected count plus or minus 45. For 1000 asks at 0.3 or 0.7 the
  // standard deviation is about 14.5, so that is roughly three of them. Chances of 0 and 1 allow
  // no slack, and Shocked must speak all 1000 times even at 0.
  const Row rows[] = {{VoiceType::Shocked, 0, 1000, 1000}, {VoiceType::Combat, 0, 0, 0},
                      {VoiceType::Combat, 0.3f, 255, 345}, {VoiceType::Alert, 0.7f, 655, 745},
                      {VoiceType::Idle, 1, 1000, 1000}};
  for (const Row& row : rows) {
    SCOPED_TRACE(Cat(static_cast<int>(row.type), " at ", row.probability));
    std::vector<int> counts;
    for (int run = 0; run < 2; ++run) {
      // Seeded before the scene is built, so any draws made during setup repeat as well.
      SeededRandom seeded(42);
      // No time passes between the 1000 asks, so any cooldown above 0 would block all but the
      // first line heard.
      Voice v({Line(row.type, "line", 0, row.probability)});
      for (int i = 0; i < 1000; ++i) v.sounds->PlayVoiceLine(row.type);
      counts.push_back(v.backend.Count("line"));
    }
    EXPECT_GE(counts[0], row.expectLow);
    EXPECT_LE(counts[0], row.expectHigh);
    EXPECT_EQ(counts[0], counts[1]) << "repeatable";
  }
}

TEST(EnemySounds, HitsHalfASecondApartAndEveryDeathAndTheTauntsMappedClip) {
  Voice v({});
  v.sounds->PlayHitSound();
  v.tw.StepSeconds(0.3);
  v.sounds->PlayHitSound();
  EXPECT_EQ(v.backend.Count("hit"), 1) << "0.3 s after the last one";
  // The third request comes only 0.3 s after the refused one. It is heard because the gap runs
  // from the last hit that sounded, not from the last one asked for.
  v.tw.StepSeconds(0.3);
  v.sounds->PlayHitSound();
  EXPECT_EQ(v.backend.Count("hit"), 2) << "0.6 s after it";
  // Both fall in the same frame: deaths have no gap between them, unlike hits.
  v.sounds->PlayDeathSound();
  v.sounds->PlayDeathSound();
  EXPECT_EQ(v.backend.Count("death"), 2);
  v.sounds->PlayTauntVoiceLine("Taunt1");  // the first mapping of the name that has a clip
  v.sounds->PlayTauntVoiceLine("Taunt9");
  EXPECT_EQ(v.backend.Count("taunt1"), 1);
  // Two hits, two deaths and one taunt; Taunt9 has no mapping and stays silent.
  EXPECT_EQ(v.backend.started.size(), 5u);
}

// An enemy of the fixture with the shipped controller (its Taunt1 trigger and taunt layer 3), a
// taunt manager and its weapon live, empty and ready to reload.
class TauntScene : public EnemyScene {
 protected:
  TauntScene() {
    AudioSystem::SetBackend(&backend);
    e = AddEnemy({.position = {0, 0, 10}, .covers = {{0, 0, 10}}});
    e.root->canTaunt = true;
    e.animator->SetController(ShippedEnemyContent().animator);
    taunts = e.object()->AddComponent<EnemyTauntManager>();
    // The taunt lasts 2 s. The timed test below adds this to the weapon's reloadTime of 1 s.
    taunts->taunts = {{"Taunt1", 2}};
    taunts->tauntLayerIndex = 3;
    taunts->enemyAI = e.ai;
    e.ai->tauntManager = taunts;
    EnemySounds* sounds = e.object()->GetComponent<EnemySounds>();
    auto* source = e.object()->AddComponent<AudioSource>();
    source->playOnAwake = false;
    sounds->voicesAudioSource = source;
    sounds->tauntVoiceMappings = {{"Taunt1", Clip("taunt1")}};
    e.ai->enemySounds = sounds;
    e.weapon->enemyAI = e.ai;
    e.weapon->reloadTime = 1;
    e.weapon->maxAmmo = 10;
    e.weapon->gameObject()->SetActive(true);
    tw.Step();
    // Emptied after the weapon has gone live and had a frame, so that nothing it does on starting
    // can overwrite the 0.
    e.weapon->currentAmmo = 0;
  }
  // The backend belongs to this class and is destroyed before the base scene, so it has to be
  // detached here.
  ~TauntScene() override { AudioSystem::SetBackend(nullptr); }

  CountingBackend backend;
  EnemyParts e;
  EnemyTauntManager* taunts = nullptr;
};

TEST_F(TauntScene, ATauntComesBeforeTheReloadWhichGoesOnWhenTheTauntEnds) {
  // A certain taunt. From the request on, isReloading covers both phases, 2 s of taunt and 1 s of
  // reload, while the animator's ReloadWeapon marks the second phase alone.
  taunts->tauntProbability = 1;
  e.weapon->Reload();
  EXPECT_TRUE(e.weapon->isReloading) << "it does not fire during the taunt";
  EXPECT_TRUE(taunts->isTaunting());
  EXPECT_EQ(backend.Count("taunt1"), 1) << "the taunt's voice";
  tw.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(e.animator->GetLayerWeight(3), 1) << "faded in over 0.25 s";
  EXPECT_FALSE(e.animator->GetBool("ReloadWeapon"));
  tw.StepSeconds(1.6);  // 1.9 s
  EXPECT_FALSE(e.animator->GetBool("ReloadWeapon")) << "still taunting";
  tw.StepSeconds(0.2);  // 2.1 s
  EXPECT_FALSE(taunts->isTaunting());
  EXPECT_TRUE(e.animator->GetBool("ReloadWeapon")) << "the reload proper";
  // 2.4 s in all: the taunt ended at 2 s, so its layer has had 0.4 s to fade out, and the reload
  // is not yet over.
  tw.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(e.animator->GetLayerWeight(3), 0) << "faded out";
  EXPECT_TRUE(e.weapon->isReloading);
  tw.StepSeconds(0.8);  // 3.2 s: the taunt's 2 s and the reload's 1 s
  EXPECT_FALSE(e.weapon->isReloading);
  EXPECT_EQ(e.weapon->currentAmmo, 10);
}

TEST_F(TauntScene, AboutHalfTheReloadsOfATauntingEnemyBeginWithATauntAndOthersNever) {
  struct Row {
    const char* what;
    bool canTaunt;
    bool hasTaunts;
    int low, high;  // taunts of 400 tries
  };
  // tauntProbability is not set here, so the first row also pins its default near one half. Of 400
  // tries 200 are expected with a standard deviation of 10, and the bounds lie three of those
  // away.
  const Row rows[] = {{"a taunting enemy", true, true, 170, 230},
                      {"an enemy not allowed to taunt", false, true, 0, 0},
                      {"an enemy without taunts", true, false, 0, 0}};
  // A copy, because the last row empties the manager's own list.
  const std::vector<EnemyTauntManager::TauntAnimation> all = taunts->taunts;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SeededRandom seeded(9);
    e.root->canTaunt = row.canTaunt;
    taunts->taunts = row.hasTaunts ? all : std::vector<EnemyTauntManager::TauntAnimation>{};
    int started = 0;
    for (int i = 0; i < 400; ++i) {
      if (taunts->TryPlayTaunt([] {})) ++started;
      // Ends the coroutines a successful try started, so they do not run on into the next one.
      taunts->StopAllCoroutines();
    }
    EXPECT_GE(started, row.low);
    EXPECT_LE(started, row.high);
  }
}

// Ten voices: eight different ones, then the used ones are forgotten.
TEST(AIVoiceOver, PlaysEightDifferentVoicesOfTenThenStartsAfresh) {
  SeededRandom seeded(3);
  TestWorld tw;
  CountingBackend backend;
  AudioSystem::SetBackend(&backend);
  // Hidden while PlayVoice is called by hand, so the timed speech tested further down cannot add
  // plays of its own.
  GameObject* root = GameObject::Create("VoiceOvers", nullptr, false);
  auto* voices = root->AddComponent<AIVoiceOver>();
  for (int i = 0; i < 10; ++i) {
    auto* s = GameObject::Create(Cat("v", i), root->transform())->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->clip = Clip(Cat("v", i));
  }
  std::set<int> first;
  // A set drops repeats, so eight entries after eight plays mean that no voice came twice.
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(voices->PlayVoice());
    first.insert(voices->currentIndex);
  }
  EXPECT_EQ(first.size(), 8u);
  // The ninth play wipes the record although two of the ten voices are still unheard, then enters
  // its own index.
  voices->PlayVoice();
  EXPECT_EQ(voices->usedIndex.size(), 1u) << "forgotten, then the new one recorded";

  // Shown, it speaks every 10 to 14 s of game time; hidden, it stops.
  backend.started.clear();
  root->SetActive(true);
  tw.StepSeconds(9.9);
  EXPECT_TRUE(backend.started.empty());
  // 69.9 s since it was shown. With gaps of 14 s four plays fit and with gaps of 10 s six, so the
  // upper bound leaves one to spare.
  tw.StepSeconds(60);
  EXPECT_GE(backend.started.size(), 4u);
  EXPECT_LE(backend.started.size(), 7u);
  root->SetActive(false);
  const size_t heard = backend.started.size();
  // More than twice the longest gap, so a timer still running would be heard.
  tw.StepSeconds(30);
  EXPECT_EQ(backend.started.size(), heard);

  GameObject* empty = GameObject::Create("NoVoices");
  EXPECT_FALSE(empty->AddComponent<AIVoiceOver>()->PlayVoice()) << "no children: nothing, no crash";
  AudioSystem::SetBackend(nullptr);
}

// Every clip the game makes for itself, the built-in sounds and the shipped voices, is a sound of
// its own: no two with the same samples, none silent.
TEST(EnemyVoiceClips, EveryBuiltInClipIsDistinctAndNotSilent) {
  GameClips::Register();
  EnemyVoiceBuilder::RegisterClips(ShippedEnemyContent().voices);
  std::set<uint64_t> hashes;
  size_t clips = 0;
  for (const std::string& name : AudioClips::Names()) {
    AudioClipRef clip = AudioClips::Get(name);
    ASSERT_TRUE(clip);
    if (clip->samples.empty()) continue;  // a placeholder some test registered
    SCOPED_TRACE(name);
    // Takes a whole 32-bit sample per step instead of a byte. Unsigned multiplication wraps on
    // overflow, and the hash depends on that.
    uint64_t hash = 1469598103934665603ull;  // FNV-1a over the samples' bits
    float peak = 0;
    for (float s : clip->samples) {
      uint32_t bits;
      // Copying the bytes is the well-defined way to read a float's bits; a pointer cast would
      // break the aliasing rules.
      std::memcpy(&bits, &s, sizeof bits);
      hash = (hash ^ bits) * 1099511628211ull;
      peak = std::max(peak, std::abs(s));
    }
    EXPECT_GT(peak, 0.1f) << "not silent";
    EXPECT_TRUE(hashes.insert(hash).second) << "the same samples as another clip";
    ++clips;
  }
  // Skipped or missing clips must not let the test pass with little checked, hence a minimum: as
  // many clips as the shipped voices have, plus twenty.
  EXPECT_GE(clips, ShippedEnemyContent().voices.clips.size() + 20);
}

TEST(EnemyVoicesContent, ABadVoicesFileIsRefusedWithItsPlace) {
  struct Case {
    const char* what;
    std::string body;
    // A JSON Pointer, whose array indexes count from 0. A duplicate is blamed on its second
    // appearance, so two clips named "a" give /clips/1/name.
    const char* pointer;
  };
  // Valid by itself, so the first error reported for a case comes from what that case adds.
  const std::string clip = R"({"name": "a", "pitch": 150, "syllables": [{"at": 0, "length": 0.2, "from": 1, "to": 1}]})";
  const Case cases[] = {
      {"a clip named twice", R"("clips": [)" + clip + ", " + clip + R"(], "voiceLines": [])", "/clips/1/name"},
      {"a line of an unknown clip",
       R"("clips": [)" + clip + R"(], "voiceLines": [{"voiceType": "Combat", "voiceClips": ["a", "b"]}])",
       "/voiceLines/0/voiceClips/1"},
      {"a kind twice",
       R"("clips": [)" + clip +
           R"(], "voiceLines": [{"voiceType": "Alert", "voiceClips": []}, {"voiceType": "Alert", "voiceClips": []}])",
       "/voiceLines/1/voiceType"},
      {"a chance above 1",
       R"("clips": [)" + clip + R"(], "voiceLines": [{"voiceType": "Idle", "voiceClips": [], "playProbability": 2}])",
       "/voiceLines/0/playProbability"},
      {"an ambient voice of no clip", R"("clips": [)" + clip + R"(], "voiceLines": [], "ambientVoices": ["x"])",
       "/ambientVoices/0"},
      {"a taunt of no clip",
       R"("clips": [)" + clip + R"(], "voiceLines": [], "taunts": [{"name": "Taunt1", "duration": 2, "clip": "x"}])",
       "/taunts/0/clip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = EnemyVoicesLoader::Parse(R"({"version": 1, )" + c.body + "}", "enemies/voices.json");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.errors[0].file, "enemies/voices.json");
    EXPECT_EQ(r.errors[0].pointer, c.pointer) << r.errors[0].ToString();
  }
  // A taunt's name and layer can be well formed and still be absent from the animator, which
  // parsing alone cannot tell. Both mistakes must be reported, in this order, not just the first.
  EnemyVoicesDef voices;
  voices.taunts = {{"Dance", 2, "a"}};
  voices.tauntLayerIndex = 9;
  const auto errors =
      EnemyVoicesLoader::CheckAgainstController(voices, *ShippedEnemyContent().animator, "enemies/voices.json");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].pointer, "/taunts/0/name");
  EXPECT_EQ(errors[1].pointer, "/tauntLayerIndex");
}

// The shipped template: every enemy the builder makes speaks, cries and taunts with the file's data.
TEST(EnemyVoicesContent, TheShippedVoicesReachTheEnemy) {
  const EnemyVoicesDef& v = ShippedEnemyContent().voices;
  EXPECT_FALSE(v.hitSounds.empty());
  EXPECT_FALSE(v.deathSounds.empty());
  EXPECT_GE(v.ambientVoices.size(), 4u) << "the voice-over keeps three in reserve";
  // A kind with no entry is silent rather than an error, so a gap in the file would go unnoticed
  // in play. These three kinds must therefore have a clip.
  for (VoiceType t : {VoiceType::Shocked, VoiceType::Alert, VoiceType::Combat}) {
    const bool listed =
        std::any_of(v.voiceLines.begin(), v.voiceLines.end(),
                    [&](const VoiceLineDef& l) { return l.voiceType == t && !l.clips.empty(); });
    EXPECT_TRUE(listed) << static_cast<int>(t);
  }
  TestWorld tw;
  GameObject* body = GameObject::Create("Enemy");
  auto* sounds = body->AddComponent<EnemySounds>();
  auto* taunts = body->AddComponent<EnemyTauntManager>();
  EnemyVoiceBuilder::Wire(v, body, sounds, taunts);
  EXPECT_TRUE(sounds->voicesAudioSource);
  EXPECT_TRUE(sounds->hitAndDeathAudioSource);
  EXPECT_EQ(sounds->voiceLineSettings.size(), v.voiceLines.size());
  EXPECT_EQ(sounds->hitSounds.size(), v.hitSounds.size());
  EXPECT_EQ(taunts->taunts.size(), v.taunts.size());
  // A mapping left without a clip would make its taunt silent.
  for (const auto& m : sounds->tauntVoiceMappings) EXPECT_TRUE(m.tauntVoiceClip) << m.tauntName;
  GameObject* overs = EnemyVoiceBuilder::BuildVoiceOvers(v);
  EXPECT_FALSE(overs->activeSelf()) << "switched on by the level's first alarm";
  // One child per ambient voice, the layout AIVoiceOver chooses from.
  EXPECT_EQ(overs->transform()->childCount(), static_cast<int>(v.ambientVoices.size()));
}

}  // namespace
}  // namespace gv::test
