/*
 * Reads the ladder values in SettingConstant and moves the role's saved progress along them;
 * payment is left to the caller, who gets effect texts or merged totals. Both tracks keep their
 * position in curmousepanelstatus and share the parsing helpers. On the old track CollectOld pays
 * the current rung, then prepares the card of the next. On the graded track CheckRewardStatus
 * marks gifts Reached, and TakeGift and TakeAll hand out only gifts in that state, so it has to
 * run after draws and before them.
 */
#include "game/model/MouseLadder.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/SettingConstant.h"
#include "game/model/GrammarText.h"
#include "proto/SaveData.pb.h"

namespace {

constexpr int32_t kCoal = 114, kSSR = 101;

int32_t DrawnOf(const std::vector<int32_t>& cards) {
    // The index relies on Range leaving out its upper bound, and the list must hold at least one
    // card.
    return cards[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(cards.size())))];
}

// The gift of one column of a graded rung (0 normal, 1 video); an empty gift when it lacks.
MouseLadder::Gift ColumnGift(const std::string* value, size_t column) {
    if (!value) return {};
    const std::vector<MouseLadder::Gift> gifts = MouseLadder::Gifts(*value);
    return column < gifts.size() ? gifts[column] : MouseLadder::Gift{};
}

// A new run card for a rung of letter "R" or "SR"; other letters keep none.
void DrawRungCard(ProtoBuf::RoleData& role, std::string_view letter) {
    if (letter == "R") role.set_curmousercardid(DrawnOf(SettingConstant::RList));
    if (letter == "SR") role.set_curmousesrcardid(DrawnOf(SettingConstant::SRList));
}

}  // namespace

bool MouseLadder::IsGraded(const ProtoBuf::RoleData& role) { return role.curmousepanelinfolist_size() > 0; }

int32_t MouseLadder::Needed(std::string_view value) {
    // -1 lies below any count of draws, which is why CheckRewardStatus finds the end reached
    // whatever the role has drawn.
    if (value == End) return -1;
    return CommonUtil::ToInt32(GrammarText::Split(value, ':')[0]);
}

std::vector<MouseLadder::Gift> MouseLadder::Gifts(std::string_view value) {
    std::vector<Gift> gifts;
    const size_t colon = value.find(':');
    if (value == End || colon == std::string_view::npos) return gifts;
    // "50:R&1|Fate&20" gives two gifts, letter "R" with count 1 and letter "Fate" with count 20.
    // The position in the result is the column that ColumnGift asks for.
    for (const std::string_view piece : GrammarText::Split(value.substr(colon + 1), '|')) {
        const std::vector<std::string_view> parts = GrammarText::Split(piece, '&');
        if (parts.size() < 2) {
            eng::Log::Error("小老鼠奖励无法读取：{}", value);
            continue;
        }
        // The item stays 0 because finding it may draw a random card. Parsing therefore has no
        // side effect on the cards, and a value can be read again just for its counts.
        gifts.push_back({0, std::string(parts[0]), CommonUtil::ToInt32(parts[1])});
    }
    return gifts;
}

int32_t MouseLadder::GiftItem(std::string_view letter) {
    if (letter == "B") return kCoal;
    if (letter == "R") return DrawnOf(SettingConstant::RList);
    if (letter == "SR") return DrawnOf(SettingConstant::SRList);
    if (letter == "SSR") return kSSR;
    if (letter == "Fate") return FateItem;
    return 0;
}

std::string MouseLadder::GiftEffect(int32_t item, int32_t count) {
    if (item == FateItem) return "getFate:" + std::to_string(count);
    return "getItem:" + std::to_string(item) + "&" + std::to_string(count);
}

// ---- The old track

const std::string* MouseLadder::OldRung(const ProtoBuf::RoleData& role) {
    return SettingConstant::DrawCardCountDic.Find(role.curmousepanelstatus());
}

