// Writes the seed inputs of every fuzz target at build time, one folder per target named after
// it: a few well-formed inputs of each kind, made by the game's own writers or taken from the
// shipped content, for the fuzzer to start changing.
//   fuzz_seeds OUT_DIR CONTENT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"
#include "proto/SaveData.pb.h"

namespace {

namespace fs = std::filesystem;

// One target's seed folder and the number of seeds written so far. The folder must exist before
// Add is called.
struct Seeds {
    fs::path folder;
    int count = 0;

    void Add(const std::string& bytes) {
        std::ofstream(folder / ("seed-" + std::to_string(++count)), std::ios::binary) << bytes;
    }
    // Copies the file byte for byte; binary mode keeps line endings as they are.
    void AddFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        Add(std::string(std::istreambuf_iterator<char>(in), {}));
    }
};

// A small save with nested messages and repeated fields. Without the role, mutable_rolemodel is
// never called, so that whole message is absent from the bytes.
std::string SaveBytes(bool withRole) {
    ProtoBuf::SaveData save;
    auto* player = save.mutable_playermodel();
    player->set_isnew(true);
    player->set_saveversion("1.0.0");
    player->set_fatecount(12.5f);
    player->add_guidedatalist()->set_settingid(10001);
    if (withRole) {
        auto* role = save.mutable_rolemodel()->mutable_role();
        role->set_money(300);
        role->mutable_food()->set_value(70.f);
    }
    save.mutable_worldmodel()->set_day(4);
    save.mutable_worldmodel()->mutable_thisweeknews()->add_thisweeknewslist()->set_newsid(501);
    return save.SerializeAsString();
}

