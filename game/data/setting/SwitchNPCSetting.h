/*
 * Lays out a SwitchNPCSetting row, with the trader's talk lines, appearance values and influences
 * as optional text that Fields lists by column name.
 */
#pragma once
#include "game/data/SettingBase.h"

// A card-exchange trader: the score he appears from, his weight and his cards.
struct SwitchNPCSetting : SettingBase {
    static constexpr std::string_view TableName = "SwitchNPCSetting";

    std::optional<std::string> npcName;
    std::optional<std::string> headIcon;
    std::optional<std::string> startTalk;
    std::optional<std::string> dealTalk;
    std::optional<std::string> leaveTalk;
    // Convert this before comparing it with a score: as text, "90" sorts after "100" because the
    // comparison goes character by character.
    std::optional<std::string> showUpScore;
    std::optional<std::string> proba;
    std::optional<std::string> cardType;
    // dealInfluence and leaveInfluence are separate cells, matching dealTalk and leaveTalk above,
    // so either outcome can be filled in without the other.
    std::optional<std::string> dealInfluence;
    std::optional<std::string> leaveInfluence;
    std::optional<std::string> isSpecial;

    static constexpr auto Fields() {
        return std::to_array<RowField<SwitchNPCSetting>>({
            {"id", &SwitchNPCSetting::id},
            {"npcName", &SwitchNPCSetting::npcName},
            {"headIcon", &SwitchNPCSetting::headIcon},
            {"startTalk", &SwitchNPCSetting::startTalk},
            {"dealTalk", &SwitchNPCSetting::dealTalk},
            {"leaveTalk", &SwitchNPCSetting::leaveTalk},
            {"showUpScore", &SwitchNPCSetting::showUpScore},
            {"proba", &SwitchNPCSetting::proba},
            {"cardType", &SwitchNPCSetting::cardType},
            {"dealInfluence", &SwitchNPCSetting::dealInfluence},
            {"leaveInfluence", &SwitchNPCSetting::leaveInfluence},
            {"isSpecial", &SwitchNPCSetting::isSpecial}});
    }
};