int32_t MouseLadder::OldRungItem(ProtoBuf::RoleData& role, std::string_view letter) {
    // Member pointers let one body serve both card fields. A field of 0 means no card is kept, so
    // the draw happens once and later calls for the same rung return the same card.
    const auto kept = [&role](int32_t (ProtoBuf::RoleData::*get)() const, void (ProtoBuf::RoleData::*set)(int32_t),
                              const std::vector<int32_t>& cards) {
        if ((role.*get)() == 0) {
            (role.*set)(DrawnOf(cards));
            DataManager::Instance().SaveData();
        }
        return (role.*get)();
    };
    if (letter == "R") return kept(&ProtoBuf::RoleData::curmousercardid, &ProtoBuf::RoleData::set_curmousercardid, SettingConstant::RList);
    if (letter == "SR") return kept(&ProtoBuf::RoleData::curmousesrcardid, &ProtoBuf::RoleData::set_curmousesrcardid, SettingConstant::SRList);
    return GiftItem(letter);
}

std::string MouseLadder::CollectOld(ProtoBuf::RoleData& role, int32_t multiplier) {
    const std::string* rung = OldRung(role);
    if (!rung || *rung == End) return {};
    const Gift gift = ColumnGift(rung, 0);
    // The card is settled before the status moves: DrawRungCard below overwrites the kept card
    // when the next rung has the same letter, and the role would then be paid the wrong one.
    const int32_t item = OldRungItem(role, gift.letter);
    if (item == 0) {
        eng::Log::Error("小老鼠奖励{}没有卡牌", *rung);
        return {};
    }
    // A gift "B&2" with a multiplier of 2 pays "getItem:114&4".
    const std::string effect = GiftEffect(item, multiplier * gift.count);
    // Size minus 1 serves as the last key, so the table's keys must run from 0 without gaps. With
    // 8 entries the status stops at 7.
    const int32_t last = static_cast<int32_t>(SettingConstant::DrawCardCountDic.size()) - 1;
    role.set_curmousepanelstatus(std::min(role.curmousepanelstatus() + 1, last));
    if (const std::string* next = OldRung(role); next && *next != End) DrawRungCard(role, ColumnGift(next, 0).letter);
    DataManager::Instance().SaveData();
    return effect;
}

// ---- The graded track

std::vector<MouseRewardData> MouseLadder::Grades(const ProtoBuf::RoleData& role) {
    std::vector<MouseRewardData> grades;
    for (const auto& [grade, value] : SettingConstant::NewMousePanelDic) {
        // The end carries no gifts, and its needed total of -1 would list it as an unlocked grade.
        if (value == End) continue;
        grades.push_back({grade, ColumnGift(&value, 0).count, ColumnGift(&value, 1).count,
                          role.totaldrawcardtime() >= Needed(value)});
    }
    return grades;
}

// The pointer leads into the role's own list, so writing through it changes the data that gets
// saved. It must not be kept past the removal of its record.
ProtoBuf::MouseRewardInfoData* MouseLadder::GradeRecord(ProtoBuf::RoleData& role, int32_t grade) {
    for (ProtoBuf::MouseRewardInfoData& record : *role.mutable_curmousepanelinfolist())
        if (record.gradeid() == grade) return &record;
    return nullptr;
}

void MouseLadder::CheckRewardStatus(ProtoBuf::RoleData& role) {
    if (!IsGraded(role)) return;
    for (const auto& [grade, value] : SettingConstant::NewMousePanelDic) {
        if (role.totaldrawcardtime() < Needed(value)) continue;
        if (ProtoBuf::MouseRewardInfoData* record = GradeRecord(role, grade)) {
            // Only NotReached moves on, so a gift already taken stays taken however often this
            // runs.
            if (record->normalgiftstatus() == NotReached) record->set_normalgiftstatus(Reached);
            // The video gift becomes ready even while its column is locked; TakeGift and TakeAll
            // test the unlock themselves. Unlocking later thus opens the gifts of all grades
            // reached before.
            if (record->adgiftstatus() == NotReached) record->set_adgiftstatus(Reached);
        }
        // One pass can climb several grades, provided the table runs in ascending order: from
        // status 2 with grades 2 and 3 reached, the first sets 3 and the second sets 4. At the end
        // key the status moves one past the table.
        if (grade == role.curmousepanelstatus()) role.set_curmousepanelstatus(grade + 1);
    }
}

