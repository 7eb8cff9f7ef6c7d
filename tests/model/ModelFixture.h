#pragma once
#include "game/data/DataManager.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/RoleProxy.h"
#include "proto/SaveData.pb.h"
#include "tests/data/DataFixture.h"

#include <cmath>

// Small rule tables installed through the data hub, so the rule engine is built as in play:
// role values 901 = -5 and 906 = 0.1, world value 701 = -1, and four items:
//   101 type 1 "SSR" worth 100, no use effect     102 type 2 "A" worth 10, food +10 and water -5
//   103 type 3 "R" worth 25, water +20            114 type 6 "B" worth 10 (the gang boss's unit)
// and two statuses: 10015 (repeatable, 906 +0.05) and 10016 (once, 901 -1, pushes out 10015).
class ModelFixture : public DataFixture {
protected:
    static constexpr const char* kItems = R"([
            {"id":"101","itemType":"1","classis":"SSR","worth":"100","drawProba":"0.01","switchProba":"0","thiefProba":"1"},
            {"id":"102","itemType":"2","classis":"A","worth":"10","drawProba":"0.2","switchProba":"5","thiefProba":"2.5",
             "effect":"1:+10|2:-5"},
            {"id":"103","itemType":"3","classis":"R","worth":"25","drawProba":"0.3","switchProba":"3","effect":"2:+20"},
            {"id":"114","itemType":"6","classis":"B","worth":"10","drawProba":"0.49","switchProba":"1","thiefProba":"1"}])";

    // Writes the tables and installs a new save over them.
    void Install() {
        WriteTable("RoleHiddenValueSetting", R"([{"id":"901","hiddenValue":"-5"},{"id":"906","hiddenValue":"0.1"}])");
        WriteTable("WorldHiddenValueSetting", R"([{"id":"701","hiddenValue":"-1"}])");
        WriteTable("ItemSetting", kItems);
        WriteTable("RoleStatusSetting", R"([
            {"id":"10015","statusName":"感染","influence":"0:906:0:+0.05","isRepeat":"1","isAvailable":"1","continueTime":"3"},
            {"id":"10016","statusName":"发烧","influence":"0:901:0:-1","conflictId":"10015","isRepeat":"0","isAvailable":"1",
             "continueTime":"-1"}])");
        ASSERT_TRUE(Data().InitialData());
    }

    static DymanicProxy& Rules() { return *DataManager::DymanicProxy; }
    static ItemProxy& Item(int32_t id) { return *Rules().Item(id); }
    static float Role(RoleHiddenValue key) { return Rules().RoleHiddenDic.at(key); }
    ProtoBuf::RoleData& RoleRecord() { return *Data().saveData()->mutable_rolemodel()->mutable_role(); }

    // Every hidden value and item number is finite.
    static bool AllFinite() {
        for (const auto& [key, value] : Rules().RoleHiddenDic)
            if (!std::isfinite(value)) return false;
        for (const auto& [key, value] : Rules().WorldHiddenDic)
            if (!std::isfinite(value)) return false;
        for (const auto& [id, item] : Rules().itemDic)
            for (float value : {item->drawProba, item->influWorth, item->weatherInfluWorth, item->ItemWorth(), item->SellPrice(),
                                item->BuyPrice(), item->OraginPrice()})
                if (!std::isfinite(value)) return false;
        return true;
    }
};
