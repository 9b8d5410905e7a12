/*
 * Reads the final cut scenes into a private raw form, checks it, and builds the shared, constant
 * timelines of the result from it. Load and Parse pass the same Read and Check to the content
 * functions, and Finish then either forwards the errors or calls Build. The raw form keeps each
 * kind's type beside its camera and timeline; in the result the position in the lists stands for
 * the kind. Build does not sort, so it relies on Check having refused any other order.
 */
#include "level/content/FinalCutScenesLoader.hpp"

#include <algorithm>

#include "level/content/SharedReaders.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

constexpr size_t kMaxName = 64;
constexpr CountRange kKinds{0, 16};  // the exact count is checked with its own message
constexpr CountRange kEvents{0, 64};
constexpr FloatRange kSeconds{0, 600};
constexpr FloatRange kOffset{-20, 20};
// Check ties entry i to the enum value i + 1, so these are the values 1 to 7. A new kind needs
// this count raised, and it must stay within the upper bound of kKinds.
constexpr size_t kKindCount = 7;

struct Kind {
  LastCutSceneType type = LastCutSceneType::None;
  LastCutSceneCameraDetails camera;
  CutSceneTimelineDef timeline;
};

struct Raw {
  std::vector<Kind> kinds;
  CutSceneTimelineDef lootBox;
};

// The time is held only to the general 0 to 600 s here; an event cannot see its timeline's length,
// so CheckEvents compares the two.
void ReadEvent(ObjectReader& r, AnimationEventDef& e) {
  r.Float("time", e.time, kSeconds, Need::Required);
  r.Text("function", e.function, kMaxName, Need::Required);
  r.Int("intParameter", e.intParameter, {-1000000, 1000000});
}

// Events are not marked Required, so a kind's timeline may consist of a length alone. For the loot
// box, Check then finds no reward moment and reports it.
void ReadTimeline(ObjectReader& r, CutSceneTimelineDef& t) {
  r.Float("length", t.length, kSeconds, Need::Required);
  r.Objects("events", t.events, kEvents, ReadEvent);
}

// All but the Name are Required, so the defaults in LastCutSceneCameraDetails do not stand in for
// a forgotten number.
void ReadCamera(ObjectReader& r, LastCutSceneCameraDetails& c) {
  r.Text("Name", c.Name, kMaxName);
  r.Vector("Shoulderoffset", c.Shoulderoffset, kOffset, Need::Required);
  r.Float("VerticalArmLenght", c.VerticalArmLenght, {-10, 10}, Need::Required);
  r.Float("CameraSide", c.CameraSide, {0, 1}, Need::Required);
  r.Float("CameraDistance", c.CameraDistance, {0, 50}, Need::Required);
}

void Read(ObjectReader& root, Raw& raw) {
  root.Objects("kinds", raw.kinds, kKinds,
               [](ObjectReader& r, Kind& k) {
                 r.Enum("type", k.type, SharedReaders::LastCutSceneTypeNames(), Need::Required);
                 r.Object("camera", k.camera, ReadCamera, Need::Required);
                 r.Object("timeline", k.timeline, ReadTimeline, Need::Required);
               },
               Need::Required);
  root.Object("lootBox", raw.lootBox, ReadTimeline, Need::Required);
}

std::string Join(const std::vector<std::string>& names) {
  std::string all;
  for (const std::string& name : names) all += (all.empty() ? "" : ", ") + name;
  return all;
}

// An event that names no method of its object would do nothing where the sequence means
// something to happen, so the names are those the object answers.
void CheckEvents(const CutSceneTimelineDef& t, const std::string& at, const std::vector<std::string>& receivers,
                 const char* object, ContentContext& context) {
  for (size_t e = 0; e < t.events.size(); ++e) {
    const std::string event = PointerToIndex(PointerToKey(at, "events"), e);
    // This test and the next are independent, so one event can give two errors. An empty receiver
    // list makes every event an error.
    if (std::find(receivers.begin(), receivers.end(), t.events[e].function) == receivers.end())
      context.Report(PointerToKey(event, "function"),
                     Cat(ObjectReader::Describe(nlohmann::json(t.events[e].function)), " has no receiver on ", object,
                         " (", Join(receivers), ")"));
    // An event exactly at the end is accepted: with a length of 4 s, 4 passes and 4.5 is reported.
    if (t.events[e].time > t.length)
      context.Report(PointerToKey(event, "time"),
                     Cat("the event \"", t.events[e].function, "\" at ", t.events[e].time,
                         " s comes after the end of its sequence (", t.length, " s)"));
  }
}

