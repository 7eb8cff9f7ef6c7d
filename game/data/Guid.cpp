/*
 * Draws a random UUID and formats it with libuuid.
 */
#include "game/data/Guid.h"

#include <uuid/uuid.h>

std::string Guid::NewText() {
    uuid_t id;
    uuid_generate_random(id);
    // 36 characters and the terminating null.
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}
