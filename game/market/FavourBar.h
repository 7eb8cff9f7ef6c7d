#pragma once
#include <cstdint>

#include "engine/ui/Image.h"

// A character's favour bar: filled to the favour out of 100, with the full heart's picture only
// when it is full.
class FavourBar {
public:
    static constexpr int32_t FullLike = 100;

    static void Show(eng::Image& bar, int32_t like);
};
