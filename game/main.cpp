#include "engine/core/Log.h"

int main() {
    eng::Log::Init();
    eng::Log::Info("Frostyard");
    return 0;
}
