/*
 * Runs small JSON texts through a reading schema for Thing and Part and checks both the values
 * that come out and the errors reported. LoadThing passes ReadThing to the loader with content
 * version 1, and ReadThing in turn hands ReadPart to the reader for the entries of its parts list.
 * Broken texts are rows of one table, each run through the same parameterized test. The remaining
 * tests cover the order and the cap of reported errors, the check that runs across fields, and
 * files on disk.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/content/Content.hpp"

namespace gv {
namespace {

// A small schema that uses every kind of read, standing for a game's content file.
enum class Shape { Box, Ball };
// The order here shows in an error message: an unknown name is answered with the list "Box",
// "Ball", which a row of the table below expects word for word.
constexpr EnumName<Shape> kShapes[] = {{"Box", Shape::Box}, {"Ball", Shape::Ball}};

struct Part {
  std::string name;
  Vector3 at;
};

// The initial values are the defaults that stay when a key is absent, and the first test compares
// against several of them, so a change here must be made there too.
struct Thing {
  int count = 2;
  float speed = 1.5f;
  bool visible = true;
  std::string label = "thing";
  Vector3 position;
  Color tint = Color(1, 1, 1, 1);
  Shape shape = Shape::Box;
  std::vector<int> levels;
  std::vector<Part> parts;
};

// Only "at" is required, so an entry {} is an error at /parts/0/at, while an entry without a name
// is accepted.
void ReadPart(ObjectReader& r, Part& p) {
  r.Text("name", p.name, 16);
  r.Vector("at", p.at, FloatRange{-100, 100}, Need::Required);
}

// The order of these calls is the order in which errors come out, which
// ReportsEveryErrorOfAFileInOnePass compares exactly. The limits are also quoted by the table,
// such as "from 1 to 10" for count and "at most 3 entries" for levels. Only position is required.
void ReadThing(ObjectReader& r, Thing& t) {
  r.Int("count", t.count, IntRange{1, 10});
  r.Float("speed", t.speed, FloatRange{0, 20});
  r.Bool("visible", t.visible);
  r.Text("label", t.label, 16);
  r.Vector("position", t.position, FloatRange{-100, 100}, Need::Required);
  r.Colour("tint", t.tint);
  r.Enum("shape", t.shape, std::span<const EnumName<Shape>>(kShapes));
  r.Ints("levels", t.levels, CountRange{0, 3}, IntRange{0, 99});
  r.Objects("parts", t.parts, CountRange{0, 4}, ReadPart);
}

// The empty lambda takes the place of the check across fields, so the results depend on ReadThing
// alone. The file name is just a label here: it comes back in the errors, and the text is passed
// in directly.
ContentResult<Thing> LoadThing(std::string_view text) {
  return LoadContentText<Thing>(text, "things/thing.json", 1, ReadThing,
                                [](const Thing&, ContentContext&) {});
}

TEST(ContentReader, ReadsEveryKindAndKeepsDefaultsOfAbsentKeys) {
  const auto r = LoadThing(R"({"version": 1, "count": 7, "position": [1, 2.5, -3], "tint": [0, 0.5, 1],
      "shape": "Ball", "levels": [4, 5], "parts": [{"name": "arm", "at": [0, 1, 0]}]})");
  // Stops the test before an empty value is dereferenced; the streamed error is evaluated only
  // when the assertion fails.
  ASSERT_TRUE(r.ok()) << r.errors.front().ToString();
  const Thing& t = *r.value;
  EXPECT_EQ(t.count, 7);
  EXPECT_EQ(t.speed, 1.5f);
  EXPECT_TRUE(t.visible);
  EXPECT_EQ(t.label, "thing");
  EXPECT_EQ(t.position, Vector3(1, 2.5f, -3));
  // The text gives three channels only, and alpha is left at 1.
  EXPECT_EQ(t.tint.a, 1.0f);
  EXPECT_EQ(t.shape, Shape::Ball);
  EXPECT_EQ(t.levels, (std::vector<int>{4, 5}));
  ASSERT_EQ(t.parts.size(), 1u);
  EXPECT_EQ(t.parts[0].at, Vector3(0, 1, 0));
}

struct BrokenCase {
  const char* what;
  std::string text;
  // The place in JSON Pointer form, such as /parts/0/at; empty when the fault concerns the
  // document as a whole.
  std::string pointer;
  std::string message;  // a part of the expected message
};

// A failing row is named by what it tries, not by the bytes of its struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

class BrokenDocument : public testing::TestWithParam<BrokenCase> {};

// Each broken document is refused, with the file, the place and the reason.
TEST_P(BrokenDocument, IsRefusedWithFilePointerAndReason) {
  const BrokenCase& c = GetParam();
  const auto r = LoadThing(c.text);
  ASSERT_FALSE(r.ok());
  // A refused document yields no value at all, not one that is partly filled.
  ASSERT_FALSE(r.value.has_value());
  bool found = false;
  std::string all;
  for (const ContentError& e : r.errors) {
    EXPECT_EQ(e.file, "things/thing.json");
    all += e.ToString() + "\n";
    // One error has to match in both pointer and message; a match spread over two errors does not
    // count. Other errors beside it are allowed, and all of them are collected for the failure
    // output.
    found = found || (e.pointer == c.pointer && e.message.find(c.message) != std::string::npos);
  }
  EXPECT_TRUE(found) << "expected " << c.pointer << ": ..." << c.message << "...\ngot:\n" << all;
}

// Supplies the required key, so that a row reports the fault it tries and not a missing position
// as well. The rows about position itself leave it out or write their own.
const std::string kPos = R"("position": [0, 0, 0])";

// Pointers follow JSON Pointer escaping, where "~" becomes "~0" and "/" becomes "~1", so the key
// a/b~c is found at /a~1b~0c. Texts that fail to parse, and a root that is not an object, have an
// empty pointer. The nesting row opens 100000 arrays against a limit of 64 levels, so a parser
// that recursed without a limit would risk exhausting the stack.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenDocument,
    testing::Values(
        BrokenCase{"text for an integer", R"({"version": 1, "count": "two", )" + kPos + "}", "/count",
                   R"(expected an integer from 1 to 10, got "two")"},
        BrokenCase{"integer out of range", R"({"version": 1, "count": 11, )" + kPos + "}", "/count",
                   "got 11"},
        BrokenCase{"fraction for an integer", R"({"version": 1, "count": 2.5, )" + kPos + "}", "/count",
                   "got 2.5"},
        BrokenCase{"huge integer", R"({"version": 1, "count": 99999999999999999999999, )" + kPos + "}",
                   "/count", "expected an integer"},
        BrokenCase{"negative integer", R"({"version": 1, "count": -1, )" + kPos + "}", "/count", "got -1"},
        BrokenCase{"huge number", R"({"version": 1, "speed": 1e300, )" + kPos + "}", "/speed",
                   "expected a number from 0 to 20, got 1e+300"},
        BrokenCase{"number for a bool", R"({"version": 1, "visible": 1, )" + kPos + "}", "/visible",
                   "expected true or false, got 1"},
        BrokenCase{"long text", R"({"version": 1, "label": "a label far too long", )" + kPos + "}", "/label",
                   "at most 16 bytes"},
        BrokenCase{"two coordinates", R"({"version": 1, "position": [1, 2]})", "/position",
                   "expected [x, y, z] (3 numbers), got an array of 2 entries"},
        BrokenCase{"text coordinate", R"({"version": 1, "position": [1, "y", 2]})", "/position/1",
                   R"(got "y")"},
        BrokenCase{"colour out of range", R"({"version": 1, "tint": [2, 0, 0], )" + kPos + "}", "/tint/0",
                   "from 0 to 1"},
        BrokenCase{"unknown name", R"({"version": 1, "shape": "Cube", )" + kPos + "}", "/shape",
                   R"(expected one of "Box", "Ball", got "Cube")"},
        BrokenCase{"list too long", R"({"version": 1, "levels": [1, 2, 3, 4], )" + kPos + "}", "/levels",
                   "expected at most 3 entries, got 4"},
        BrokenCase{"bad list entry", R"({"version": 1, "levels": [1, null], )" + kPos + "}", "/levels/1",
                   "got null"},
        BrokenCase{"object for an array", R"({"version": 1, "parts": {}, )" + kPos + "}", "/parts",
                   "expected an array of objects, got an object"},
        BrokenCase{"nested required key", R"({"version": 1, "parts": [{"name": "a"}], )" + kPos + "}",
                   "/parts/0/at", "missing"},
        BrokenCase{"nested unknown key",
                   R"({"version": 1, "parts": [{"at": [0,0,0], "hand": 1}], )" + kPos + "}", "/parts/0/hand",
                   "unknown key"},
        BrokenCase{"unknown key", R"({"version": 1, "cuont": 3, )" + kPos + "}", "/cuont", "unknown key"},
        BrokenCase{"key with a slash", R"({"version": 1, "a/b~c": 3, )" + kPos + "}", "/a~1b~0c",
                   "unknown key"},
        BrokenCase{"missing required key", R"({"version": 1})", "/position", "missing: expected [x, y, z]"},
        BrokenCase{"no version", R"({)" + kPos + "}", "/version", "missing"},
        BrokenCase{"other version", R"({"version": 2, )" + kPos + "}", "/version",
                   "expected 1 (the content version this build reads), got 2"},
        BrokenCase{"root not an object", "[1, 2]", "", "expected an object, got an array of 2 entries"},
        BrokenCase{
            "duplicate key",
            R"({"version": 1, "parts": [{"at": [0,0,0]}, {"at": [0,0,0], "at": [1,1,1]}], )" + kPos + "}",
            "/parts/1/at", "duplicate key"},
        BrokenCase{"truncated", R"({"version": 1, "position": [0, 0)", "", "not valid JSON"},
        BrokenCase{"empty", "", "", "not valid JSON"},
        BrokenCase{"trailing content", R"({"version": 1, )" + kPos + "} {}", "", "not valid JSON"},
        BrokenCase{"comment",
                   "// x\n"
                   R"({"version": 1, )" +
                       kPos + "}",
                   "", "not valid JSON"},
        BrokenCase{"invalid UTF-8", "{\"version\": 1, \"label\": \"\xff\", " + kPos + "}", "",
                   "ill-formed UTF-8 byte; last read: '\"\\xff'"},
        BrokenCase{"deep nesting", std::string(100000, '[') + std::string(100000, ']'), "",
                   "nested deeper than 64 levels"}),
    [](const testing::TestParamInfo<BrokenCase>& row) {
      // GoogleTest accepts only letters, digits and underscores in these names and needs them
      // unique, so "huge number" becomes huge_number. Two rows must therefore still differ after
      // the replacement.
      std::string name;
      for (char ch : std::string(row.param.what)) {
        // The cast matters because std::isalnum is undefined for negative values, which a plain
        // char can hold.
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      }
      return name;
    });

TEST(ContentReader, ReportsEveryErrorOfAFileInOnePass) {
  const auto r = LoadThing(R"({"version": 1, "count": 0, "speed": -1, "visible": "yes", "extra": 1})");
  ASSERT_FALSE(r.ok());
  std::vector<std::string> pointers;
  for (const auto& e : r.errors) {
    pointers.push_back(e.pointer);
  }
  // Errors of known fields come in the order ReadThing reads them, including the absent position;
  // the unknown key follows them.
  EXPECT_EQ(pointers, (std::vector<std::string>{"/count", "/speed", "/visible", "/position", "/extra"}));
}

TEST(ContentReader, KeepsALongListOfErrorsReadable) {
  // Many bad entries in a list that is itself too long is one error, not one per entry.
  std::string many = R"({"version": 1, "position": [0,0,0], "parts": [)";
  for (int i = 0; i < 5000; ++i) {
    // Each {} lacks the required "at", so reading the entries despite the wrong count would add an
    // error for every one of the 5000.
    many += std::string(i ? "," : "") + "{}";
  }
  many += "]}";
  const auto tooMany = LoadThing(many);
  ASSERT_EQ(tooMany.errors.size(), 1u);
  EXPECT_EQ(tooMany.errors[0].pointer, "/parts");

  std::string keys = R"({"version": 1, "position": [0,0,0])";
  // Goes 50 unknown keys past the cap: the first kMaxErrors errors are kept and one last entry
  // counts the rest, which makes kMaxErrors + 1 entries.
  for (size_t i = 0; i < ContentContext::kMaxErrors + 50; ++i) {
    keys += ", \"k" + std::to_string(i) + "\": 0";
  }
  keys += "}";
  const auto r = LoadThing(keys);
  ASSERT_EQ(r.errors.size(), ContentContext::kMaxErrors + 1);
  EXPECT_EQ(r.errors.back().message, "50 more errors not shown");
  EXPECT_EQ(r.errors.front().ToString(), "things/thing.json: /k0: unknown key");
}

TEST(ContentReader, ShowsControlCharactersOfKeysEscaped) {
  const auto r = LoadThing(R"({"version": 1, "position": [0,0,0], "a\nb": 1})");
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].pointer, "/a\\u000ab");
}

TEST(ContentReader, ChecksAcrossFieldsOnlyAfterTheFieldsRead) {
  int checks = 0;
  auto load = [&](std::string_view text) {
    return LoadContentText<Thing>(text, "t.json", 1, ReadThing, [&](const Thing& t, ContentContext& c) {
      ++checks;
      // The cast to size_t cannot wrap, since this runs only once the fields were read without
      // error and count is then at least 1.
      if (t.levels.size() > static_cast<size_t>(t.count)) {
        c.Report("/levels", "more levels than count");
      }
    });
  };
  // The bad count is an error of the fields, so the check is not called and the counter stays at
  // 0. The next text reads well but has 2 levels for a count of 1, so the check runs once and its
  // report alone refuses the document.
  EXPECT_FALSE(load(R"({"version": 1, "count": "x", "position": [0,0,0]})").ok());
  EXPECT_EQ(checks, 0);
  const auto r = load(R"({"version": 1, "count": 1, "levels": [1, 2], "position": [0,0,0]})");
  EXPECT_EQ(checks, 1);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.errors[0].ToString(), "t.json: /levels: more levels than count");
}

TEST(ContentReader, NamesAFileThatCannotBeRead) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gunvale_content_reader_test";
  // Clears what an interrupted earlier run may have left, since the directory name is the same
  // each time.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto load = [](const std::filesystem::path& p) {
    return LoadContentFile<Thing>(p, 1, ReadThing, [](const Thing&, ContentContext&) {});
  };

  const auto missing = load(dir / "missing.json");
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_EQ(missing.errors[0].ToString(),
            (dir / "missing.json").string() + ": /: cannot read the file: it does not exist");

  // Passes the directory itself as the file. Using at(0) makes an empty error list throw and fail
  // the test instead of reading out of bounds.
  EXPECT_NE(load(dir).errors.at(0).message.find("not a regular file"), std::string::npos);

  // The temporary stream closes at the end of this statement, so the text is written out before
  // the load below.
  std::ofstream(dir / "good.json") << R"({"version": 1, "position": [1, 2, 3]})";
  EXPECT_TRUE(load(dir / "good.json").ok());

  {
    // One byte over the limit. The block closes the stream before the load. Spaces alone are not
    // valid JSON either, so the test looks for "more than" to know that size was the reason.
    std::ofstream big(dir / "big.json");
    big << std::string(JsonText::kMaxFileBytes + 1, ' ');
  }
  EXPECT_NE(load(dir / "big.json").errors.at(0).message.find("more than"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gv
