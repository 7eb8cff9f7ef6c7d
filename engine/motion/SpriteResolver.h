#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"

namespace eng {

// Finds a sprite by its asset name (the bundle store hands assets over this way); nullopt
// when there is none.
using SpriteResolver = std::function<std::optional<Sprite>(const std::string& name)>;

}  // namespace eng
