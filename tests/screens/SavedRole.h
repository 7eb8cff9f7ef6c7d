#pragma once
#include <filesystem>

#include "game/data/SaveFile.h"
#include "proto/SaveData.pb.h"

namespace screentest {

// The role record of the save file at `path` (the fixture's SavePath()); empty when the file
// does not load. Step a frame first: saves are written at the end of the frame.
inline ProtoBuf::RoleData RoleOnDisk(const std::filesystem::path& path) {
    const SaveLoadResult loaded = SaveFile(path).Load();
    return loaded.data ? loaded.data->rolemodel().role() : ProtoBuf::RoleData{};
}

}  // namespace screentest
