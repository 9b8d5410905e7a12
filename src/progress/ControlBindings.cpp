/*
 * Works out which pad button and key each action uses, from the stored texts laid over a table of
 * defaults. Each lookup of a binding resolves the whole table afresh: absent or invalid texts
 * become defaults, then duplicates are untangled. Nothing is cached, so a stored change shows at
 * the next lookup. Binding checks the wanted button or key against that resolved table and stores
 * it only when no other action holds it.
 */
#include "progress/ControlBindings.hpp"

#include "platform/core/Log.hpp"
#include "platform/prefs/Prefs.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

// One action's row in kRows. The table is indexed by the enum's value, so its rows must keep the
// order of ControlAction. `name` also ends the stored keys: renaming one would leave bindings
// already saved under the old name unread.
struct Row {
  std::string_view name, label;
  PadButton pad;
  std::string_view key;
};

// The defaults: the trigger aims and fires, the shoulders pick the weapon slots, the face buttons
// reload (A), call the airstrike (B), heal (X) and throw (Y), Start pauses; the keys are the
// desktop's long-standing ones.
constexpr std::array<Row, ControlBindings::kCount> kRows{{
    {"AimAndFire", "Aim and fire", PadButton::RightTrigger, "Space"},
    {"Weapon1", "Weapon 1", PadButton::LeftShoulder, "1"},
    {"Weapon2", "Weapon 2", PadButton::RightShoulder, "2"},
    {"Grenade", "Grenade", PadButton::Y, "G"},
    {"Medkit", "Medkit", PadButton::X, "H"},
    {"Airstrike", "Airstrike", PadButton::B, "F"},
    {"Reload", "Reload", PadButton::A, "R"},
    {"Pause", "Pause", PadButton::Start, "Escape"},
}};

// The size is spelled out and must match the list: a larger one would add empty names, and
// IsKeyName would then accept an empty text.
constexpr std::array<std::string_view, 7> kNamedKeys{"Space", "Escape", "Enter", "Tab", "Backspace", "LeftShift",
                                                     "LeftCtrl"};

// Takes real actions only; Count would index one past the last row.
const Row& RowOf(ControlAction a) { return kRows[static_cast<size_t>(a)]; }

ControlAction At(size_t i) { return static_cast<ControlAction>(i); }

std::string PadKey(ControlAction a) { return std::string(DataSaver::PadBindingString).append(RowOf(a).name); }
std::string KeyKey(ControlAction a) { return std::string(DataSaver::KeyBindingString).append(RowOf(a).name); }

// The stored text under `key` if it is one `valid` takes, else empty (with a log line when a
// text is there).
std::string StoredText(const std::string& key, bool (*valid)(std::string_view)) {
  // Tested first so that an action never remapped takes its default without a warning.
  if (!Prefs::HasKey(key)) return {};
  std::string text = Prefs::GetString(key);
  if (valid(text)) return text;
  Log::Warning(Cat("controls: ", key, " holds \"", text, "\", which names no button or key; the default is used"));
  return {};
}

bool IsPadName(std::string_view name) { return PadButtonFromName(name).has_value(); }

// What each action uses as stored, before the check for collisions.
std::array<PadButton, ControlBindings::kCount> StoredPads() {
  std::array<PadButton, ControlBindings::kCount> pads{};
  for (size_t i = 0; i < pads.size(); ++i) {
    const std::string text = StoredText(PadKey(At(i)), &IsPadName);
    // A non-empty text has already passed IsPadName, so this second lookup has a value to
    // dereference.
    pads[i] = text.empty() ? kRows[i].pad : *PadButtonFromName(text);
  }
  return pads;
}

std::array<std::string, ControlBindings::kCount> StoredKeys() {
  std::array<std::string, ControlBindings::kCount> keys{};
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string text = StoredText(KeyKey(At(i)), &ControlBindings::IsKeyName);
    keys[i] = text.empty() ? std::string(kRows[i].key) : text;
  }
  return keys;
}

