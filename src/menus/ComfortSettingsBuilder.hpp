#pragma once

namespace gv {

class ComfortSettingsPanel;
class ObjectIndex;
class SettingsManager;

// Puts the comfort column's component on the settings overlay and wires its controls by name.
struct ComfortSettingsBuilder {
  static ComfortSettingsPanel* Build(const ObjectIndex& panel, SettingsManager* settings);
};

}  // namespace gv
