#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

class Renderer;

// Turns PNG bytes and their optional side file into a sprite on a renderer. The side file is
// JSON: {"pivot": [x, y], "border": [left, bottom, right, top]} (pivot as a fraction of the
// picture, borders in texels); a side file that does not read is reported and left out.
class SpriteDecoder {
public:
    // `name` becomes the sprite's name; `source` names the file in error lines. Null and one
    // error line when the picture does not decode.
    static std::shared_ptr<const Sprite> Decode(Renderer& renderer, const std::string& name, const std::string& source,
                                                std::span<const uint8_t> png, const std::optional<std::string>& side);
    // The same sprite with a deferred texture: only the header is read now, the pixels are
    // decoded when the sprite is first drawn. Bytes that are not a PNG picture give null and one
    // error line at once; a picture damaged past its header is reported at its first draw and
    // draws nothing.
    static std::shared_ptr<const Sprite> DecodeDeferred(Renderer& renderer, const std::string& name, const std::string& source,
                                                        std::shared_ptr<const std::vector<uint8_t>> png,
                                                        const std::optional<std::string>& side);
    // Whether the bytes are a PNG picture of at most maxSide texels each way that decodes whole;
    // the size is read from the header first, so an oversized picture is refused undecoded.
    // False with the reason in `why`; logs nothing.
    static bool IsPicture(std::span<const uint8_t> png, int maxSide, std::string* why);
    // Applies a side file to a sprite; false with one error line when it does not read.
    static bool ApplySide(Sprite& sprite, const std::string& side, const std::string& source);
};

}  // namespace eng