std::string MouseLadder::TakeGift(ProtoBuf::RoleData& role, int32_t grade, bool video) {
    ProtoBuf::MouseRewardInfoData* record = GradeRecord(role, grade);
    if (!record || (video && !role.isgetmouseplaycard())) return {};
    if ((video ? record->adgiftstatus() : record->normalgiftstatus()) != Reached) return {};
    // The state changes before the effect is returned, so a second call for the same gift comes
    // back empty.
    video ? record->set_adgiftstatus(Taken) : record->set_normalgiftstatus(Taken);
    const Gift gift = ColumnGift(SettingConstant::NewMousePanelDic.Find(grade), video ? 1 : 0);
    DataManager::Instance().SaveData();
    return GiftEffect(video ? record->aditem() : record->normalitem(), gift.count);
}

MouseLadder::Haul MouseLadder::TakeAll(ProtoBuf::RoleData& role) {
    std::vector<std::string> entries;
    for (ProtoBuf::MouseRewardInfoData& record : *role.mutable_curmousepanelinfolist()) {
        const std::string* value = SettingConstant::NewMousePanelDic.Find(record.gradeid());
        if (role.isgetmouseplaycard() && record.adgiftstatus() == Reached) {
            // The card comes from the record and the count from the table. Fate travels as id -1,
            // for example "-1:20", and AnalaysInfo sorts it out.
            entries.push_back(std::to_string(record.aditem()) + ":" + std::to_string(ColumnGift(value, 1).count));
            record.set_adgiftstatus(Taken);
        }
        if (record.normalgiftstatus() == Reached) {
            entries.push_back(std::to_string(record.normalitem()) + ":" + std::to_string(ColumnGift(value, 0).count));
            record.set_normalgiftstatus(Taken);
        }
    }
    // With nothing ready, no save is asked for.
    if (entries.empty()) return {};
    std::string joined;
    for (const std::string& entry : entries) joined += (joined.empty() ? "" : "|") + entry;
    DataManager::Instance().SaveData();
    return AnalaysInfo(joined);
}

MouseLadder::Haul MouseLadder::AnalaysInfo(std::string_view entries) {
    Haul haul;
    std::vector<std::pair<int32_t, int32_t>> cards;
    // "114:2|-1:5|114:1" gives the cards "114&3" and a fate of 5.
    for (const std::string_view entry : GrammarText::Split(entries, '|')) {
        const std::vector<std::string_view> parts = GrammarText::Split(entry, ':');
        const int32_t id = CommonUtil::ToInt32(parts[0]);
        const int32_t count = parts.size() > 1 ? CommonUtil::ToInt32(parts[1]) : 0;
        if (id == FateItem) {
            haul.fate += count;
            continue;
        }
        const auto found = std::find_if(cards.begin(), cards.end(), [id](const auto& card) { return card.first == id; });
        if (found == cards.end()) cards.emplace_back(id, count);
        else found->second += count;
    }
    for (const auto& [id, count] : cards)
        haul.cards += (haul.cards.empty() ? "" : "/") + std::to_string(id) + "&" + std::to_string(count);
    return haul;
}

MouseLadder::Progress MouseLadder::NewProgress(const ProtoBuf::RoleData& role) {
    const int32_t status = role.curmousepanelstatus();
    const std::string* value = SettingConstant::NewMousePanelDic.Find(status);
    // CheckRewardStatus can leave the status one past the last key; the key below then yields the
    // end value.
    if (!value) value = SettingConstant::NewMousePanelDic.Find(status - 1);
    if (!value) {
        eng::Log::Error("抽卡奖励阶段 {} 没有配置", status);
        return {};
    }
    if (*value == End) return {std::to_string(status), "等级已至最大值", 1.f};
    const int32_t drawn = role.totaldrawcardtime();
    const int32_t needed = Needed(*value);
    // A needed total of 0 or below gives a full bar instead of a division, and draws beyond the
    // total are capped at 1. At status 2 with 15 of 30 drawn, the grade reads "3" and the fill is
    // 0.5.
    const float fill = needed > 0 ? std::min(1.f, static_cast<float>(drawn) / static_cast<float>(needed)) : 1.f;
    return {std::to_string(status + 1), "抽卡次数" + std::to_string(drawn) + "抽/" + std::to_string(needed) + "抽", fill};
}
