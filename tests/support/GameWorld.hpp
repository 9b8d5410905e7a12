#pragma once

#include <memory>

#include "platform/prefs/Prefs.hpp"
#include "support/Process.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {

// A headless world with the whole game in it: the shipped content, every scene registered, an
// in-memory save and the service stand-ins writing into a temporary data directory.
class GameWorld : public TestWorld {
 public:
  GameWorld();
  ~GameWorld();

  // A finger press on the object's screen centre, then the frames it takes to land.
  void Press(const std::string& nameOrPath);
  // Steps until the scene is loaded, at most `seconds` of the unscaled clock; false if it never is.
  bool StepUntilScene(const std::string& scene, double seconds);

 private:
  TempDir dataDir_;
  std::unique_ptr<PrefsStore> store_;
};

}  // namespace gv::test
