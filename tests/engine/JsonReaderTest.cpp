/*
 * Checks that JSON nested too deeply is refused with a short reason, first in JsonReader itself
 * and then through the engine's readers that take JSON from outside. Depth is judged on the raw
 * text before parsing, so the limit protects the parser as well as later code that walks the value
 * recursively. The reasons must stay short even for huge input, and the excerpt test covers how
 * log text is shortened. The last test puts the same deep text into a bundle, a preferences file
 * and direct parse calls, and expects a single log line from each.
 */
#include "engine/core/JsonReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/assets/AssetStore.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"
#include "engine/core/Log.h"
#include "engine/motion/AnimatorController.h"
#include "engine/motion/ParticlePreset.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "support/TestPaths.h"

namespace {

using eng::JsonReader;

// `depth` arrays inside each other, around `inner`.
std::string Nested(int depth, const std::string& inner = "") {
    // Nested(2, "x") gives "[[x]]"; without inner text the innermost array is empty.
    return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

// Far past the limit, so code that did recurse into it would risk running out of stack.
const std::string kTooDeep = Nested(100000);

}  // namespace

TEST(JsonReader, RefusesTextNestedDeeperThanTheLimitBeforeParsing) {
    struct Case {
        const char* what;
        std::string text;
        bool reads;
    };
    // The object row adds its own brace to a full set of arrays, one level too many. The row with
    // brackets in a text also holds an escaped quote, which must not be taken for the end of that
    // text. The broken row is malformed as well as deep, and must still be refused for its depth.
    const Case cases[] = {
        {"at the limit", Nested(JsonReader::kMaxDepth), true},
        {"one level more", Nested(JsonReader::kMaxDepth + 1), false},
        {"objects count too", std::string(R"({"a":)") + Nested(JsonReader::kMaxDepth) + "}", false},
        {"brackets inside texts do not count", Nested(3, "\"" + std::string(500, '[') + "\\\"{\""), true},
        {"far too deep", kTooDeep, false},
        {"deep, then broken", Nested(100) + "x", false},
        {"a plain value", "12", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_EQ(JsonReader::Parse(c.text, &why).has_value(), c.reads);
        if (!c.reads) {
            // The number is written out here, while the rows use kMaxDepth, so a new limit means
            // changing this text too.
            EXPECT_EQ(why, "nested deeper than 64 levels");
        }
    }
}

TEST(JsonReader, AReasonNeverQuotesTheWholeText) {
    // A parser message that quoted the offending token would carry all 100000 characters into the
    // log; the same goes for the bad word below.
    const std::string longToken = "[\"" + std::string(100000, 'x');  // an unterminated text
    const std::string longWord = "[" + std::string(100000, 't') + "]";
    for (const std::string& text : {longToken, longWord, std::string("{\"a\": 1,}"), std::string()}) {
        std::string why;
        EXPECT_FALSE(JsonReader::Parse(text, &why));
        EXPECT_FALSE(why.empty());
        EXPECT_LT(why.size(), 300u) << why;
    }
}

TEST(Log, AnExcerptIsCutBetweenCharactersAndSaysHowLongTheTextWas) {
    EXPECT_EQ(eng::Log::Excerpt("短文本"), "短文本");
    // Two characters of three UTF-8 bytes each and 200 letters make the 206 bytes reported below.
    const std::string chinese = "霜院" + std::string(200, 'x');
    EXPECT_EQ(eng::Log::Excerpt(chinese, 4), "霜…(206 bytes)");  // 4 bytes end inside the second character
    EXPECT_EQ(eng::Log::Excerpt(chinese, 6), "霜院…(206 bytes)");
}

// Every reader of outside JSON refuses a text that nests too deep with one line that says so,
// rather than recursing into it when it copies, checks or writes the value back.
TEST(JsonReader, EveryReaderOfOutsideJsonRefusesTooDeepText) {
    testsupport::TempDir dir;
    // One text serves several readers. The deep part sits below the top level, and "rate" is the
    // key that the preferences row looks for.
    const std::string inObject = R"({"clips": [], "rate": 1, "bundles": {"a.ab": )" + kTooDeep + "}}";
    eng::BundleWriter bundle;
    bundle.Add("Deep.json", inObject);
    bundle.Add("DeepSet.json", kTooDeep);
    std::string error;
    std::filesystem::create_directories(dir / "AB/prefabs");
    ASSERT_TRUE(bundle.Write((dir / "AB/prefabs/panelview.ab").string(), &error)) << error;
    eng::AssetStore store(eng::AssetFolders{(dir / "AB").string(), "", dir.Path().string()}, nullptr);
    // Has to come before the preferences are reloaded, so that they are read from the prefs.json
    // written into this folder.
    ASSERT_TRUE(eng::Application::SetFolders(dir.Path().string(), dir.Path().string(), &error)) << error;
    std::ofstream(dir / "prefs.json") << inObject;
    store.Manifest();  // reported once, apart from the cases

    struct Case {
        const char* reader;
        // Returns true if the reader accepted the text, so each case must give false.
        std::function<bool()> reads;
    };
    const Case cases[] = {
        {"bundle manifest", [&] { return eng::BundleManifest::Parse(inObject, "AB/AB").has_value(); }},
        {"animator controller", [&] { return !!eng::AnimatorController::Parse("atr_deep", inObject, nullptr); }},
        {"particle preset", [&] { return !!eng::ParticlePreset::Parse("ps_deep", inObject, nullptr); }},
        {"template", [&] { return !!store.LoadTemplate("prefabs/panelview", "Deep"); }},
        {"sprite set", [&] { return !store.LoadSpriteSet("prefabs/panelview", "DeepSet").empty(); }},
        {"preferences", [&] {
             // The reload does the reading and the reporting; if the text had been accepted, the
             // key would then be found.
             eng::Prefs::Reload();
             return eng::Prefs::HasKey("rate");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        // A new capture for each case, so the counts below start from zero.
        eng::Log::Capture log;
        EXPECT_FALSE(c.reads());
        EXPECT_EQ(log.Count("nested deeper than 64 levels"), 1) << log.Text();
        // One line in total: a caller must not add a second message on top of the reader's own.
        EXPECT_EQ(std::count(log.Text().begin(), log.Text().end(), '\n'), 1) << log.Text();
    }
    eng::Prefs::Reload();
}
