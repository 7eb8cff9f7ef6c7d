#include "game/data/SaveFile.h"

#include "engine/core/Log.h"
#include "proto/SaveData.pb.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string LastError() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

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
        std::error_code ec;
        if (!fs::exists(file, ec)) continue;
        anyFound = true;
        if (auto data = Read(file)) {
            if (file != path_) eng::Log::Warn("存档读取失败，已恢复上一次的存档：{}", file.string());
            return {file == path_ ? SaveLoadStatus::Loaded : SaveLoadStatus::FromBackup, std::move(data)};
        }
        SetAside(file);
    }
    if (anyFound) eng::Log::Error("存档与备份都无法读取，已另存，故创建新数据");
    return {anyFound ? SaveLoadStatus::Lost : SaveLoadStatus::NoSave, nullptr};
}

std::unique_ptr<ProtoBuf::SaveData> SaveFile::Read(const fs::path& file) const {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    if (in) bytes << in.rdbuf();
    if (!in || in.bad()) {
        eng::Log::Error("存档无法读取：{}：{}", file.string(), LastError());
        return nullptr;
    }
    auto data = std::make_unique<ProtoBuf::SaveData>();
    if (!data->ParseFromString(bytes.str())) {
        eng::Log::Error("存档已损坏，无法解析：{}", file.string());
        return nullptr;
    }
    if (!HasRecords(*data)) {
        eng::Log::Error("存档为空或缺少记录：{}", file.string());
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
    if (!WriteTemporary(*bytes)) {
        fs::remove(TemporaryPath(), ec);
        return false;
    }
    return Replace();
}

bool SaveFile::WriteTemporary(const std::string& bytes) const {
    const fs::path temporary = TemporaryPath();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        eng::Log::Error("存档写入失败，无法创建{}：{}", temporary.string(), LastError());
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok) eng::Log::Error("存档写入失败：{}：{}", temporary.string(), LastError());
    if (ok && ::fsync(fd) != 0) {
        eng::Log::Error("存档写入失败，无法落盘：{}：{}", temporary.string(), LastError());
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        eng::Log::Error("存档写入失败，无法关闭：{}：{}", temporary.string(), LastError());
        ok = false;
    }
    return ok;
}

// The previous file becomes the backup, then the new one takes its name. A stop between the two
// renames leaves no save file but a whole backup, which loading falls back to.
bool SaveFile::Replace() const {
    std::error_code ec;
    if (fs::exists(path_, ec)) {
        fs::rename(path_, BackupPath(), ec);
        if (ec) {
            eng::Log::Error("存档写入失败，无法保留备份：{}：{}", BackupPath().string(), ec.message());
            fs::remove(TemporaryPath(), ec);
            return false;
        }
    }
    fs::rename(TemporaryPath(), path_, ec);
    if (ec) {
        eng::Log::Error("存档写入失败，无法替换：{}：{}", path_.string(), ec.message());
        return false;
    }
    if (!SyncFolder(path_.parent_path())) {
        eng::Log::Error("存档已替换，但目录无法落盘：{}：{}", path_.parent_path().string(), LastError());
        return false;
    }
    return true;
}
