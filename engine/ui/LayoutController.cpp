/*
 * Keeps a controller registered with LayoutRebuilder from its enabling until its disabling.
 */
#include "engine/ui/LayoutController.h"

#include "engine/ui/LayoutRebuilder.h"

namespace eng {

void LayoutController::OnEnable() { LayoutRebuilder::Register(this); }
void LayoutController::OnDisable() { LayoutRebuilder::Unregister(this); }

}  // namespace eng
