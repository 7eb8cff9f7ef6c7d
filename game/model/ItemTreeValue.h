#pragma once
#include <cstdint>
#include <string>

class ItemProxy;
struct ItemTreeSetting;

// What a card upgrade makes of its card at a level, as the fate shop writes it: one value per
// entry of the row's influence, in order, each from the card's current value plus the entry's
// amount per level times the level.
//
//   draw weight (property 1): the weight as a share of all cards' weights, "12.34%"
//   worth (property 2):       the worth in its shortest form, "36"
//   use effect (property 3):  the effect value of the entry's need with its sign and the need's
//                             inline sprite, "+9<sprite=1>" (no "+" for 0 or below)
//
// Entries of other properties, or that do not read, add nothing.
class ItemTreeValue {
public:
    static std::string Text(const ItemTreeSetting& row, const ItemProxy& item, int32_t level, float totalProba);
};
