/*
 * Turns favour into a fill fraction and picks the matching picture: 50 fills half with picture 0,
 * 100 fills fully with picture 1.
 */
#include "game/market/FavourBar.h"

#include "game/data/DataManager.h"
#include "game/model/DymanicProxy.h"

void FavourBar::Show(eng::Image& bar, int32_t like) {
    const float fill = static_cast<float>(like) / FullLike;
    bar.SetFillAmount(fill);
    const auto& pictures = DataManager::DymanicProxy->RoleInfoUIList;
    const size_t picture = fill == 1.f ? 1 : 0;
    if (picture < pictures.size() && pictures[picture]) bar.SetSprite(*pictures[picture]);
}