void Check(const Raw& raw, const FinalCutScenesLoader::Receivers& receivers, ContentContext& context) {
  if (raw.kinds.size() != kKindCount)
    context.Report("/kinds", Cat("expected the ", kKindCount, " kinds OpenChestBox to DestroyTrainCargo, got ",
                                 raw.kinds.size()));
  for (size_t i = 0; i < raw.kinds.size(); ++i) {
    const std::string at = PointerToIndex("/kinds", i);
    // Position and type must agree, which also catches duplicates. If kind 3 is left out, entry 2
    // holds kind 4 where 3 is expected, and the entries after it are reported as well.
    if (static_cast<size_t>(raw.kinds[i].type) != i + 1)
      context.Report(PointerToKey(at, "type"),
                     Cat("entry ", i, " is for kind ", i + 1, " (the kinds come in their order), got kind ",
                         static_cast<int>(raw.kinds[i].type)));
    CheckEvents(raw.kinds[i].timeline, PointerToKey(at, "timeline"), receivers.stage, "the cut scene's stage", context);
  }
  CheckEvents(raw.lootBox, "/lootBox", receivers.lootBox, "the loot box", context);
  size_t rewards = 0;
  for (size_t e = 0; e < raw.lootBox.events.size(); ++e) {
    const AnimationEventDef& event = raw.lootBox.events[e];
    if (event.function != "PlayLootBoxRewards") continue;
    // Counted before the time is judged, so a single reward moment that comes too early gives the
    // time error but not the count error below.
    ++rewards;
    // The limit itself is refused: with a warm-up of 1 s, an event at 1 is reported and one at 1.5
    // passes.
    if (event.time <= FinalCutScenesLoader::kWarmUpSeconds)
      context.Report(PointerToKey(PointerToIndex("/lootBox/events", e), "time"),
                     Cat("the reward moment must come after the tutorial's ", FinalCutScenesLoader::kWarmUpSeconds,
                         " s silent warm-up of the box, got ", event.time, " s"));
  }
  if (rewards != 1)
    context.Report("/lootBox/events", Cat("the opening must reach its reward moment (PlayLootBoxRewards) exactly once, got ",
                                          rewards));
}

// Looks the name up in the table the reader used for "type", so the timeline is named with that
// table's word for its kind.
std::string TypeName(LastCutSceneType type) {
  for (const auto& n : SharedReaders::LastCutSceneTypeNames())
    if (n.value == type) return std::string(n.name);
  return "None";
}

// Takes the raw data by value because it moves the timelines out of it. Camera and timeline are
// added in the same pass, which keeps equal indices on the same kind.
FinalCutScenesDef Build(Raw raw) {
  FinalCutScenesDef def;
  for (Kind& k : raw.kinds) {
    def.cameras.push_back(k.camera);
    // The name has to be set before the move, since the shared timeline is const afterwards.
    k.timeline.name = TypeName(k.type);
    def.timelines.push_back(std::make_shared<const CutSceneTimelineDef>(std::move(k.timeline)));
  }
  raw.lootBox.name = "LootBox";
  def.lootBox = std::make_shared<const CutSceneTimelineDef>(std::move(raw.lootBox));
  return def;
}

// A template so that the loader's result type need not be named. The value is touched only after
// the test for failure.
template <class Loaded>
ContentResult<FinalCutScenesDef> Finish(Loaded raw) {
  if (!raw) return ContentResult<FinalCutScenesDef>::Failure(std::move(raw.errors));
  return ContentResult<FinalCutScenesDef>::Success(Build(std::move(*raw.value)));
}

}  // namespace

ContentResult<FinalCutScenesDef> FinalCutScenesLoader::Load(const std::filesystem::path& file,
                                                            const Receivers& receivers) {
  // The lambda fits Check to the two arguments the loader passes. It holds the receivers by
  // reference, so it must not outlive this call.
  return Finish(LoadContentFile<Raw>(file, kVersion, Read,
                                     [&](const Raw& raw, ContentContext& c) { Check(raw, receivers, c); }));
}

ContentResult<FinalCutScenesDef> FinalCutScenesLoader::Parse(std::string_view text, std::string file,
                                                             const Receivers& receivers) {
  return Finish(LoadContentText<Raw>(text, std::move(file), kVersion, Read,
                                     [&](const Raw& raw, ContentContext& c) { Check(raw, receivers, c); }));
}

}  // namespace gv
