#pragma once
#include <cstdint>
#include <filesystem>

#include "game/data/SaveFile.h"
#include "proto/SaveData.pb.h"

// What the screen tests read of a role record: in the save file, and in the bag.
namespace screentest {

// The role record of the save file at `path` (the fixture's SavePath()); empty when the file
// does not load. Step a frame first: saves are written at the end of the frame.
inline ProtoBuf::RoleData RoleOnDisk(const std::filesystem::path& path) {
    const SaveLoadResult loaded = SaveFile(path).Load();
    return loaded.data ? loaded.data->rolemodel().role() : ProtoBuf::RoleData{};
}

// The cards of that id in the role's bag, over all its entries.
inline int32_t InBag(const ProtoBuf::RoleData& role, int32_t id) {
    int32_t count = 0;
    for (const ProtoBuf::ItemData& entry : role.bag())
        if (entry.id() == id) count += entry.itemcount();
    return count;
}

}  // namespace screentest
