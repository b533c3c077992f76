// Content nested far deeper than any real file (a 200 KB file of brackets) is refused with the
// file's name before anything walks it, in every kind of content file: scenes, templates, clips.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Probe.h"
#include "engine/anim/AnimationClip.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/JsonContent.h"

namespace cubby::test {
namespace {

namespace fs = std::filesystem;

// Builds depth opening brackets, the inner text and as many closing brackets, so nested(3) gives
// [[[1]]]. The result is valid JSON at any depth, which leaves the depth itself as the only reason
// to refuse it.
std::string nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<size_t>(depth), '[') + inner +
           std::string(static_cast<size_t>(depth), ']');
}

class DeepJson : public ::testing::Test {
  protected:
    void SetUp() override {
        resetEngine();
        // mkdtemp writes the unique name over the XXXXXX in place, so the pattern has to be a
        // writable string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "cubby-deep-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        for (const char* d : {"scenes", "templates", "anims"}) fs::create_directory(root_ / d);
        Assets::setContentRoot(root_);
    }
    void TearDown() override {
        fs::remove_all(root_);
        // The content root still names the folder just removed; the reset points it back at the
        // fixture content for whichever test comes next.
        resetEngine();
    }
    void write(const std::string& contentPath, const std::string& text) {
        std::ofstream(root_ / contentPath) << text;
    }
    fs::path root_;
};

TEST_F(DeepJson, ValuesNestedThousandsDeepAreRefusedNamingTheFile) {
    // 100000 brackets on each side of one digit make 200001 characters, the 200 KB of the file
    // comment.
    const std::string deep = nested(100000);
    write("scenes/Deep.json",
          R"({ "objects": [ { "name": "Keep", "components": [ { "type": "Probe", "label": )" +
              deep + " } ] } ] }");
    write("templates/Deep.json", R"({ "name": "Deep", "components": [ { "type": "Probe", )"
                                 R"("others": )" +
                                     deep + " } ] }");
    write("anims/Deep.clip.json",
          R"({ "tracks": [ { "path": "Hat", "property": "active", "keys": [ { "t": 0, "v": )" +
              deep + " } ] } ] }");

    nlohmann::json j;
    std::string err;
    EXPECT_FALSE(ContentLoader::readSceneFile("scenes/Deep.json", j, err));
    EXPECT_NE(err.find("scenes/Deep.json"), std::string::npos) << err;
    EXPECT_NE(err.find("nested more than"), std::string::npos) << err;

    LoadResult r = ContentLoader::buildTemplate("Deep", nullptr, 0);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("templates/Deep.json"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("nested more than"), std::string::npos) << r.error;

    // The scene's message also holds "nested more than", so without clearing it the last check
    // could pass on old text.
    err.clear();
    EXPECT_EQ(AnimationClip::load("anims/Deep.clip.json", err), nullptr);
    EXPECT_NE(err.find("anims/Deep.clip.json"), std::string::npos) << err;
    EXPECT_NE(err.find("nested more than"), std::string::npos) << err;
}

TEST_F(DeepJson, TheLimitCountsBracketsOutsideTextsOnly) {
    // The limit is inclusive: exactly kMaxJsonDepth levels pass and one more is refused.
    EXPECT_EQ(jsonNestingFault(nested(kMaxJsonDepth)), "");
    EXPECT_NE(jsonNestingFault(nested(kMaxJsonDepth + 1)), "");
    // Brackets inside texts, escaped quotes included, are not nesting.
    EXPECT_EQ(
        jsonNestingFault("[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]"),
        "");
    EXPECT_NE(jsonNestingFault("{\n\"a\":\n" + nested(kMaxJsonDepth) + "}").find("line 3"),
              std::string::npos);
}

}  // namespace
}  // namespace cubby::test
