#pragma once
#include <filesystem>
#include <memory>

namespace ProtoBuf {
class SaveData;
}

// How loading the saved game went; the start-up tells the player when a save was lost.
enum class SaveLoadStatus {
    Loaded,      // the save file served
    FromBackup,  // the save file was missing or unreadable; the copy kept by the previous save served
    NoSave,      // no save file and no backup: a first start
    Lost,        // save files existed but none could be read; they were set aside and a new save begins
};

struct SaveLoadResult {
    SaveLoadStatus status;
    std::unique_ptr<ProtoBuf::SaveData> data;  // set for Loaded and FromBackup
};

// The saved-game file: exactly one serialized SaveData. Writing replaces it atomically and keeps
// the previous file as "<name>.bak"; a file that cannot serve is moved aside as
// "<name>.corrupt-<time>", never deleted and never taken for a new game.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path);

    SaveLoadResult Load() const;
    // Serializes deterministically and replaces the file; false (logged) when any step failed,
    // in which case the file on disk is the previous one, whole.
    bool Write(const ProtoBuf::SaveData& data) const;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path BackupPath() const;
    std::filesystem::path TemporaryPath() const;

private:
    // The message in the file, or null (logged) when it is empty, does not parse or lacks a record.
    std::unique_ptr<ProtoBuf::SaveData> Read(const std::filesystem::path& file) const;
    void SetAside(const std::filesystem::path& file) const;
    bool WriteTemporary(const std::string& bytes) const;
    bool Replace() const;

    std::filesystem::path path_;
};
