/*
 * Brings the shipped files into the writable folder: Run reads the version list, stores the list
 * itself, then passes each path parsed from it to CopyListedFile. Every file is read whole into
 * memory, compared with the copy already there and written only if the two differ. File system
 * calls report through error codes, so a file that cannot be read is counted in the result and the
 * loop goes on to the next.
 */
#include "game/framework/StreamingFilesCopy.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/framework/PathConstant.h"

namespace fs = std::filesystem;

namespace {

// Splits at LF, CR LF and CR.
std::vector<std::string_view> Lines(std::string_view text) {
    // The views point into the caller's text, which must outlive them.
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // CR LF counts as one break; without this step "a\r\nb" would give an extra empty line
        // between the two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Keeps a last line that has no line break; text ending in a break adds no empty line.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

bool StreamingFilesCopy::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // Compares whole segments, so "a/../b" is refused but "a/..b" passes. The last segment runs to
    // the end of the path, after which start is size + 1 and the loop ends.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::vector<std::string> StreamingFilesCopy::ParseVersionList(std::string_view text, int* refused) {
    std::vector<std::string> paths;
    for (std::string_view line : Lines(text)) {
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        // "ui/a.png:12" gives "ui/a.png"; a line that starts with ':' gives an empty path, which
        // is refused.
        const std::string_view path = line.substr(0, colon);
        if (!IsSafeRelativePath(path)) {
            eng::Log::Error("拒绝拷贝不安全的路径：{}", path);
            if (refused) ++*refused;
            continue;
        }
        paths.emplace_back(path);
    }
    return paths;
}

std::optional<std::string> StreamingFilesCopy::ReadFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    // The last read usually fills only part of the buffer and fails, so gcount decides whether
    // bytes remain to be appended.
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) bytes.append(buffer, static_cast<size_t>(in.gcount()));
    // Reaching the end also sets the fail state, so only bad() marks a real read error.
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool StreamingFilesCopy::Holds(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    // The cheap size check comes first and spares reading a copy that must differ; a missing file
    // sets ec and also gives false.
    if (fs::file_size(path, ec) != bytes.size() || ec) return false;
    const auto held = ReadFile(path);
    return held && *held == bytes;
}

bool StreamingFilesCopy::WriteFileReplacing(const std::string& path, const std::string& bytes) {
    // The temporary file lies beside its target, so the rename stays within one folder.
    const std::string temporary = path + ".copying";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so a full disk may only show up here; fail() is
        // therefore asked afterwards.
        out.close();
        if (out.fail()) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) fs::remove(temporary, ec);
    return !ec;
}

bool StreamingFilesCopy::EnsureFolderOf(const std::string& target) {
    const std::string folder = target.substr(0, target.rfind('/'));
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    eng::Log::Info("持久化目录创建文件夹：{}", folder);
    fs::create_directories(folder, ec);
    return !ec;
}

bool StreamingFilesCopy::CopyListedFile(const std::string& path) {
    const std::string source = PathConstant::GetFileInStreamPath(path);
    const std::string target = eng::Application::PersistentDataPath() + "/" + path;
    if (!EnsureFolderOf(target)) {
        eng::Log::Error("无法创建文件夹，保留原文件：{}", target);
        return false;
    }
    const auto bytes = ReadFile(source);
    if (!bytes) {
        eng::Log::Error("读取失败，保留原文件：{}", source);
        return false;
    }
    eng::Log::Info("拷贝数据到指定路径{}", target);
    // An identical copy ends the test early and counts as copied, though nothing is written.
    if (Holds(target, *bytes) || WriteFileReplacing(target, *bytes)) return true;
    eng::Log::Error("写入失败，保留原文件：{}", target);
    return false;
}

StreamingFilesCopy::Result StreamingFilesCopy::Run() {
    Result result;
    // With an empty data folder the targets would become "/" + path, at the root of the file
    // system.
    if (eng::Application::StreamingAssetsPath().empty() || eng::Application::PersistentDataPath().empty()) {
        eng::Log::Error("资源文件夹或数据文件夹未设置，不拷贝");
        ++result.failed;
        return result;
    }
    const std::string versionSource = PathConstant::GetVersionStreamPath();
    const auto version = ReadFile(versionSource);
    std::vector<std::string> paths;
    if (version) {
        eng::Log::Info("流目录加载version成功！");
        paths = ParseVersionList(*version, &result.failed);
        if (!WriteFileReplacing(PathConstant::GetVersionPersistentPath(), *version)) {
            eng::Log::Error("写入失败：{}", PathConstant::GetVersionPersistentPath());
            ++result.failed;
        }
    } else {
        // The writable folder keeps its earlier copy of the list and of every file.
        eng::Log::Error("请求错误：无法读取{}", versionSource);
        ++result.failed;
    }

    // The conditional picks one of the two counters itself, and ++ then raises that one.
    for (const std::string& path : paths) ++(CopyListedFile(path) ? result.copied : result.failed);

    if (result.failed == 0) eng::Log::Info("所有文件加载成功！");
    else eng::Log::Error("有{}个文件未能拷贝", result.failed);
    return result;
}