// A binding another action also holds (a save edited by hand) makes both fall back to their
// defaults; if a default is then held by a third, the table is reset whole.
template <class T, class Default>
void Untangle(std::array<T, ControlBindings::kCount>& values, Default defaultOf, std::string_view what) {
  // Finds the first pair of equal values in index order; a pair of values.size() means there is
  // none.
  auto clash = [&values] {
    for (size_t i = 0; i < values.size(); ++i)
      for (size_t j = i + 1; j < values.size(); ++j)
        if (values[i] == values[j]) return std::pair{i, j};
    return std::pair{values.size(), values.size()};
  };
  // Restoring a default can cause a new clash, hence a second round. With Weapon1 and Weapon2 both
  // on "G" and Grenade on "2", the first round restores "1" and "2"; the second finds Weapon2 and
  // Grenade both on "2" and puts Grenade back on "G".
  for (int round = 0; round < 2; ++round) {
    const auto [i, j] = clash();
    if (i == values.size()) return;
    Log::Warning(Cat("controls: ", kRows[i].name, " and ", kRows[j].name, " share a ", what,
                     " in the save; both use their defaults"));
    // The explicit T(...) is needed for keys: a std::string does not convert implicitly from the
    // string_view that DefaultKey returns.
    values[i] = T(defaultOf(At(i)));
    values[j] = T(defaultOf(At(j)));
  }
  // The defaults are all different, so after this reset no clash can remain. Only the array
  // changes; the save keeps its texts.
  if (clash().first != values.size())
    for (size_t i = 0; i < values.size(); ++i) values[i] = T(defaultOf(At(i)));
}

std::array<PadButton, ControlBindings::kCount> Pads() {
  auto pads = StoredPads();
  Untangle(pads, &ControlBindings::DefaultPad, "pad button");
  return pads;
}

std::array<std::string, ControlBindings::kCount> Keys() {
  auto keys = StoredKeys();
  Untangle(keys, &ControlBindings::DefaultKey, "key");
  return keys;
}

}  // namespace

bool ControlBindings::IsKeyName(std::string_view key) {
  // Case matters: "G" is a key name, "g" is not.
  if (key.size() == 1) return (key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9');
  for (std::string_view k : kNamedKeys)
    if (k == key) return true;
  return false;
}

std::string_view ControlBindings::Name(ControlAction a) { return RowOf(a).name; }
std::string_view ControlBindings::Label(ControlAction a) { return RowOf(a).label; }

std::optional<ControlAction> ControlBindings::FromName(std::string_view name) {
  for (size_t i = 0; i < kRows.size(); ++i)
    if (kRows[i].name == name) return At(i);
  return std::nullopt;
}

PadButton ControlBindings::DefaultPad(ControlAction a) { return RowOf(a).pad; }
std::string_view ControlBindings::DefaultKey(ControlAction a) { return RowOf(a).key; }

// One action's answer still needs the whole table, because a clash with another action can change
// it. To read several actions, call AllPads once.
PadButton ControlBindings::Pad(ControlAction a) { return Pads()[static_cast<size_t>(a)]; }
std::array<PadButton, ControlBindings::kCount> ControlBindings::AllPads() { return Pads(); }
std::string ControlBindings::Key(ControlAction a) { return Keys()[static_cast<size_t>(a)]; }

std::optional<ControlAction> ControlBindings::ActionOfPad(PadButton button) {
  const auto pads = Pads();
  // Untangling has left no duplicates, so the first match is the only one.
  for (size_t i = 0; i < pads.size(); ++i)
    if (pads[i] == button) return At(i);
  return std::nullopt;
}

std::optional<ControlAction> ControlBindings::ActionOfKey(std::string_view key) {
  const auto keys = Keys();
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return At(i);
  return std::nullopt;
}

bool ControlBindings::BindPad(ControlAction action, PadButton button, std::string& message) {
  // The holder comes from the resolved table, so defaults count as taken: with nothing remapped, Y
  // is refused for Medkit because Grenade has it. To swap two actions, one must first move to a
  // free button. Binding an action to the button it already has succeeds.
  const std::optional<ControlAction> holder = ActionOfPad(button);
  if (holder && *holder != action) {
    message = Cat(PadButtonName(button), " is already used by ", Label(*holder));
    return false;
  }
  Prefs::SetString(PadKey(action), PadButtonName(button));
  message = Cat(Label(action), ": ", PadButtonName(button));
  return true;
}

bool ControlBindings::BindKey(ControlAction action, std::string_view key, std::string& message) {
  // Checked before storing, so that StoredText will accept the same text when it is read back.
  if (!IsKeyName(key)) {
    message = Cat("That key cannot be bound");
    return false;
  }
  const std::optional<ControlAction> holder = ActionOfKey(key);
  if (holder && *holder != action) {
    message = Cat(key, " is already used by ", Label(*holder));
    return false;
  }
  Prefs::SetString(KeyKey(action), key);
  message = Cat(Label(action), ": ", key);
  return true;
}

void ControlBindings::ResetAll() {
  for (size_t i = 0; i < kCount; ++i) {
    // Deleting the keys, rather than storing the defaults, lets these actions follow kRows if a
    // default there changes.
    Prefs::DeleteKey(PadKey(At(i)));
    Prefs::DeleteKey(KeyKey(At(i)));
  }
}

}  // namespace gv
