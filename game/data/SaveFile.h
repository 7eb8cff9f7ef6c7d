#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace ProtoBuf {
class SaveData;
}

// How loading the saved game went; the start-up tells the player when a save was lost.
enum class SaveLoadStatus {
    Loaded,      // the save file served
    FromBackup,  // the save file was missing or damaged; the copy kept by the previous save served
    NoSave,      // no save file and no backup: a first start
    Lost,        // save files existed but none could be read; they were set aside and a new save begins
    Unreadable,  // a save file is there but cannot be read (no permission, an I/O error): it is left
                 // as it is, nothing is loaded, and the game must stop rather than write over it
};

struct SaveLoadResult {
    SaveLoadStatus status;
    std::unique_ptr<ProtoBuf::SaveData> data;  // set for Loaded and FromBackup
    std::string problem;                       // for Unreadable: the file and why it does not read
};

// The saved-game file: exactly one serialized SaveData. Writing replaces it atomically and keeps
// the previous file as "<name>.bak"; at every instant of a write there is a whole save file. A
// file that reads but cannot serve is moved aside as "<name>.corrupt-<time>", never deleted and
// never taken for a new game.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path);

    SaveLoadResult Load() const;
    // Serializes deterministically and replaces the file; false (logged) when any step failed,
    // in which case the file on disk is the previous one, whole.
    bool Write(const ProtoBuf::SaveData& data) const;

    // The message the bytes hold, or null (logged, naming `source`) when they are empty, do not
    // parse or lack a record.
    static std::unique_ptr<ProtoBuf::SaveData> Decode(std::string_view bytes, const std::string& source);

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path BackupPath() const;
    std::filesystem::path TemporaryPath() const;

private:
    void SetAside(const std::filesystem::path& file) const;
    void KeepBackup() const;
    bool Replace() const;

    std::filesystem::path path_;
};
