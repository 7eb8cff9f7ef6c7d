#pragma once
#include <memory>
#include <optional>
#include <string>

// The tutorial dialogue's table row. The framework only passes it on, from the data layer's
// tables to the dialogue screen, so it needs no more than the name.
struct DialogueSetting;

// What the framework's screens and sound read from the game's tables and saved game. The data
// and model layer installs its source over the loaded tables and save as soon as a save is
// installed; until then (and in tests that install none) this base answers: both sound
// switches on, no fate, no help texts and no tutorial dialogues.
class GameDataSource {
public:
    struct DesInfo {
        std::string title;
        std::string content;
    };

    virtual ~GameDataSource() = default;

    // The player's sound switches: the save's SettingData.isOpenBGM (music) and
    // SettingData.isOpenSE (effects).
    virtual bool IsOpenBGM() const { return true; }
    virtual bool IsOpenSE() const { return true; }
    // The player's fate: PlayerProxy.FateCount.
    virtual float FateCount() const { return 0; }
    // The title and content of the GameStyleDesInfoSetting row with that id; none when the
    // table has no such row.
    virtual std::optional<DesInfo> GameStyleDesInfo(int /*id*/) const { return std::nullopt; }

    // Tutorial dialogues, from the player's dialogue records (PlayerProxy):
    // the status of the dialogue's record (PlayerProxy.GetDialogGuideStatus: 0 not started,
    // 1 ongoing, 2 finished), none when the save holds no record of it;
    virtual std::optional<int> DialogueStatus(int /*settingId*/) const { return 0; }
    // whether it may start now (PlayerProxy.CheckDiaologue);
    virtual bool CheckDiaologue(int /*settingId*/) const { return false; }
    // marking it ongoing (PlayerProxy.PutDialogueOngoing);
    virtual void PutDialogueOngoing(int /*settingId*/) {}
    // and its DialogueSetting row, which the dialogue screen reads; nullptr when the table has
    // no such row. The row lives as long as the loaded tables.
    virtual const DialogueSetting* DialogueRow(int /*settingId*/) const { return nullptr; }

    // The installed source, or the defaults above.
    static GameDataSource& Get() { return installed_ ? *installed_ : Defaults(); }
    static void Install(std::unique_ptr<GameDataSource> source) { installed_ = std::move(source); }

private:
    static GameDataSource& Defaults() {
        static GameDataSource defaults;
        return defaults;
    }
    static inline std::unique_ptr<GameDataSource> installed_;
};
