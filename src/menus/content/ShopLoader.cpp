/*
 * Turns the shop's JSON into a ShopDef or a list of errors. Load and Parse differ only in where
 * the text comes from: both hand over the same Read, which fills the fields and states their
 * ranges, and the same Check, which holds the rules a range cannot express. LoadInto wraps Load
 * for callers that gather errors in one list.
 */
#include "menus/content/ShopLoader.hpp"

#include <set>

#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

constexpr IntRange kAmount{1, 1'000'000'000};
constexpr IntRange kAds{1, 100};
// A shop may have no offers at all, while a reward ladder needs at least one step.
constexpr CountRange kOffers{0, 24};
constexpr CountRange kSteps{1, 12};
// From one second (1/3600 of an hour) to 365 days (8760 hours).
constexpr FloatRange kHours{1.0 / 3600, 24 * 365};
constexpr FloatRange kCoinSeconds{0, 10};
constexpr size_t kNameBytes = 48;
constexpr size_t kTypeBytes = 32;

void ReadOffer(ObjectReader& r, ShopItemOption& offer) {
  r.Text("name", offer.name, kNameBytes, Need::Required);
  r.Text("itemType", offer.itemType, kTypeBytes, Need::Required);
  r.Int("quantity", offer.quantity, kAmount, Need::Required);
  // Read wide so that 0 gets its own message below rather than a bare range.
  offer.adRequirement = -1;
  r.Int("adRequirement", offer.adRequirement, IntRange{INT32_MIN, INT32_MAX}, Need::Required);
}

void Read(ObjectReader& root, ShopDef& def) {
  root.Objects("offers", def.offers, kOffers, ReadOffer, Need::Required);
  root.Ints("cashRewards", def.cashRewards, kSteps, kAmount, Need::Required);
  root.Float("cashCooldownHours", def.cashCooldownHours, kHours, Need::Required);
  root.Ints("goldRewards", def.goldRewards, kSteps, kAmount, Need::Required);
  root.Float("goldCooldownHours", def.goldCooldownHours, kHours, Need::Required);
  // Unlike the other fields, this one is not marked as required.
  root.Float("coinSoundCooldown", def.coinSoundCooldown, kCoinSeconds);
}

// Compares against ASCII ranges, so the answer does not depend on the locale: "gold_2" passes,
// while a space or an accented letter fails.
bool PlainName(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

// Goes on after a failure, so one pass reports the problems of all offers, and a single offer can
// yield both an ad and a name error.
void Check(const ShopDef& def, ContentContext& context) {
  std::set<std::string> names;
  for (size_t i = 0; i < def.offers.size(); ++i) {
    const ShopItemOption& offer = def.offers[i];
    const std::string at = PointerToIndex("/offers", i);
    if (offer.adRequirement < kAds.min || offer.adRequirement > kAds.max)
      context.Report(at + "/adRequirement", Cat("an offer needs ", kAds.min, " to ", kAds.max, " ads, not ",
                                                 offer.adRequirement, offer.adRequirement == 0
                                                                          ? " (its button could never be pressed)"
                                                                          : ""));
    // Only plain names enter the set. A malformed name used twice is therefore reported as
    // malformed both times, and of two equal plain names only the later one is reported.
    if (!PlainName(offer.name))
      context.Report(at + "/name", Cat("\"", offer.name, "\" is not a plain name (letters, digits, _ and -): it "
                                       "names the offer's button and its ad placement"));
    else if (!names.insert(offer.name).second)
      context.Report(at + "/name", Cat("the offer name \"", offer.name, "\" is used twice"));
  }
}

}  // namespace

ContentResult<ShopDef> ShopLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<ShopDef>(file, kVersion, Read, Check);
}

ContentResult<ShopDef> ShopLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<ShopDef>(text, std::move(file), kVersion, Read, Check);
}

bool ShopLoader::LoadInto(const std::filesystem::path& contentDir, ShopDef& into, std::vector<std::string>& errors) {
  ContentResult<ShopDef> result = Load(contentDir / kRelativePath);
  for (const ContentError& e : result.errors) errors.push_back(e.ToString());
  if (!result) return false;
  // Reached only on success, so a failed load leaves the caller's definition as it was.
  into = std::move(*result.value);
  return true;
}

}  // namespace gv
