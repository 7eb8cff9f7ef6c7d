#include "engine/core/Log.h"
#include "engine/motion/AnimatorController.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"
#include "tests/model/WorldFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The shipped bundles, seen from the writable folder as the game sees them after start-up.
class NpcFigureTest : public WorldFixture {
protected:
    testsupport::HeadlessEngine engine;

    void SetUp() override {
        WorldFixture::SetUp();
        std::filesystem::create_directory_symlink(testsupport::BuiltAssets() / "AB", dir / "AB");
        Install();
    }
};

// Every character has its name plate and a figure whose "status" picks a clip: a positive
// expression talks (1 happy, 2 angry, 3 sad), 0 and -1 are the calm face, -2 and -3 stay angry and sad.
TEST_F(NpcFigureTest, EveryCharacterShipsItsNamePlateAndFigure) {
    const std::vector<std::pair<float, const char*>> clips = {{1, "talk_happy"}, {2, "talk_angry"}, {3, "talk_sad"}, {0, "calm"},
                                                              {-1, "calm"},      {-2, "angry"},     {-3, "sad"}};
    for (NPCType type : {NPCType::Gangs, NPCType::Business, NPCType::Boss, NPCType::Gambler, NPCType::Thief}) {
        SCOPED_TRACE(EnumName(type));
        eng::Log::Capture log;
        NpcProxy& npc = Npc(type);
        ASSERT_TRUE(npc.img_name());
        EXPECT_EQ(npc.img_name()->NativeSize(), (eng::Vec2{240, 80}));
        const NpcProxy::AnimatorPtr& figure = npc.animatorController();
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure, npc.animatorController()) << "loaded once";
        ASSERT_TRUE(figure->Parameters().contains("status"));
        for (const auto& [status, name] : clips) {
            const eng::AnimatorController::Clip* clip = figure->Choose({{"status", status}});
            ASSERT_NE(clip, nullptr) << status;
            EXPECT_EQ(clip->name, name) << status;
            EXPECT_EQ(clip->loop, std::string_view(name).starts_with("talk")) << name << ": only talking moves";
            for (const eng::Sprite& frame : clip->frames) {
                EXPECT_TRUE(frame.texture) << name;
                EXPECT_EQ(frame.NativeSize(), (eng::Vec2{400, 560})) << name;
            }
        }
        EXPECT_EQ(log.Text(), "加载icon/characters/" + std::to_string(npc.id) + "中\n") << "the bundle's load line, nothing missing";
    }
}

}  // namespace