// Writes a bundle to the scratch path, reads it back and deletes it, because the writer is given a
// path to write to. The result is empty if writing fails.
std::string BundleBytes(const fs::path& scratch) {
    eng::BundleWriter writer;
    writer.Add("Panel.json", std::string(R"({"name": "Panel", "children": []})"));
    writer.Add("frame.sprite.json", std::string(R"({"pivot": [0.5, 0], "border": [8, 6, 8, 6]})"));
    // The entry only has to carry raw bytes, zero included; it is not a complete sound file.
    writer.Add("se_click.wav", std::vector<uint8_t>{'R', 'I', 'F', 'F', 0, 1, 2, 3});
    std::string error;
    if (!writer.Write(scratch.string(), &error)) return "";
    std::ifstream in(scratch, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    fs::remove(scratch);
    return bytes;
}

std::string ManifestText() {
    eng::BundleManifest manifest;
    manifest.Add("pic/ui/commonui.ab", {});
    manifest.Add("pic/ui/mainui.ab", {"pic/ui/commonui.ab"});
    // Lists commonui both directly and through mainui, so a walk over the dependencies meets it
    // twice.
    manifest.Add("prefabs/panelview.ab", {"pic/ui/mainui.ab", "pic/ui/commonui.ab"});
    return manifest.ToJson();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds OUT_DIR CONTENT_DIR\n");
        return 2;
    }
    const fs::path out = argv[1], content = argv[2];
    // Starts each target with an emptied folder, so seeds of an earlier run do not linger when
    // their number or content changes. The name given must be the target's.
    const auto seeds = [&](const char* target) {
        Seeds s{out / target};
        fs::remove_all(s.folder);
        fs::create_directories(s.folder);
        return s;
    };

    Seeds save = seeds("SaveLoad");
    save.Add(SaveBytes(true));
    save.Add(SaveBytes(false));

    Seeds table = seeds("TableReader");
    table.AddFile(content / "DataTable" / "ThiefProbaSetting.json");
    table.AddFile(content / "DataTable" / "OrderItemProbaSetting.json");
    // Mixes a number held as text, characters beyond ASCII, a plain number and a null, followed by
    // an element that is not a row object.
    table.Add(R"([{"id": "101", "name": "粮票", "price": 12, "des": null}, 7])");

    Seeds manifest = seeds("BundleManifest");
    manifest.Add(ManifestText());
    // Two bundles that depend on each other: following a.ab leads back to a.ab, which its own
    // dependency list must not contain.
    manifest.Add(R"({"bundles": {"a.ab": ["b.ab"], "b.ab": ["a.ab"]}})");

    Seeds bundle = seeds("BundleEntries");
    // The scratch file lies beside the target folders, not in one, so it cannot become a seed. The
    // calls above have already created the output directory.
    bundle.Add(BundleBytes(out / "scratch.ab"));

    Seeds templates = seeds("TemplateBuilder");
    templates.AddFile(content / "templates" / "prefabs" / "singleview" / "NoticeSingleView.json");
    templates.AddFile(content / "templates" / "prefabs" / "panelview" / "TipsPanel.json");

    Seeds effect = seeds("EffectString");
    effect.Add("xiaodi:5|money:-3");
    // Strays from the key:value form: a second colon, an empty part, an empty value and a key
    // without a colon.
    effect.Add("a:1:9||b:|c");

    Seeds conversion = seeds("Conversion");
    // Covers spaces around a number, thousands separators with an exponent, an explicit plus sign,
    // plain letters, and 2147483648, one more than a 32-bit signed integer holds.
    for (const char* text : {"12", " -7 ", "0.35", "1,000.5e3", "2147483648", "+5", "abc"}) conversion.Add(text);

    Seeds date = seeds("HttpDate");
    // The first two name the same instant, as 10:12:31 at +02:00 is 08:12:31 GMT. The others leave
    // out the zone, change the order of the fields or go to the end of year 9999.
    for (const char* text : {"Tue, 15 Nov 1994 08:12:31 GMT", "Tue, 15 Nov 1994 10:12:31 +02:00", "Tue Nov 15 16:12:31 1994",
                             "1994-11-15 16:12:31", "Fri, 31 Dec 9999 23:59:59 +0000"})
        date.Add(text);

    Seeds version = seeds("VersionList");
    // Mixes both kinds of line ending, and adds a path that climbs with .. and one that starts at
    // the root.
    version.Add("theVersion.txt:1\r\nres/DataTable/ItemSetting.json:0a1b\nAB/AB:ff\r../x:1\n/etc/passwd:2");

    Seeds animator = seeds("AnimatorController");
    // The target asks with status 1 and Blend 0.5, so the first clip's minimum of 0.5 is reached
    // and the second's 1.5 is not.
    animator.Add(R"({"parameters": {"status": -1, "Blend": 0}, "clips": [
        {"name": "talk", "frames": ["talk_0", "talk_1"], "fps": 10, "when": {"status": {"min": 0.5}}},
        {"name": "use", "frames": ["use_0", "use_1"], "loop": false, "when": {"Blend": {"min": 1.5}},
         "events": [{"frame": 1, "name": "Eat"}]}]})");

    Seeds particle = seeds("ParticlePreset");
    // Gives values as single numbers, pairs and a list of three, and colours both with and without
    // alpha digits.
    particle.Add(R"({"rate": 40, "burst": 3, "maxCount": 200, "duration": 2, "lifetime": [1, 2], "speed": [50, 80],
        "direction": 90, "spread": 30, "gravity": [0, -10], "area": [100, 0], "size": [10, 30, 20],
        "color": ["#FFFFFF", "#FFFFFF00"], "sprite": "snow"})");

    Seeds settings = seeds("GameSettings");
    settings.Add(R"({"startup": {"isCloseDebug": false, "isOpenAD": true, "gameChannel": 0},
        "cloud": {"clientID": "abc", "tokenID": ""}, "adScenarios": {"Mouse": "0123456789abcd"}})");
    // A number where an object belongs, so lookups below startup find nothing to descend into.
    settings.Add(R"({"startup": 5})");

    Seeds online = seeds("OnlineRecord");
    online.AddFile(content / "OnlineRecord.json");
    // Puts the same kind of data in different forms: a dictionary as an object and as text, a list
    // inside a string, numbers as strings, and a word for the default model.
    online.Add(R"({"mousePanelDic": {"0": "20:B&5", "1": "-1"}, "newMousePanelDic": "{}", "updateApkReward": 10,
        "isCrimeTipsOpen": "1", "defaultSelectModel": "x", "wrongVersion": "[\"0.9\"]", "latestVersion": "1.0.0",
        "qqGroup": "", "toponWeight": "0.5"})");
    return 0;
}
