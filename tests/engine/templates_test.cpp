/*
 * Loads Lua templates and checks how descriptions become live objects: references, handlers,
 * shared assets, error messages and files built ahead of use. Bell and House tie Lua keys to
 * members in Describe, and the fixture registers both before a template may name them. Prepared
 * files pass through Prepare and BuildPrepared, and Prototype then hands them out. The last test
 * sends a plain struct through the same kind of Describe, to and from JSON.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/assets.h"
#include "engine/core/json.h"
#include "engine/platform/temporary_folder.h"
#include "support/engine_test.h"

namespace fh {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Paint {
  // Makes a new Paint at each call, so two equal pointers in the tests mean that one description
  // was read once and shared.
  static std::shared_ptr<const Paint> FromDescription(const Value&) { return std::make_shared<Paint>(); }
};

struct Bell : Component {
  void Describe(Fields& fields) override { FIELD(onRing); }
  Callback onRing;
};

struct House : Component {
  void Describe(Fields& fields) override {
    // A reference that the description leaves out is filled from the objects below by the field's
    // name: in the first test 'bell' is found inside an unnamed child, and two children called
    // 'rooms' fill the list. When nothing is found, 'bell' is an error, while the optional garden
    // may stay empty.
    FIELD(bell);
    OPTIONAL_FIELD(garden);
    FIELD(rooms);
    FIELD(color);
    FIELD(paint);
    // Lets a template name the method, as in onRing = { "Answer", 2 }, where 2 becomes the floor.
    HANDLER(Answer);
  }
  void Answer(int floor) { answered = floor; }

  Ref<Bell> bell;
  Ref<Object> garden;
  std::vector<Ref<Object>> rooms;
  Color color;
  std::shared_ptr<const Paint> paint;
  int answered = 0;
};

class TemplateFiles : public EngineTest {
 protected:
  TemplateFiles() { ComponentTypes::Add<Bell, House>(); }
};

TEST_F(TemplateFiles, ACopyPointsIntoItselfAndSharesAssets) {
  // One garden table and one paint table serve both houses. The garden is also a child of the
  // street, which is what makes it an object to refer to; the false entry is skipped.
  Object& street = Load(R"(
    local garden, paint = { name = "Lawn" }, { kind = "gloss" }
    local function house(name)
      return { name = name, components = { { "House", garden = garden, color = "#ff000080", paint = paint } },
        { { name = "bell", components = { { "Bell", onRing = { "Answer", 2 } } } } },
        { name = "rooms" }, false, { name = "rooms" } }
    end
    return { house "A", house "B", garden })");
  auto& original = street.Find("A")->Require<House>();
  auto& copy = original.GetObject().Clone(&street).Require<House>();

  // Rings the copy's bell. Had the clone kept the original's references, the original would have
  // answered.
  copy.bell->onRing();
  EXPECT_EQ(copy.answered, 2);
  EXPECT_EQ(original.answered, 0);
  ASSERT_EQ(copy.rooms.size(), 2u);
  EXPECT_EQ(copy.rooms[1]->Parent(), &copy.GetObject());
  // The garden lies outside the copied house, so the copy goes on pointing at the one on the
  // street.
  EXPECT_EQ(copy.garden->Path(), "Test/Lawn");
  // The last two digits are the alpha: hexadecimal 80 is 128 of 255.
  EXPECT_EQ(copy.color, Color::Hex(0xff0000, 128 / 255.f));
  EXPECT_EQ(copy.paint, street.Find("B")->Require<House>().paint);
}

TEST_F(TemplateFiles, AMistakeNamesTheFileAndTheObject) {
  // Each mistake is pasted into an object called Porch, and the message must give the file and the
  // object's path as well as the mistake.
  const std::pair<const char*, const char*> cases[] = {
      {R"(components = { "Castle" })", "unknown component 'Castle'"},
      {R"(components = { { "Bell", tone = 1 } })", "unknown field 'tone'"},
      {R"(components = { { "Bell", onRing = "Nobody" } })", "handler 'Nobody'"},
      {R"(components = { "House" })", "field 'bell': it is required"},
      {R"(components = { { "House", bell = "Gone" } })", "no object 'Gone'"},
      {R"(components = { { "House", bell = "." } })", "has no Bell"},
      {R"(pos = { 1, 2 })", "expected 3 items"},
      {R"(position = { 1, 2, 3 })", "unknown key 'position'"},
  };
  for (const auto& [mistake, message] : cases) {
    const std::string lua = std::string("return { { name = 'Porch', ") + mistake + " } }";
    EXPECT_THAT([&] { Load(lua); }, ThrowsMessage<TemplateError>(AllOf(
                                        HasSubstr("Test.lua: object 'Test/Porch'"), HasSubstr(message))));
  }
  // The loads that failed must leave nothing behind that breaks the next frame.
  Step();
}

TEST_F(TemplateFiles, ScriptsCannotReachOutOrRunAway) {
  // Besides calls out of the sandbox there are the opening bytes of precompiled Lua, a module name
  // with dots, an endless loop, a table that holds itself and a plain syntax error. They all have
  // to end in the same kind of error, with the file's name.
  for (const char* lua :
       {"io.open('x')", "os.exit()", "debug.sethook()", "load('return 1')", "\x1bLua", "require '..x'",
        "while true do end", "local t = {} t[1] = t return t", "return {"}) {
    EXPECT_THAT([&] { Load(lua); }, ThrowsMessage<TemplateError>(HasSubstr("Test.lua"))) << lua;
  }
}

TEST_F(TemplateFiles, PreparedFilesAreBuiltAheadShareWhatTheyShareAndFailWhereTheyAreUsed) {
  const TemporaryFolder assets;
  Assets::SetFolder(assets.Path());
  std::filesystem::create_directories(Assets::PathOf("Assets/Kit"));
  const auto write = [](const std::string& asset, const std::string& lua) {
    std::ofstream(Assets::PathOf(asset)) << lua;
  };
  write("Assets/Kit/paints.lua", "return { gloss = { kind = 'gloss' } }");
  const std::string house = R"(
    local paints = require "Kit.paints"
    return { components = { { "House", color = "#ffffff", paint = paints.gloss } },
      { name = "bell", components = { "Bell" } } })";
  write("Assets/A.lua", house);
  write("Assets/B.lua", house);
  write("Assets/Broken.lua", "return { components = { \"Castle\" } }");

  // A.lua is listed twice, and two entries cannot be built. Neither may throw here: their errors
  // wait until Prototype asks for them.
  Templates::Prepare({"Assets/A.lua", "Assets/Broken.lua", "Assets/Missing.lua", "Assets/A.lua"});
  const auto patience = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  // Calls on until nothing is left to build, but for a minute at most, so that a build that never
  // finishes cannot hang the test.
  while (Templates::BuildPrepared(std::chrono::steady_clock::now()) &&
         std::chrono::steady_clock::now() < patience) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Counts the templates built only when asked for. A.lua must not raise it, since it is ready;
  // B.lua raises it by one.
  const int built = Templates::BuiltAtOnce();
  const House& a = Templates::Prototype("Assets/A.lua").Require<House>();
  EXPECT_EQ(Templates::BuiltAtOnce(), built);

  // What was not prepared is built at once, and shares the module's table with what was.
  EXPECT_EQ(Templates::Prototype("Assets/B.lua").Require<House>().paint, a.paint);
  EXPECT_EQ(Templates::BuiltAtOnce(), built + 1);
  EXPECT_THAT(
      [] { Templates::Prototype("Assets/Broken.lua"); },
      ThrowsMessage<TemplateError>(AllOf(HasSubstr("Broken.lua"), HasSubstr("unknown component 'Castle'"))));
  EXPECT_THAT([] { Templates::Prototype("Assets/Missing.lua"); },
              ThrowsMessage<TemplateError>(HasSubstr("Missing.lua: the file cannot be read")));
}

struct Saved {
  // The order of these lines is the order of the keys in the written JSON.
  void Describe(Fields& fields) {
    FIELD(gold);
    FIELD(flags);
    FIELD(counts);
  }
  double gold = 7;
  std::vector<bool> flags;
  std::map<std::string, int> counts;
};

TEST(SavedJson, KeepsWhatIsMissingIgnoresTheUnknownAndRefusesTheWrong) {
  Saved saved;
  // gold is absent and keeps its 7, and the unknown 'later' is passed over.
  ReadValue(ParseJson(R"({"flags":[true,false],"counts":{"a":1},"later":0})"), saved);
  EXPECT_EQ(ToJson(WriteValue(saved)), R"({"gold":7.0,"flags":[true,false],"counts":{"a":1}})");
  // In turn: text for a number, a number too large for an int, an object for a list, a list for
  // the whole, and JSON that breaks off.
  for (const char* json : {R"({"gold":"1"})", R"({"counts":{"a":1e12}})", R"({"flags":{}})", "[]", "{"}) {
    EXPECT_THROW(ReadValue(ParseJson(json), saved), ValueError) << json;
  }
}

}  // namespace
}  // namespace fh
