#pragma once

namespace eng {

class ComponentRegistry;

// Puts the engine's widgets (and the animator and particle emitter) with their template
// properties into a registry.
void RegisterWidgetComponents(ComponentRegistry& registry);

}  // namespace eng
