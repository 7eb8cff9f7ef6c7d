/*
 * Checks an asynchronous scene load that is held back before activation and then let through, and
 * the handling of a scene name that is not known.
 */
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "support/HeadlessEngine.h"

TEST(SceneManager, AsyncLoadHoldsActivationUntilAllowed) {
    testsupport::HeadlessEngine engine;
    eng::Node* kept = eng::Node::Create("[Kept]");
    eng::Node::DontDestroyOnLoad(kept);
    eng::Node* dropped = eng::Node::Create("dropped");
    // The reference can still be asked whether the node is alive after it is destroyed, which the
    // bare pointer cannot.
    const eng::NodeRef droppedRef = dropped->Ref();

    auto op = engine->Scenes().LoadSceneAsync("MainScene");
    op->SetAllowSceneActivation(false);
    engine.Step(10);
    // A held load stops at 0.9 however many frames pass; the rest is reached with activation.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(droppedRef.Alive()) << "the old scene stays until activation";

    op->SetAllowSceneActivation(true);
    engine.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.f);
    EXPECT_FALSE(droppedRef.Alive());
    EXPECT_EQ(eng::Node::FindInScene("[Kept]"), kept);
    EXPECT_NE(eng::Node::FindInScene("Canvas/MainPanel"), nullptr);
}

TEST(SceneManager, UnknownSceneIsReportedAndDone) {
    testsupport::HeadlessEngine engine;
    eng::Log::Capture capture;
    auto op = engine->Scenes().LoadSceneAsync("Nowhere");
    // A failed load still returns an operation, already done, so code that waits for it does not
    // hang.
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(capture.Contains("unknown scene Nowhere"));
    EXPECT_FALSE(engine->Scenes().LoadScene("Nowhere"));
}
