/*
 * Stores scene nodes in the pool, takes them out again and lets the clock run to see which ones
 * the pool destroys. Permanent queues are trimmed by number and temporary ones by age, both in a
 * pass that comes every two seconds of scaled time. Nodes that may be destroyed are watched
 * through a NodeRef, which can still be asked once its node is gone.
 */
#include "game/framework/ObjectPoolManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"

namespace {

class ObjectPoolManagerTest : public ::testing::Test {
protected:
    testsupport::HeadlessEngine engine;
    ObjectPoolManager& pool = ObjectPoolManager::Instance();

    eng::Node* Made(const char* name = "ConfirmPanel") { return eng::Node::Create(name); }
    // Runs the clock in half-second frames.
    void Run(float seconds) { engine.Step(static_cast<int>(seconds * 2), 0.5f); }
};

}  // namespace

TEST_F(ObjectPoolManagerTest, AStoredObjectIsReusedInactiveUnderItsHolder) {
    eng::Node* panel = Made();
    pool.SaveObject(PoolType::ConfirmPanel, panel, false);
    // Storing the same object again must not queue it twice, or two later requests would receive
    // one node.
    pool.SaveObject(PoolType::ConfirmPanel, panel, false);
    EXPECT_EQ(pool.Count(PoolType::ConfirmPanel, false), 1u);
    EXPECT_FALSE(panel->ActiveSelf());
    ASSERT_NE(panel->Parent(), nullptr);
    EXPECT_EQ(panel->Parent()->Name(), "ConfirmPanel");
    EXPECT_EQ(panel->Parent()->Parent(), pool.GetNode());

    // The bundle and asset names matter only when the queue has nothing to give; here the stored
    // node itself comes back.
    EXPECT_EQ(pool.GetObject(PoolType::ConfirmPanel, "prefabs/panelview", "ConfirmPanel", false), panel);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(pool.Count(PoolType::ConfirmPanel, false), 0u);

    pool.SaveObject(PoolType::ConfirmPanel, panel, false);
    eng::Log::Capture log;
    // Takes the object out but leaves it inactive, unlike GetObject above.
    EXPECT_EQ(pool.GetObjectForHidden(PoolType::ConfirmPanel, "prefabs/panelview", "ConfirmPanel", false), panel);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(log.Contains("拿走永久对象池中的对象"));
}

TEST_F(ObjectPoolManagerTest, StoringNothingOrATemporaryKindIsLogged) {
    eng::Log::Capture log;
    pool.SaveObject(PoolType::TipsPanel, nullptr, false);
    EXPECT_TRUE(log.Contains("您对象池中存入了一个空的对象!"));
    EXPECT_EQ(pool.Count(PoolType::TipsPanel, false), 0u);

    pool.SaveObject(PoolType::NoticeSingleView, Made("NoticeSingleView"), true);
    pool.SaveObject(PoolType::NoticeSingleView, Made("NoticeSingleView"), true);
    // Two objects but one message: the queue is made when the first is stored and found by the
    // second.
    EXPECT_EQ(log.Count("临时对象池中没有该队列,添加"), 1);
    EXPECT_EQ(pool.Count(PoolType::NoticeSingleView, true), 2u);
}

TEST_F(ObjectPoolManagerTest, EachPassTrimsAQueueOverTheLimitByOne) {
    std::vector<eng::NodeRef> stored;
    // Two more than the 100 that may stay, so exactly two passes have something to remove.
    for (int i = 0; i < 102; ++i) {
        eng::Node* view = Made("CartSingle");
        stored.push_back(view->Ref());
        pool.SaveObject(PoolType::CartSingle, view, false);
    }
    eng::Log::Capture log;
    // 1.5 s is before the first pass. The passes at 2 s and 4 s take one object each, from 102 to
    // 101 to 100, and those at 6 s and 8 s take none.
    Run(1.5f);
    EXPECT_EQ(pool.Count(PoolType::CartSingle, false), 102u);
    Run(0.5f);
    EXPECT_EQ(pool.Count(PoolType::CartSingle, false), 101u);
    EXPECT_FALSE(stored[0].Alive()) << "the oldest goes first";
    Run(2);
    EXPECT_EQ(pool.Count(PoolType::CartSingle, false), 100u);
    Run(4);
    EXPECT_EQ(pool.Count(PoolType::CartSingle, false), 100u);
    EXPECT_EQ(log.Count("对象池永久对象:CartSingle数量过多，已删除"), 2);
    // Objects 0 and 1 were removed, so 2 is now the oldest and has to survive.
    EXPECT_TRUE(stored[2].Alive());
}

TEST_F(ObjectPoolManagerTest, ATemporaryObjectExpiresAfterAMinuteOneAPass) {
    Run(1);  // stored between two passes
    eng::Node* first = Made("NoticeSingleView");
    eng::Node* second = Made("TipsPanel");
    const eng::NodeRef a = first->Ref(), b = second->Ref();
    pool.SaveObject(PoolType::NoticeSingleView, first, true);
    pool.SaveObject(PoolType::TipsPanel, second, true);

    Run(60);  // the pass at 60 s after storing finds them kept exactly 59 s
    EXPECT_TRUE(a.Alive());
    EXPECT_TRUE(b.Alive());
    Run(2);  // kept 61 s: one of the two goes
    // Only one object goes in a pass, even across different queues. Which of the two goes first is
    // left open.
    EXPECT_NE(a.Alive(), b.Alive());
    Run(2);
    EXPECT_FALSE(a.Alive());
    EXPECT_FALSE(b.Alive());
    EXPECT_EQ(pool.Count(PoolType::NoticeSingleView, true), 0u);
    EXPECT_EQ(pool.Count(PoolType::TipsPanel, true), 0u);
}

TEST_F(ObjectPoolManagerTest, ExpiryFollowsTheMonotonicClockNotTheScaledOne) {
    eng::Node* view = Made("NoticeSingleView");
    const eng::NodeRef kept = view->Ref();
    pool.SaveObject(PoolType::NoticeSingleView, view, true);
    eng::Time::SetTimeScale(0.5f);  // passes come every 4 s of real time now
    // 64 s of real time are only 32 s of scaled time. An age measured on the scaled clock would be
    // under a minute and the object would still be there.
    Run(64);
    // The scale is set through a static call, so it is put back for whatever runs next.
    eng::Time::SetTimeScale(1);
    EXPECT_FALSE(kept.Alive());
}

TEST_F(ObjectPoolManagerTest, AQueuedObjectDestroyedElsewhereIsReplacedByANewCopy) {
    // Folders without bundles: the new copy cannot be made either, and nothing is handed out.
    testsupport::TempDir empty;
    std::string error;
    ASSERT_TRUE(eng::Application::SetFolders(empty.Path().string(), empty.Path().string(), &error)) << error;
    eng::Node* panel = Made();
    pool.SaveObject(PoolType::ConfirmPanel, panel, false);
    eng::Node::DestroyImmediate(panel);
    eng::Log::Capture log;
    // The dead entry is dropped, the attempt to load a new copy fails in the empty folder, and the
    // caller gets null. Each of the two steps is logged once.
    EXPECT_EQ(pool.GetObject(PoolType::ConfirmPanel, "prefabs/panelview", "ConfirmPanel", false), nullptr);
    EXPECT_EQ(log.Count("为空"), 1);
    EXPECT_EQ(log.Count("找不到名字为ConfirmPanel的物体"), 1);
    EXPECT_EQ(pool.Count(PoolType::ConfirmPanel, false), 0u);
}
