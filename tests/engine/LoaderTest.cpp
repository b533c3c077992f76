// Content files: fields of every kind are filled, and each kind of bad content is refused with
// a message naming the file, the object and the field, leaving the running scene untouched.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Probe.h"

namespace cubby::test {
namespace {

// Each test begins with the Lifecycle scene running. It supplies the filled fields to read and is
// also the scene that has to survive every refused load.
class Loader : public ::testing::Test {
  protected:
    void SetUp() override {
        resetEngine();
        ASSERT_TRUE(SceneManager::get().loadSceneNow("Lifecycle"));
    }
};

TEST_F(Loader, FillsFieldsOfEveryKind) {
    auto* a = World::get().findByPath("A")->getComponent<Probe>();
    EXPECT_EQ(a->label, "A");
    EXPECT_EQ(a->count, 3);
    EXPECT_FLOAT_EQ(a->speed, 1.5f);
    EXPECT_TRUE(a->flag);
    EXPECT_EQ(a->offset, (Vec3{1, 2, 3}));
    // The green channel comes from 128 of 255, or 0.50196, hence the tolerance here and the
    // 0.501961 in the printed colour below.
    EXPECT_NEAR(a->tint.g, 128.0 / 255.0, 1e-6);
    EXPECT_EQ(a->partner.get(), World::get().findByPath("B/B1"));
    EXPECT_EQ(a->others, (std::vector<int>{1, 2}));
    auto* b = World::get().findByPath("B")->getComponent<Probe>();
    EXPECT_EQ(b->partner.get(), World::get().findByPath("B/B1")) << "./ is relative to the object";
    const TypeInfo* t = a->typeInfo();
    ASSERT_NE(t, nullptr);
    // print turns a field into text through its registered type: a colour becomes its four
    // channels, a reference the path of its object and a list its items in brackets.
    EXPECT_EQ(t->field("tint")->print(a), "(1, 0.501961, 0, 1)");
    EXPECT_EQ(t->field("partner")->print(a), "B/B1");
    EXPECT_EQ(t->field("others")->print(a), "[1, 2]");
}

// A scene that must be refused, and the pieces of text that must all appear in the log when it is.
struct BadCase {
    const char* scene;
    std::vector<std::string> mustMention;
};

TEST_F(Loader, RefusesBadContentWithAMessageThatSaysWhereAndKeepsTheScene) {
    const BadCase cases[] = {
        {"Broken", {"scenes/Broken.json", "not valid JSON"}},
        {"BadField",
         {"scenes/BadField.json", "object \"Keep\"", "component \"Probe\"", "field \"nosuch\"",
          "label"}},
        {"BadType",
         {"object \"Keep/Deep\"", "component \"NoSuchComponent\"", "unknown component type"}},
        {"BadRef", {"field \"partner\"", "\"Nowhere/Else\" names no object"}},
        {"BadValue", {"field \"count\"", "expected a whole number", "\"three\""}},
        {"BadTemplate", {"object \"Keep\"", "no template \"Missing\""}},
        {"BadRange",
         {"component \"ParticleSystem\"", "field \"maxParticles\"", "must be from 0 to 10000",
          "2147483647"}},
        {"BadFontSize",
         {"component \"Text\"", "field \"resizeTextMaxSize\"", "must be from 0 to 1000"}},
    };
    // Compared once after all the cases, so an object left behind by any one of them shows up in
    // the count.
    size_t before = World::get().objects().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Drops what the case before logged, so its message cannot satisfy the checks of this one.
        Log::takeNew();
        SceneManager::get().loadScene(c.scene);
        // The switch is carried out at the end of a frame, so the refusal is not in the log until
        // one has run.
        stepFrames(1);
        EXPECT_EQ(SceneManager::get().activeSceneName(), "Lifecycle");
        EXPECT_EQ(GameObject::find("Keep"), nullptr) << "nothing of the broken file stays";
        std::string all;
        for (auto& l : Log::takeNew()) all += l + "\n";
        for (auto& m : c.mustMention)
            EXPECT_NE(all.find(m), std::string::npos) << "missing \"" << m << "\" in:\n" << all;
    }
    EXPECT_EQ(World::get().objects().size(), before);
}

// Values of the wrong kind or beyond what the field can hold are refused with the file, the
// object, the component and the field, never with a bare library message or a wrapped number.
TEST_F(Loader, ValuesTheFieldCannotHoldAreRefusedSayingWhere) {
    // The object is the JSON text of a single scene object, and each listed piece must occur in
    // the error.
    struct Case {
        const char* object;
        std::vector<std::string> mustMention;
    };
    // The numbers lie just beyond what their fields hold. 4294967297 is 2^32 + 1 and would wrap to
    // 1 in 32 bits, -2147483649 is one below the smallest int, and 3.4e39 is ten times the largest
    // float.
    const Case cases[] = {
        {R"({ "name": 5 })", {"\"name\" must be a text, got 5"}},
        {R"({ "name": "Keep", "$id": "x" })",
         {"object \"Keep\"", "\"$id\" must be a whole number"}},
        {R"({ "name": "Keep", "layer": 4294967297 })", {"object \"Keep\"", "\"layer\""}},
        {R"({ "name": "Keep", "scale": 3.4e39 })",
         {"field \"scale\"", "beyond the range of a float"}},
        {R"({ "name": "Keep", "components": [ { "type": "Probe", "count": 3000000000 } ] })",
         {"object \"Keep\"", "component \"Probe\"", "field \"count\"",
          "from -2147483648 to 2147483647", "3000000000"}},
        {R"({ "name": "Keep", "components": [ { "type": "Probe", "count": -2147483649 } ] })",
         {"field \"count\"", "from -2147483648 to 2147483647"}},
        {R"({ "name": "Keep", "components": [ { "type": "Probe", "speed": 3.4e39 } ] })",
         {"component \"Probe\"", "field \"speed\"", "beyond the range of a float"}},
        {R"({ "name": "Keep", "components": [ { "type": "Probe", "offset": [0, 1e39, 0] } ] })",
         {"field \"offset\"", "expected [x, y, z]"}},
        {R"({ "name": "Keep", "components": [ { "type": "RoomUIManager", "gymCost": -2147483648 } ] })",
         {"component \"RoomUIManager\"", "field \"gymCost\"", "must be from 0 to 1e+06"}},
        {R"({ "name": "Keep", "components": [ { "type": "Probe", "$merge": 1 } ] })",
         {"component \"Probe\"", "field \"$merge\"", "expected true or false"}},
        {R"({ "name": "Keep", "components": [ { "type": "Probe", "partner": "#x1" } ] })",
         {"field \"partner\"", "\"#x1\" names no object"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        // Wraps the object in a minimal scene. The explicit array call keeps "objects" a list even
        // with one entry, since nlohmann::json may otherwise read a braced list as something else.
        nlohmann::json scene = {
            {"objects", nlohmann::json::array({nlohmann::json::parse(c.object)})}};
        // The content is already parsed here, so the path serves to name the source in the error.
        LoadResult r = ContentLoader::buildScene(scene, "scenes/Inline.json", 0);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("scenes/Inline.json"), std::string::npos) << r.error;
        // The library's own messages begin with "[json.exception", so finding that text would mean
        // one reached the user without being put in our words.
        EXPECT_EQ(r.error.find("json.exception"), std::string::npos) << r.error;
        for (auto& m : c.mustMention)
            EXPECT_NE(r.error.find(m), std::string::npos)
                << "missing \"" << m << "\" in: " << r.error;
    }
    EXPECT_EQ(GameObject::find("Keep"), nullptr) << "nothing of the refused objects stays";
}

TEST_F(Loader, MissingContentFolderFileIsAnErrorNotACrash) {
    nlohmann::json j;
    std::string err;
    EXPECT_FALSE(ContentLoader::readSceneFile("scenes/Nope.json", j, err));
    EXPECT_NE(err.find("Nope.json"), std::string::npos);
    // The path is refused for climbing out of the content folder, whether or not such a file
    // exists. err still holds the first message at this point, so the check looks for words that
    // belong to this refusal.
    EXPECT_FALSE(ContentLoader::readSceneFile("../../etc/passwd", j, err));
    EXPECT_NE(err.find("may not leave the content folder"), std::string::npos);
}

}  // namespace
}  // namespace cubby::test
