#pragma once

namespace gv {

// The gun a vehicle on a route of its own opens fire with once it stops (the level's mounted
// machine gun implements it).
class RouteGun {
 public:
  virtual void StartFiring() = 0;

 protected:
  ~RouteGun() = default;
};

}  // namespace gv
