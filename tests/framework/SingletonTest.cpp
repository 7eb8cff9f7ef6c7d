/*
 * Checks that both singleton bases give one shared instance on demand, and that the
 * component-based one lives on its own kept object, removes strays and is rebuilt after
 * destruction.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "game/framework/SingletonClass.h"
#include "game/framework/SingletonMono.h"
#include "support/HeadlessEngine.h"

namespace {

class PlainHub : public SingletonClass<PlainHub> {
public:
    int value = 0;
};

class KeptManager : public SingletonMono<KeptManager> {
    ENG_COMPONENT(KeptManager)
};

// Searches below every root of each loaded scene, so a stray is counted wherever it hangs.
size_t CountInScenes(eng::Engine& engine) {
    size_t count = 0;
    for (eng::Scene* scene : engine.Scenes().LoadedScenes())
        for (eng::Node* root : scene->Roots()) count += root->GetComponentsInChildren<KeptManager>(true).size();
    return count;
}

}  // namespace

TEST(SingletonClass, CreatedOnceOnFirstUse) {
    PlainHub::Instance().value = 7;
    EXPECT_EQ(&PlainHub::Instance(), &PlainHub::Instance());
    EXPECT_EQ(PlainHub::Instance().value, 7);
}

TEST(SingletonMono, OneInstanceOnANamedKeptObjectStraysRemoved) {
    testsupport::HeadlessEngine engine;
    // The stray exists before the first Instance call, which must build its own object and not
    // adopt this one.
    eng::Node::Create("leftover")->AddComponent<KeptManager>();
    KeptManager& first = KeptManager::Instance();
    EXPECT_EQ(&KeptManager::Instance(), &first);
    EXPECT_EQ(first.GetNode()->Name(), "[KeptManager]");
    EXPECT_EQ(first.GetNode()->GetScene(), &engine->Scenes().PersistentScene());
    // The count is taken after a frame has run, giving a deferred removal time to finish.
    engine.Step();
    EXPECT_EQ(CountInScenes(*engine), 1u);

    // Survives a scene load; made anew once its object is gone.
    engine->Scenes().LoadScene("MainScene");
    EXPECT_EQ(&KeptManager::Instance(), &first);
    eng::Node::DestroyImmediate(first.GetNode());
    // The reference `first` dangles once its node is destroyed, so the manager is fetched again.
    EXPECT_EQ(KeptManager::Instance().GetNode()->Name(), "[KeptManager]");
    EXPECT_EQ(CountInScenes(*engine), 1u);
}
