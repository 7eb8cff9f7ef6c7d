#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/framework/SceneSingleton.h"

// A manager component with one instance, created on first use on an object named
// "[" + T's name + "]" that survives scene loads. T derives from SingletonMono<T> and writes
// ENG_COMPONENT(T). Should the object be destroyed, the next use makes a new one.
template <typename T>
class SingletonMono : public eng::Component {
public:
    static T& Instance() {
        if (!instance.Get()) {
            instance = SceneSingleton::Create<T>("[" + std::string(eng::ComponentName<T>()) + "]");
            initOk = true;
        }
        return *instance.Get();
    }

protected:
    // The created instance wakes before initOk is set, so it does not run Init here.
    void Awake() override {
        if (initOk) Init();
    }
    virtual void Init() {}

private:
    static inline eng::CompRef<T> instance;
    static inline bool initOk = false;
};
