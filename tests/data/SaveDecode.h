#pragma once
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TestPaths.h"

// A save file as `protoc --decode=ProtoBuf.SaveData` reads it with the project's schema: the
// decoder's exit status (0 when the file is one SaveData message) and its text form, or its error.
struct DecodedSave {
    int status = -1;
    std::string text;
};

inline DecodedSave DecodeWithProtoc(const std::filesystem::path& saveFile) {
    const std::filesystem::path root = testsupport::SourceRoot();
    const std::string command = "protoc --decode=ProtoBuf.SaveData --proto_path='" + root.string() + "' '" +
                                (root / "proto" / "SaveData.proto").string() + "' < '" + saveFile.string() + "' 2>&1";
    DecodedSave decoded;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return decoded;
    std::array<char, 4096> buffer;
    for (size_t read; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) decoded.text.append(buffer.data(), read);
    decoded.status = pclose(pipe);
    return decoded;
}
