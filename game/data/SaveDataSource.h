#pragma once
#include "game/framework/GameDataSource.h"

// The framework's view of the game's tables and saved game: the sound switches of the save's
// SettingData, fate and the tutorial dialogues through PlayerProxy, the help texts and dialogue
// rows from the loaded tables. It keeps nothing: every answer reads the save and model objects
// the data hub holds at that moment, and while the hub holds no player record it answers as the
// framework's defaults do.
class SaveDataSource : public GameDataSource {
public:
    bool IsOpenBGM() const override;
    bool IsOpenSE() const override;
    float FateCount() const override;
    std::optional<DesInfo> GameStyleDesInfo(int id) const override;
    std::optional<int> DialogueStatus(int settingId) const override;
    bool CheckDiaologue(int settingId) const override;
    void PutDialogueOngoing(int settingId) override;
    const DialogueSetting* DialogueRow(int settingId) const override;
};
