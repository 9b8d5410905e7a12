#include "progress/TestingPurpose.hpp"

namespace gv {
namespace {

std::shared_ptr<const TestingPurpose>& Asset() {
  static std::shared_ptr<const TestingPurpose> asset = std::make_shared<const TestingPurpose>();
  return asset;
}

}  // namespace

std::shared_ptr<const TestingPurpose> TestingPurpose::Shared() { return Asset(); }

// A new asset, not a change of the old one: scenes built before keep what they were given.
void TestingPurpose::SetShared(const TestingPurpose& value) { Asset() = std::make_shared<const TestingPurpose>(value); }

}  // namespace gv
