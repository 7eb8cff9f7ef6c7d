/*
 * Logs why a typed argument could not be read.
 */
#include "engine/core/Args.h"

namespace eng::detail {

// The range test must come first, since the other branches read the slot. Type names are the
// compiler's own spelling and may look mangled.
void LogBadArg(std::string_view context, size_t index, const Args& args, const std::type_info& wanted) {
    if (index >= args.size()) {
        Log::Error("{}: argument {} is missing ({} given)", context, index, args.size());
    } else if (!args[index].has_value()) {
        Log::Error("{}: argument {} is empty", context, index);
    } else {
        Log::Error("{}: argument {} has type {}, expected {}", context, index, args[index].type().name(), wanted.name());
    }
}

}  // namespace eng::detail
