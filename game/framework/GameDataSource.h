#pragma once
#include <any>
#include <memory>
#include <optional>
#include <string>

// What the framework's screens and sound read from the game's data and saved game. The data
// layer installs its own source; until then (and while no save is loaded) this base answers:
// both sound switches on, no fate, no help texts and no tutorial dialogues.
class GameDataSource {
public:
    struct DesInfo {
        std::string title;
        std::string content;
    };

    virtual ~GameDataSource() = default;

    // The player's sound switches (music, effects).
    virtual bool IsOpenBGM() const { return true; }
    virtual bool IsOpenSE() const { return true; }
    // The player's fate.
    virtual float FateCount() const { return 0; }
    // The help text row with that id, if the table has one.
    virtual std::optional<DesInfo> GameStyleDesInfo(int /*id*/) const { return std::nullopt; }

    // Tutorial dialogues: the progress code of the player's record (0 not started, 1 ongoing,
    // 2 finished), whether it may start now, marking it ongoing, and the table row that the
    // dialogue screen reads (empty when the table has no such row).
    virtual int DialogueStatus(int /*settingId*/) const { return 0; }
    virtual bool CheckDiaologue(int /*settingId*/) const { return false; }
    virtual void PutDialogueOngoing(int /*settingId*/) {}
    virtual std::any DialogueRow(int /*settingId*/) const { return {}; }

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
