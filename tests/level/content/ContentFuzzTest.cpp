/*
 * Damages the text of shipped files at random and checks that the loaders take it without throwing
 * and that each refusal carries the file's name, a place and a reason. A sample ties a file's text
 * to a loader call with a fixed name, and one Mutator both chooses the sample and breaks it. All
 * random draws come from its single generator, so a seed repeats a run of the same build. Adding a
 * sample or a draw shifts the rounds after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/content/ContentCatalogue.hpp"
#include "level/content/EnvironmentLoader.hpp"
#include "level/content/GameplayLoader.hpp"
#include "level/StoryClips.hpp"
#include "level/content/DialogueLoader.hpp"
#include "level/content/LevelLoader.hpp"

namespace gv {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// A bounded, seeded fuzz loop over the shipped files: each round breaks one file in a few
// random ways and hands it to its loader, which must neither crash nor throw, and must either
// give a value or refuse with errors that name the file. Under the sanitizers a crash, a leak,
// an overflow or undefined behaviour fails the test as well. Sized to about a minute under
// AddressSanitizer; GUNVALE_FUZZ_ROUNDS and GUNVALE_FUZZ_SEED change the run.
constexpr int kDefaultRounds = 10000;
constexpr uint32_t kDefaultSeed = 20240611;

// One shipped file with its unbroken text. Each round mutates a copy of that text, so damage does
// not pile up over the rounds.
struct Sample {
  std::string name;   // the name errors must carry
  std::string scene;  // for environments: the scene the file is loaded for
  std::string text;
  // Gives back only the errors and drops the parsed value, so an empty list means that the file
  // was accepted.
  std::function<ContentErrors(const std::string& text)> load;
};

// With 36 levels this makes 14 samples: the gameplay file, four environments, the eight levels 0,
// 5, 10 up to 35, and the dialogue. The loader lambdas hold their own copies of the names, because
// they outlive this function.
std::vector<Sample> ShippedSamples() {
  const fs::path dir = ContentCatalogue::DefaultDirectory();
  // Reads the bytes unchanged. A file that cannot be opened gives an empty text, on which the
  // json::parse in Mutate throws.
  auto read = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  };
  std::vector<Sample> samples;
  const std::string gameplayName = "content/gameplay.json";
  samples.push_back(
      {gameplayName, "", read(ContentCatalogue::GameplayFile(dir)),
       [gameplayName](const std::string& t) { return GameplayLoader::Parse(t, gameplayName).errors; }});
  for (const char* scene :
       {"DesertEnvironment", "ValkyrieEnvironment", "FreightEnvironment", "FavelaEnvironment"}) {
    const std::string name = std::string("content/environments/") + scene + ".json";
    samples.push_back({name, scene, read(ContentCatalogue::EnvironmentFile(dir, scene)),
                       [name, s = std::string(scene)](const std::string& t) {
                         return EnvironmentLoader::Parse(t, name, s).errors;
                       }});
  }
  for (int i = 0; i < ContentCatalogue::kLevelCount; i += 5) {
    const std::string name = ContentCatalogue::LevelFile("content", i).string();
    samples.push_back({name, "", read(ContentCatalogue::LevelFile(dir, i)),
                       [name](const std::string& t) { return LevelLoader::Parse(t, name).errors; }});
  }
  const std::string dialogueName = "content/story/dialogue.json";
  samples.push_back({dialogueName, "", read(dir / DialogueLoader::kRelativePath), [dialogueName](const std::string& t) {
                       return DialogueLoader::Parse(t, dialogueName, StoryClips::Names()).errors;
                     }});
  return samples;
}

class Mutator {
 public:
  explicit Mutator(uint32_t seed) : rng_(seed) {}

  // From 0 to n - 1. For n = 0 it gives 0 without a draw, which spares the callers a division by
  // zero on an empty text.
  size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(rng_() % n); }
  bool OneIn(size_t n) { return Below(n) == 0; }

  // Breaks `text`, saying how in `how`.
  std::string Mutate(const std::string& text, std::string& how) {
    // A quarter of the rounds damage only the bytes. The rest change the parsed tree, and one in
    // eight of those gets byte damage on top, so about 34% of all rounds (1/4 + 3/4 * 1/8) have
    // damaged bytes.
    if (OneIn(4)) {
      return MutateBytes(text, how);
    }
    // Needs valid JSON, which holds because the sample's text is still unbroken here.
    json doc = json::parse(text);
    // One to three changes. A change that finds no fitting node does nothing and leaves no word in
    // `how`.
    const size_t changes = 1 + Below(3);
    for (size_t i = 0; i < changes; ++i) {
      MutateTree(doc, how);
    }
    std::string out = doc.dump(Below(2) ? 2 : -1);
    return OneIn(8) ? MutateBytes(out, how) : out;
  }

 private:
  std::string MutateBytes(std::string text, std::string& how) {
    switch (Below(4)) {
      case 0:
        how += "truncate;";
        // The new length is below the old one, so a text of 100 bytes keeps 0 to 99 of them.
        text.resize(Below(text.size()));
        break;
      case 1:
        how += "random bytes;";
        // The check for an empty text matters because Below(0) gives 0, and writing there would go
        // past the last character.
        for (size_t i = 0, n = 1 + Below(8); i < n && !text.empty(); ++i) {
          text[Below(text.size())] = static_cast<char>(rng_());
        }
        break;
      case 2:
        how += "insert bytes;";
        // One random byte repeated one to four times. The + 1 allows a place after the last
        // character.
        text.insert(Below(text.size() + 1), std::string(1 + Below(4), static_cast<char>(rng_())));
        break;
      default:
        how += "deep nesting;";
        // 40 to 239 opening brackets of one kind with nothing to close them, to press on the
        // parser's handling of depth.
        text.insert(Below(text.size() + 1), std::string(40 + Below(200), Below(2) ? '[' : '{'));
        break;
    }
    return text;
  }

  // A random node of the tree, or the root.
  json* Pick(json& doc, bool (*accept)(const json&)) {
    // Walks the tree breadth first with an index, because the list grows during the loop and
    // iterators into it would not survive. The pointers lead into `doc` and may dangle once it
    // changes, so each change picks anew. Gives null when no node is accepted.
    std::vector<json*> all{&doc};
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i]->is_structured()) {
        for (auto& child : *all[i]) {
          all.push_back(&child);
        }
      }
    }
    std::vector<json*> fit;
    for (json* node : all) {
      if (accept(*node)) {
        fit.push_back(node);
      }
    }
    return fit.empty() ? nullptr : fit[Below(fit.size())];
  }

  // Values of every JSON type, some just past a limit: -2147483649 is one below the 32-bit signed
  // range, 4294967296 is one above the unsigned range, and 1e300 does not fit a float.
  json Oddity() {
    // clang-format off
    static const json kOdd[] = {
        nullptr, true, false, 0, -1, 1, 2.5, 1e300, -1e300, 1e38, -2147483649LL, 4294967296LL, UINT64_MAX,
        INT64_MIN, "", "two", "RightSitting", "Metal", json::array(), json::object(), json::array({1, 2, 3}),
        json::array({0, 0})};
    // clang-format on
    return kOdd[Below(std::size(kOdd))];
  }

  void MutateTree(json& doc, std::string& how) {
    switch (Below(6)) {
      case 0:
        // The root can be picked too, which turns the whole document into a single odd value.
        if (json* n = Pick(doc, [](const json&) { return true; })) {
          how += "flip type;";
          *n = Oddity();
        }
        break;
      case 1:
        if (json* n = Pick(doc, [](const json& j) { return j.is_object() && !j.empty(); })) {
          how += "drop key;";
          auto it = n->begin();
          std::advance(it, static_cast<long>(Below(n->size())));
          n->erase(it.key());
        }
        break;
      case 2:
        if (json* n = Pick(doc, [](const json& j) { return j.is_array() && !j.empty(); })) {
          how += "duplicate array;";
          // The copy is needed because appending to an array while walking it invalidates the
          // iterators. [a, b] becomes [a, b, a, b].
          const json copy = *n;
          for (const auto& item : copy) {
            n->push_back(item);
          }
        }
        break;
      case 3:
        if (json* n = Pick(doc, [](const json& j) { return j.is_number(); })) {
          how += "huge or negative number;";
          // 1e39 is past the largest float, about 3.4e38, and 2147483648 is one past the largest
          // 32-bit signed integer.
          static const json kNumbers[] = {1e39,    -1e39,        1e308,     -0.0,       -1,
                                          -100000, 2147483648LL, INT64_MAX, UINT64_MAX, 0};
          *n = kNumbers[Below(std::size(kNumbers))];
        }
        break;
      case 4:
        if (json* n = Pick(doc, [](const json& j) { return j.is_object(); })) {
          // In a JSON pointer "/" is escaped as "~1" and "~" as "~0", so the second key tests how
          // the loaders write the place of an unknown key.
          how += "unknown key;";
          (*n)[OneIn(2) ? "extra" : "a/b~c\n"] = Oddity();
        }
        break;
      default:
        // Arrays of one entry are left alone, so this change never empties an array.
        if (json* n = Pick(doc, [](const json& j) { return j.is_array() && j.size() > 1; })) {
          how += "drop entry;";
          n->erase(Below(n->size()));
        }
        break;
    }
  }

  std::mt19937 rng_;
};

// A value that is not a number reads as 0. Zero rounds then fail the test, since the refusals must
// exceed half the rounds and 0 > 0 is false.
int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

TEST(ContentFuzz, MutatedShippedFilesNeverCrashAndRefusalsNameTheFile) {
  const std::vector<Sample> samples = ShippedSamples();
  const int rounds = FromEnvironment("GUNVALE_FUZZ_ROUNDS", kDefaultRounds);
  const auto seed =
      static_cast<uint32_t>(FromEnvironment("GUNVALE_FUZZ_SEED", static_cast<int>(kDefaultSeed)));
  Mutator mutator(seed);

  int refused = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < rounds; ++round) {
    const Sample& sample = samples[mutator.Below(samples.size())];
    std::string how;
    const std::string text = mutator.Mutate(sample.text, how);
    ContentErrors errors;
    ASSERT_NO_THROW(errors = sample.load(text)) << "round " << round << " of seed " << seed << ": " << how;
    if (errors.empty()) {
      continue;
    }
    ++refused;
    for (const ContentError& e : errors) {
      ASSERT_EQ(e.file, sample.name) << "round " << round << ": " << how;
      // Searching backwards from position 0 can match only at the start, so this asks for the
      // prefix, as in "content/gameplay.json: /".
      ASSERT_EQ(e.ToString().rfind(sample.name + ": /", 0), 0u) << e.ToString();
      ASSERT_FALSE(e.message.empty()) << "round " << round << ": " << how;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Most mutations break a file; if nearly none did, the loop would be testing nothing.
  EXPECT_GT(refused, rounds / 2);
  RecordProperty("rounds", rounds);
  RecordProperty("refused", refused);
  std::printf("content fuzz: %d rounds, %d refused, seed %u, %.1f s\n", rounds, refused, seed, seconds);
}

}  // namespace
}  // namespace gv
