#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace eng {

// The root of a built template keeps the template's own settings (how its screen opens,
// whether it stops the clock...) and values here, for the screen class to read.
class TemplateData : public Component {
    ENG_COMPONENT(TemplateData)
public:
    nlohmann::json settings = nlohmann::json::object();
    nlohmann::json values = nlohmann::json::object();
};

}  // namespace eng
