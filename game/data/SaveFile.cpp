#include "game/data/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/platform/FileAccess.h"
#include "proto/SaveData.pb.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <climits>
#include <ctime>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Same message, same bytes: saving twice with nothing changed gives identical files.
std::optional<std::string> Serialize(const ProtoBuf::SaveData& data) {
    std::string bytes;
    {
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream coded(&stream);
        coded.SetSerializationDeterministic(true);
        if (!data.SerializeToCodedStream(&coded)) return std::nullopt;
    }
    return bytes;
}

bool HasRecords(const ProtoBuf::SaveData& data) {
    return data.has_playermodel() && data.has_rolemodel() && data.has_worldmodel();
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

SaveFile::SaveFile(fs::path path) : path_(std::move(path)) {}

fs::path SaveFile::BackupPath() const { return fs::path(path_).concat(".bak"); }
fs::path SaveFile::TemporaryPath() const { return fs::path(path_).concat(".tmp"); }

SaveLoadResult SaveFile::Load() const {
    bool anyFound = false;
    for (const fs::path& file : {path_, BackupPath()}) {
        const eng::FileAccess::ReadResult read = eng::FileAccess::Read(file.string());
        if (read.Missing()) continue;
        if (!read.bytes) {
            // Not damaged, only out of reach: moving it aside or loading the backup would let the
            // next save replace it.
            std::string problem = file.string() + "：" + read.Reason();
            eng::Log::Error("存档无法读取，未作任何改动：{}", problem);
            return {SaveLoadStatus::Unreadable, nullptr, std::move(problem)};
        }
        anyFound = true;
        if (auto data = Decode(*read.bytes, file.string())) {
            if (file != path_) eng::Log::Warn("存档读取失败，已恢复上一次的存档：{}", file.string());
            return {file == path_ ? SaveLoadStatus::Loaded : SaveLoadStatus::FromBackup, std::move(data), {}};
        }
        SetAside(file);
    }
    if (anyFound) eng::Log::Error("存档与备份都无法读取，已另存，故创建新数据");
    return {anyFound ? SaveLoadStatus::Lost : SaveLoadStatus::NoSave, nullptr, {}};
}

std::unique_ptr<ProtoBuf::SaveData> SaveFile::Decode(std::string_view bytes, const std::string& source) {
    auto data = std::make_unique<ProtoBuf::SaveData>();
    if (bytes.size() > static_cast<size_t>(INT_MAX) || !data->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        eng::Log::Error("存档已损坏，无法解析：{}", source);
        return nullptr;
    }
    if (!HasRecords(*data)) {
        eng::Log::Error("存档为空或缺少记录：{}", source);
        return nullptr;
    }
    return data;
}

void SaveFile::SetAside(const fs::path& file) const {
    const std::string stem = file.filename().string() + ".corrupt-" + TimeStamp();
    fs::path aside = file.parent_path() / stem;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = file.parent_path() / (stem + "-" + std::to_string(n));
    fs::rename(file, aside, ec);
    if (ec)
        eng::Log::Error("无法另存损坏的存档：{}：{}", file.string(), ec.message());
    else
        eng::Log::Error("损坏的存档已另存为：{}", aside.string());
}

bool SaveFile::Write(const ProtoBuf::SaveData& data) const {
    const std::optional<std::string> bytes = Serialize(data);
    if (!bytes) {
        eng::Log::Error("存档序列化失败，未写入");
        return false;
    }
    std::error_code ec;
    fs::create_directories(path_.parent_path(), ec);
    std::string why;
    if (!eng::FileAccess::WriteSynced(TemporaryPath().string(), *bytes, 0644, &why)) {
        eng::Log::Error("存档写入失败：{}", why);
        return false;
    }
    return Replace();
}

// The current file gets a second name, the backup's, so it stays in place until the new file
// takes its name. Without that link (a folder that takes none) the older backup stays.
void SaveFile::KeepBackup() const {
    const fs::path linking = fs::path(BackupPath()).concat(".tmp");
    std::error_code ec;
    fs::remove(linking, ec);
    fs::create_hard_link(path_, linking, ec);
    if (ec == std::errc::no_such_file_or_directory) return;  // the first save: nothing to keep
    if (!ec) fs::rename(linking, BackupPath(), ec);
    if (!ec) return;
    eng::Log::Warn("存档备份未能更新，保留旧备份：{}：{}", BackupPath().string(), ec.message());
    fs::remove(linking, ec);
}

// A stop at any point leaves a whole save file under the save's name: the old one until the
// rename, the new one after it.
bool SaveFile::Replace() const {
    KeepBackup();
    std::error_code ec;
    fs::rename(TemporaryPath(), path_, ec);
    if (ec) {
        eng::Log::Error("存档写入失败，无法替换：{}：{}", path_.string(), ec.message());
        fs::remove(TemporaryPath(), ec);
        return false;
    }
    std::string why;
    if (!eng::FileAccess::SyncFolder(path_.parent_path().string(), &why)) {
        eng::Log::Error("存档已替换，但目录无法落盘：{}", why);
        return false;
    }
    return true;
}
