#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

// Creating the one instance of a manager component: any stray T in the loaded scenes goes,
// then a new object of the given name, kept across scene loads, carries the new T.
class SceneSingleton {
public:
    SceneSingleton() = delete;

    template <typename T>
    static T* Create(const std::string& objectName) {
        DestroyStrays<T>();
        eng::Node* node = eng::Node::Create(objectName);
        eng::Node::DontDestroyOnLoad(node);
        return node->AddComponent<T>();
    }

private:
    template <typename T>
    static void DestroyStrays() {
        for (eng::Scene* scene : eng::Engine::Get().Scenes().LoadedScenes())
            for (eng::Node* root : scene->Roots())
                for (T* stray : root->GetComponentsInChildren<T>(true)) eng::Node::Destroy(stray->GetNode());
    }
};
