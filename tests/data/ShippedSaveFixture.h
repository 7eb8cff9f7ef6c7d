#pragma once
#include "game/framework/StreamingFilesCopy.h"
#include "proto/SaveData.pb.h"
#include "tests/data/DataFixture.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

// A writable folder filled as start-up fills it, from the built assets: the shipped tables and
// bundles. The save is made, written and loaded again by the game's own code.
class ShippedSaveFixture : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        std::string error;
        ASSERT_TRUE(eng::Application::SetFolders(testsupport::BuiltAssets().string(), dir.Path().string(), &error)) << error;
        CopyShippedFiles();
    }

    // Puts every shipped file in place again, tables included.
    static void CopyShippedFiles() { ASSERT_EQ(StreamingFilesCopy::Run().failed, 0); }

    std::filesystem::path TablePath(std::string_view table) {
        return dir / "res" / "DataTable" / (std::string(table) + ".json");
    }
    // The table in the folder without the rows of those ids.
    void RemoveRows(std::string_view table, const std::set<std::string>& ids) {
        nlohmann::json rows = nlohmann::json::parse(std::ifstream(TablePath(table)));
        const size_t before = rows.size();
        rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const nlohmann::json& row) { return ids.contains(row.at("id")); }),
                   rows.end());
        ASSERT_EQ(rows.size() + ids.size(), before) << "every removed id is a shipped row of " << table;
        WriteTable(table, rows.dump());
    }

    // A fresh hub loads the tables and the save in the folder, as the next start does.
    void Restart() {
        Reset();
        ASSERT_TRUE(Data().InitialData());
    }

    ProtoBuf::SaveData& Save() { return *Data().saveData(); }
    ProtoBuf::PlayerModel& Player() { return *Save().mutable_playermodel(); }

    static bool Same(const google::protobuf::Message& a, const google::protobuf::Message& b) {
        return google::protobuf::util::MessageDifferencer::Equals(a, b);
    }
};
