// A screen template: read as the asset store reads it, then built into a node tree with the
// engine's widgets, which is destroyed again.
#include "FuzzInput.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

namespace {

// A headless engine with an empty scene, so that woken widgets find what they expect.
eng::Engine& Headless() {
    static std::unique_ptr<eng::Engine> engine = [] {
        std::string error;
        auto made = eng::Engine::Create(eng::EngineOptions{}, &error);
        Require(made != nullptr);
        made->Scenes().RegisterScene("Fuzz", [](eng::Scene&) {});
        made->Scenes().LoadScene("Fuzz");
        return made;
    }();
    return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Headless();
    const auto tpl = eng::JsonReader::Parse(AsText(data, size));
    if (!tpl) return 0;
    const eng::TemplateBuilder builder(eng::ComponentRegistry::Shared(), nullptr);
    if (eng::Node* root = builder.Instantiate(*tpl, nullptr, "fuzz")) eng::Node::DestroyImmediate(root);
    return 0;
}
