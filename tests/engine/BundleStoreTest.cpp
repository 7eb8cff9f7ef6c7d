/*
 * Writes small bundles to a temporary folder and loads them back through the asset store, checking
 * what it returns, how many files it opens and what it logs. The fixture writes four content
 * bundles and a manifest bundle, and each store made from it starts with nothing loaded. A request
 * opens the manifest, then the bundle with its dependencies, then the asset, and later requests
 * reuse what was loaded. Other tests damage the files, use unsafe names, or delay picture decoding
 * and file reading to a later frame. Failures are mostly judged by an empty result together with
 * an exact count of log lines.
 */
#include "engine/assets/AssetPath.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/SpriteDecoder.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using eng::AssetStore;
using eng::BundleWriter;

// PNG bytes of a w x h picture in one colour.
std::vector<uint8_t> Png(int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 220, 240, 255));
    // The memory stream below cannot grow, so the buffer is made larger than the picture should
    // need: the raw pixels plus 1024 bytes. For 40 x 30 that is 4800 + 1024 = 5824.
    std::vector<uint8_t> bytes(static_cast<size_t>(w * h * 4 + 1024));
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The final 0 leaves the stream open, because its position is still needed.
    IMG_SavePNG_RW(surface, out, 0);
    // The position after writing is the encoded size, so the unused tail is cut off. This has to
    // happen before the stream is closed.
    bytes.resize(static_cast<size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A bundle folder: "prefabs/panelview" needs "pic/ui/mainui", which needs "pic/ui/commonui".
class BundleFolder : public ::testing::Test {
protected:
    void SetUp() override {
        BundleWriter common;
        common.Add("frame.png", Png(40, 30));
        // Shares the picture's base name, and so supplies the pivot and border of the sprite
        // "frame".
        common.Add("frame.sprite.json", std::string(R"({"pivot": [0.5, 0], "border": [8, 6, 8, 6]})"));
        // A sprite list: a bare name means this same bundle, while "bundle:asset" points into
        // another one.
        common.Add("needs.json", std::string(R"(["frame", "pic/ui/mainui:bg"])"));
        Write("pic/ui/commonui", common);
        BundleWriter main;
        main.Add("bg.png", Png(4, 4));
        main.Add("atr_101_panel.json", std::string(R"({"parameters": ["status"]})"));
        main.Add("snow.json", std::string(R"({"rate": 40})"));
        Write("pic/ui/mainui", main);
        BundleWriter panels;
        panels.Add("MainPanel.json", std::string(R"({"name": "MainPanel", "children": []})"));
        // Broken on purpose. The bundle still opens; loading this one template is what fails.
        panels.Add("Broken.json", std::string("{not json"));
        Write("prefabs/panelview", panels);
        BundleWriter music;
        // Not a playable sound. The store hands sound bytes out undecoded, so any text will do.
        music.Add("se_click.wav", std::string("RIFF-bytes"));
        Write("music", music);

        // Manifest names carry the ".ab" ending, while callers of the store leave it off.
        eng::BundleManifest manifest;
        manifest.Add("pic/ui/commonui.ab", {});
        manifest.Add("pic/ui/mainui.ab", {"pic/ui/commonui.ab"});
        manifest.Add("prefabs/panelview.ab", {"pic/ui/mainui.ab"});
        manifest.Add("music.ab", {});
        BundleWriter ab;
        ab.Add(AssetStore::kManifestEntry, manifest.ToJson());
        // The manifest is itself a bundle, named like its folder and without an extension, which
        // is why errors about it mention "AB/AB".
        Write("AB", ab, "");
    }

    // Returns void because the fatal assertion leaves the function with a plain return. The
    // extension is a parameter for the sake of the manifest bundle, which has none.
    void Write(const std::string& name, const BundleWriter& writer, const std::string& extension = ".ab") {
        fs::create_directories((bundles() / name).parent_path());
        std::string error;
        ASSERT_TRUE(writer.Write((bundles() / (name + extension)).string(), &error)) << error;
    }

    fs::path bundles() const { return dir / "AB"; }
    // Each call gives a separate store with nothing loaded. It gets a plain pointer to the
    // fixture's renderer, so a store must not outlive the fixture.
    std::unique_ptr<AssetStore> Store() {
        return std::make_unique<AssetStore>(
            eng::AssetFolders{bundles().string(), (dir / "Resources").string(), (dir / "data").string()}, renderer.get());
    }

    testsupport::TempDir dir;
    // Drawing tests fill this whole 64 x 64 output, so their rectangle has to match its size.
    std::unique_ptr<eng::Renderer> renderer = eng::Renderer::CreateOffscreen(64, 64);
};

TEST_F(BundleFolder, LoadsABundleWithEveryDependencyOnceAndHandsOutTypedAssets) {
    auto store = Store();
    auto panel = store->LoadTemplate("prefabs/panelview", "MainPanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ((*panel)["name"], "MainPanel");
    // The manifest, both dependencies (the indirect one too) and the bundle itself.
    EXPECT_EQ(store->BundleFilesOpened(), 4);
    EXPECT_TRUE(store->IsLoaded("pic/ui/commonui"));
    EXPECT_TRUE(store->IsLoaded("pic/ui/mainui"));
    // Indirect dependencies are included, deepest first, and the bundle itself is not in the list.
    EXPECT_EQ(store->Dependencies("prefabs/panelview"), (std::vector<std::string>{"pic/ui/commonui.ab", "pic/ui/mainui.ab"}));

    // Bundles first loaded as dependencies are not opened again when asked for by name.
    auto frame = store->LoadSprite("pic/ui/commonui", "frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->name, "frame");
    EXPECT_EQ(frame->NativeSize(), (eng::Vec2{40, 30}));
    EXPECT_EQ(frame->pivot, (eng::Vec2{0.5f, 0}));
    EXPECT_EQ(frame->border, (eng::SpriteBorder{8, 6, 8, 6}));
    EXPECT_EQ(store->LoadSprite("pic/ui/commonui", "frame"), frame);  // cached
    EXPECT_EQ(store->LoadAnimatorController("pic/ui/mainui", "atr_101_panel"), R"({"parameters": ["status"]})");
    EXPECT_EQ(store->LoadParticlePreset("pic/ui/mainui", "snow"), R"({"rate": 40})");
    // The four loads since the last count came out of bundles that were already open.
    EXPECT_EQ(store->BundleFilesOpened(), 4);

    auto set = store->LoadSpriteSet("pic/ui/commonui", "needs");
    ASSERT_EQ(set.size(), 2u);
    // The set keeps the order of the list in needs.json and shares sprites with the single loads,
    // so the same object comes back.
    EXPECT_EQ(set[0], frame);
    ASSERT_TRUE(set[1]);
    EXPECT_EQ(set[1]->NativeSize(), (eng::Vec2{4, 4}));
    EXPECT_EQ(store->LoadSpriteReference("pic/ui/mainui:bg"), set[1]);

    auto click = store->LoadSound("music", "se_click");
    ASSERT_TRUE(click);
    EXPECT_EQ(std::string(click->begin(), click->end()), "RIFF-bytes");
    // Only music was new, and it has no dependencies, so the count rises by one.
    EXPECT_EQ(store->BundleFilesOpened(), 5);
}

TEST_F(BundleFolder, MissingOrBadAssetsGiveOneErrorLineAndNothing) {
    auto store = Store();
    eng::Log::Capture log;
    EXPECT_FALSE(store->LoadSprite("pic/ui/commonui", "nothing"));
    EXPECT_TRUE(log.Contains("pic/ui/commonui")) << log.Text();
    EXPECT_TRUE(log.Contains("nothing"));
    // The kind is part of the question: "frame" exists as a picture but not as a sound.
    EXPECT_FALSE(store->HasAsset("pic/ui/commonui", "frame", eng::AssetKind::Sound));
    EXPECT_TRUE(store->HasAsset("pic/ui/commonui", "frame", eng::AssetKind::Sprite));

    struct Case {
        const char* what;
        // Held as a function so that the load runs inside the loop, after the log has been
        // cleared.
        std::function<bool()> load;
        const char* named;
    };
    const Case cases[] = {
        {"template that is not JSON", [&] { return !!store->LoadTemplate("prefabs/panelview", "Broken"); }, "Broken"},
        {"bundle that is not there", [&] { return !!store->LoadSprite("pic/ui/nothere", "x"); }, "nothere.ab"},
        {"bundle name with ..", [&] { return !!store->LoadBundle("../secrets"); }, "../secrets"},
        {"asset name with ..", [&] { return !!store->LoadTemplate("prefabs/panelview", "../MainPanel"); }, "../MainPanel"},
        {"malformed reference", [&] { return !!store->LoadSpriteReference("commonui-frame"); }, "commonui-frame"},
        {"reference to an absolute path", [&] { return !!store->LoadSpriteReference("/etc:passwd"); }, "/etc:passwd"},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_FALSE(c.load()) << c.what;
        EXPECT_TRUE(log.Contains(c.named)) << c.what << ": " << log.Text();
        // Each logged line ends in a line break, so counting the breaks counts the errors.
        EXPECT_EQ(std::count(log.Text().begin(), log.Text().end(), '\n'), 1) << c.what << ": " << log.Text();
    }
}

TEST_F(BundleFolder, AMissingOrDamagedManifestIsReportedOnceAndBundlesStillOpen) {
    // Removes the manifest bundle, not the folder of the same name around it.
    fs::remove(bundles() / "AB");
    auto store = Store();
    eng::Log::Capture log;
    // Without a manifest the dependencies are unknown, but a bundle asked for by name can still be
    // opened.
    EXPECT_TRUE(store->LoadSprite("pic/ui/commonui", "frame"));
    EXPECT_TRUE(store->LoadSprite("pic/ui/mainui", "bg"));
    EXPECT_EQ(store->Manifest(), nullptr);
    // Two loads needed the manifest, yet its absence is logged once.
    EXPECT_EQ(log.Count("AB/AB"), 1) << log.Text();

    struct Case {
        const char* what;
        std::string json;
    };
    // The deep case opens 100001 brackets, one of them in the literal, and closes as many. It is
    // therefore well-formed JSON whose dependency merely has the wrong type.
    const Case bad[] = {
        {"not JSON", "{"},
        {"no bundle list", R"({"other": {}})"},
        {"name without .ab", R"({"bundles": {"music": []}})"},
        {"name leaving the folder", R"({"bundles": {"../music.ab": []}})"},
        {"unlisted dependency", R"({"bundles": {"music.ab": ["sfx.ab"]}})"},
        {"dependencies not a list", R"({"bundles": {"music.ab": "sfx.ab"}})"},
        // Long or deep values are cut short in the error line, never dumped whole.
        {"long unlisted dependency", R"({"bundles": {"music.ab": [")" + std::string(50000, 's') + R"("]}})"},
        {"long bad name", R"({"bundles": {")" + std::string(50000, 'm') + R"(": []}})"},
        {"deep dependency", R"({"bundles": {"music.ab": [)" + std::string(100000, '[') + std::string(100001, ']') + "}}"},
    };
    for (const Case& c : bad) {
        log.Clear();
        EXPECT_FALSE(eng::BundleManifest::Parse(c.json, "AB/AB")) << c.what;
        EXPECT_EQ(log.Count("AB/AB"), 1) << c.what;
        // Shows the shortening at work: the two long names have 50000 characters each and would go
        // far past 400 if quoted whole.
        EXPECT_LT(log.Text().size(), 400u) << c.what;
    }

    // A cycle ends with one line, and a bundle is never its own dependency.
    eng::BundleManifest cycle;
    // From a the walk goes to b and then c. The link from c back to a is dropped, so c finishes
    // first, then b, whose own link to a is dropped too. The result is c, b, and the two dropped
    // links share one log line.
    cycle.Add("a.ab", {"b.ab"});
    cycle.Add("b.ab", {"c.ab", "a.ab"});
    cycle.Add("c.ab", {"a.ab"});
    log.Clear();
    EXPECT_EQ(cycle.AllDependencies("a.ab"), (std::vector<std::string>{"c.ab", "b.ab"}));
    EXPECT_EQ(log.Count("cycle"), 1) << log.Text();
    log.Clear();
    // The same ring entered at c goes through a to b, where both links lead back to bundles still
    // being walked. So b finishes first, then a.
    EXPECT_EQ(cycle.AllDependencies("c.ab"), (std::vector<std::string>{"b.ab", "a.ab"}));
    EXPECT_EQ(log.Count("cycle"), 1) << log.Text();

    // A diamond is no cycle; a chain of any length is walked without recursing, deepest first.
    eng::BundleManifest diamond;
    diamond.Add("top.ab", {"left.ab", "right.ab"});
    diamond.Add("left.ab", {"base.ab"});
    diamond.Add("right.ab", {"base.ab"});
    diamond.Add("base.ab", {});
    log.Clear();
    // Two paths reach base, but it is listed once, ahead of both bundles that need it.
    EXPECT_EQ(diamond.AllDependencies("top.ab"), (std::vector<std::string>{"base.ab", "left.ab", "right.ab"}));
    EXPECT_FALSE(log.Contains("cycle"));
    // Long enough that a walk using one call per link would risk running out of stack.
    constexpr int kChain = 200000;
    eng::BundleManifest chain;
    for (int i = 0; i < kChain; ++i) chain.Add("b" + std::to_string(i) + ".ab", {"b" + std::to_string(i + 1) + ".ab"});
    chain.Add("b" + std::to_string(kChain) + ".ab", {});
    const std::vector<std::string> walked = chain.AllDependencies("b0.ab");
    // The chain has 200001 bundles, b0 to b200000, and b0 is not its own dependency, which leaves
    // 200000.
    ASSERT_EQ(walked.size(), size_t{kChain});
    EXPECT_EQ(walked.front(), "b" + std::to_string(kChain) + ".ab");
    EXPECT_EQ(walked.back(), "b1.ab");
}

TEST_F(BundleFolder, ACorruptZipIsReportedByNameNeverACrash) {
    // Not a zip at all, and a real bundle cut in half.
    WriteBytes(bundles() / "garbage.ab", std::vector<uint8_t>(300, 0x5a));
    const fs::path whole = bundles() / "pic/ui/mainui.ab";
    std::vector<uint8_t> bytes(fs::file_size(whole));
    std::ifstream(whole, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    // A zip keeps its directory of entries at the end, so the first half alone has lost it and
    // cannot be opened as an archive.
    bytes.resize(bytes.size() / 2);
    WriteBytes(bundles() / "cut.ab", bytes);

    auto store = Store();
    for (const char* name : {"garbage", "cut"}) {
        eng::Log::Capture log;
        EXPECT_FALSE(store->LoadBundle(name)) << name;
        EXPECT_FALSE(store->LoadSprite(name, "frame")) << name;
        // The second request fails without a new line, so a bundle that could not be opened is not
        // reported again.
        EXPECT_EQ(log.Count(std::string(name) + ".ab"), 1) << "reported once: " << log.Text();
        EXPECT_FALSE(store->IsLoaded(name));
    }

    // A damaged entry inside a sound bundle: its checksum fails when it is read.
    BundleWriter writer;
    writer.Add("se_hum.wav", std::string(2000, 'a'));  // deflated to a few bytes
    std::string error;
    ASSERT_TRUE(writer.Write((bundles() / "hum.ab").string(), &error));
    std::vector<uint8_t> zip(fs::file_size(bundles() / "hum.ab"));
    std::ifstream(bundles() / "hum.ab", std::ios::binary).read(reinterpret_cast<char*>(zip.data()), std::streamsize(zip.size()));
    // The local header takes 30 bytes and the name 10, so with no extra field the data starts at
    // offset 40 and this flips every bit of the byte at 42. The headers stay intact, so the bundle
    // still opens and the fault appears only when the entry is read.
    zip[30 + std::string("se_hum.wav").size() + 2] ^= 0xff;  // a byte of the compressed data
    WriteBytes(bundles() / "hum.ab", zip);
    eng::Log::Capture log;
    // The store has not touched this bundle before, so it reads the altered file and not an
    // earlier copy.
    EXPECT_FALSE(store->LoadSound("hum", "se_hum"));
    EXPECT_TRUE(log.Contains("se_hum.wav")) << log.Text();
}

TEST_F(BundleFolder, EntryNamesThatLeaveTheBundleAreRejected) {
    const fs::path path = bundles() / "evil.ab";
    int code = 0;
    // Built with the zip library directly, because BundleWriter refuses such names, as the end of
    // this test shows.
    zip* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_TRUE(archive);
    // The archive refers to this text without copying it and reads it in zip_close, so it has to
    // live until then.
    const std::string body = R"({"name": "x"})";
    for (const char* name : {"../escape.json", "/etc/abs.json", "a/../../up.json", "C:/win.json", "fine.json"})
        zip_file_add(archive, name, zip_source_buffer(archive, body.data(), body.size(), 0), 0);
    ASSERT_EQ(zip_close(archive), 0);

    auto store = Store();
    eng::Log::Capture log;
    auto bundle = store->LoadBundle("evil");
    // Bad entry names do not condemn the bundle; those entries are left out and the rest stays
    // usable.
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Entries(), (std::vector<std::string>{"fine.json"}));
    // One line for each of the four refused names; the fifth is fine.json.
    EXPECT_EQ(log.Count("is absolute or leaves the bundle"), 4) << log.Text();
    EXPECT_TRUE(store->LoadTemplate("evil", "fine"));
    EXPECT_FALSE(store->LoadTemplate("evil", "../escape"));

    // The writer refuses such names too.
    BundleWriter writer;
    EXPECT_FALSE(writer.Add("../x.png", std::string("x")));
    EXPECT_TRUE(writer.Empty());
}

// A bundle's picture is read with its size but decoded only when first drawn, once, and then
// draws exactly as a picture decoded at once; a screen's pictures may be decoded together.
TEST_F(BundleFolder, ABundlePictureIsDecodedAtItsFirstDrawOnlyOnce) {
    const std::vector<uint8_t> frame = Png(40, 30);
    std::vector<uint8_t> damaged = frame;
    // A PNG starts with an 8-byte signature and a 25-byte header chunk. The next chunk's length
    // and type take 8 more, so its data begins at offset 41 and this byte lies within it.
    damaged[45] ^= 0xff;  // inside the picture data, past the header: its checksum fails
    BundleWriter common;
    common.Add("frame.png", frame);
    common.Add("damaged.png", damaged);
    common.Add("notpng.png", std::string("GIF89a, not a PNG picture"));
    // Replaces the bundle written by SetUp, so it must come before the store opens it. The new one
    // has no frame.sprite.json, which matches the picture decoded below without settings.
    Write("pic/ui/commonui", common);
    auto store = Store();

    // Drawn over the whole output, the way every picture reaches the screen.
    auto draw = [&](const eng::Texture& texture) {
        // Clearing first removes the previous picture, so a texture that draws nothing leaves
        // plain black to compare with.
        renderer->Clear(eng::Color::Black());
        renderer->DrawTexture(texture, {}, {0, 0, 64, 64});
        return renderer->ReadPixels().rgba;
    };
    // Decoded at once, as the reference that the delayed picture has to equal pixel for pixel.
    const auto eager = eng::SpriteDecoder::Decode(*renderer, "frame", "frame.png", frame, std::nullopt);
    ASSERT_TRUE(eager);
    const auto eagerPixels = draw(*eager->texture);

    const auto sprite = store->LoadSprite("pic/ui/commonui", "frame");
    ASSERT_TRUE(sprite && sprite->texture);
    EXPECT_EQ(sprite->NativeSize(), (eng::Vec2{40, 30})) << "the size is known before the pixels";
    EXPECT_FALSE(sprite->texture->Decoded());
    EXPECT_EQ(draw(*sprite->texture), eagerPixels);
    EXPECT_TRUE(sprite->texture->Decoded());
    // A second decode would be expected to make a new texture, so an unchanged handle shows that
    // the first one was kept.
    SDL_Texture* const handle = sprite->texture->Handle();
    EXPECT_EQ(draw(*sprite->texture), eagerPixels);
    EXPECT_EQ(sprite->texture->Handle(), handle) << "decoded once, not again at the next draw";
    EXPECT_EQ(store->LoadSprite("pic/ui/commonui", "frame"), sprite);

    // Together: duplicates, nulls and decoded textures are passed over; the result is the same.
    const auto bg = store->LoadSprite("pic/ui/mainui", "bg");
    // A second store has its own cache, so its "frame" is a separate texture that is still
    // undecoded.
    auto again = Store();
    const auto other = again->LoadSprite("pic/ui/commonui", "frame");
    ASSERT_TRUE(bg && other);
    // The list holds bg twice, a null and the already decoded sprite, so just two textures are
    // left to decode.
    eng::Texture::MakePixelsTogether({bg->texture.get(), nullptr, sprite->texture.get(), other->texture.get(), bg->texture.get()});
    EXPECT_TRUE(bg->texture->Decoded() && other->texture->Decoded());
    EXPECT_EQ(sprite->texture->Handle(), handle);
    EXPECT_EQ(draw(*other->texture), eagerPixels);

    // Damaged past its header: reported once, at the first draw, and it draws nothing.
    eng::Log::Capture log;
    const auto broken = store->LoadSprite("pic/ui/commonui", "damaged");
    // Loading succeeds and logs nothing, because the intact header is enough to give the size.
    ASSERT_TRUE(broken);
    EXPECT_EQ(log.Text(), "");
    const auto black = draw(*broken->texture);
    // Each pixel is packed with red in the highest byte and alpha in the lowest, so 0x000000FF is
    // the opaque black of the clear.
    EXPECT_EQ(black, std::vector<uint32_t>(black.size(), 0x000000FFu));
    // Drawn a second time to show that the failure is remembered: the count below stays at one.
    draw(*broken->texture);
    EXPECT_EQ(log.Count("damaged"), 1) << log.Text();
    // Not a PNG picture at all: none, reported at once, as before.
    log.Clear();
    // With no PNG header there is no size to read, so this one fails at load and not at the first
    // draw.
    EXPECT_FALSE(store->LoadSprite("pic/ui/commonui", "notpng"));
    EXPECT_EQ(log.Count("notpng"), 1) << log.Text();
}

TEST(AssetPath, SafeRelativePathsAndReferences) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Refused are empty names, absolute paths, "." or ".." segments, empty segments from doubled
    // or trailing slashes, backslashes, drive letters and line breaks. Dots within a segment are
    // allowed, as in "b.c".
    const Case cases[] = {
        {"pic/ui/commonui", true}, {"frame.png", true}, {"a/b.c/d", true}, {"", false}, {"/abs", false},
        {"..", false}, {"a/../b", false}, {"a/..", false}, {"./a", false}, {"a//b", false}, {"a/", false},
        {"a\\b", false}, {"C:/x", false}, {"a\nb", false},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::AssetPath::IsSafeRelative(c.path), c.safe) << c.path;
    // Bundle names are stricter than paths: the dot that "frame.png" may have is refused here, so
    // the ".ab" ending cannot slip in.
    EXPECT_FALSE(eng::AssetPath::IsBundleName("music.ab"));

    const auto ref = eng::AssetPath::ParseReference("pic/ui/commonui:btn_yellow");
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->bundle, "pic/ui/commonui");
    EXPECT_EQ(ref->asset, "btn_yellow");
    // Both halves must be present and pass their own check. The last case fails on the dot in its
    // bundle name.
    for (const char* bad : {"btn_yellow", ":x", "pic/ui:", "../pic:x", "pic:../x", "a.b:x"})
        EXPECT_FALSE(eng::AssetPath::ParseReference(bad)) << bad;
}

TEST_F(BundleFolder, FallbackFolderAndWritableFolderPictures) {
    WriteBytes(dir / "Resources/Audio/Home.wav", {'R', 'I', 'F', 'F'});
    WriteBytes(dir / "Resources/Texture/UI/snow.png", Png(8, 2));
    WriteBytes(dir / "data/share/game_1.png", Png(16, 9));
    WriteBytes(dir / "outside.png", Png(3, 3));
    fs::create_directories(dir / "data");
    // The link's own path looks harmless, so it is caught only if the store finds out where the
    // link leads.
    fs::create_symlink(dir / "outside.png", dir / "data/link.png");
    auto store = Store();

    // Names in the fallback folder come without an extension, whereas pictures in the data folder
    // are named with theirs.
    auto home = store->LoadResourceSound("Audio/Home");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->size(), 4u);
    EXPECT_FALSE(store->LoadResourceSound("Audio/Market"));
    auto snow = store->LoadResourceSprite("Texture/UI/snow");
    ASSERT_TRUE(snow);
    EXPECT_EQ(snow->NativeSize(), (eng::Vec2{8, 2}));
    EXPECT_FALSE(store->LoadResourceSprite("../outside"));

    auto shared = store->LoadDataSprite("share/game_1.png");
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->NativeSize(), (eng::Vec2{16, 9}));
    // Capturing starts here so that the failed fallback loads above do not add to the count of
    // three.
    eng::Log::Capture log;
    EXPECT_FALSE(store->LoadDataSprite("../outside.png"));
    // An absolute path is refused even though the file exists and is a valid picture.
    EXPECT_FALSE(store->LoadDataSprite((dir / "outside.png").string()));
    EXPECT_FALSE(store->LoadDataSprite("link.png"));  // a link out of the folder
    EXPECT_EQ(log.Count("not a path inside the data folder"), 3) << log.Text();
}

TEST_F(BundleFolder, AsynchronousReadsCompleteOnALaterFrame) {
    testsupport::HeadlessEngine engine;
    auto store = std::make_unique<AssetStore>(eng::AssetFolders{bundles().string(), "", ""});
    auto bytes = store->ReadAsync("prefabs/panelview", "MainPanel", eng::AssetKind::Template);
    auto sprite = store->LoadSpriteAsync("pic/ui/commonui", "frame");
    auto missing = store->ReadAsync("prefabs/panelview", "Nothing", eng::AssetKind::Template);
    EXPECT_TRUE(store->IsLoaded("pic/ui/commonui"));  // the bundles load at once
    // An asset that is not in its bundle gives a result at once, an empty one, so a caller does
    // not wait for it.
    EXPECT_TRUE(missing.Ready());
    EXPECT_EQ(missing.Get(), nullptr);
    // The limit of 2000 frames turns a read that does not finish into a failed assertion below and
    // not an endless loop.
    for (int frame = 0; frame < 2000 && !(bytes.Ready() && sprite.Ready()); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the helper thread reads meanwhile
        // Results are expected to arrive through the engine's frames, so sleeping alone would not
        // be enough.
        engine.Step();
    }
    ASSERT_TRUE(bytes.Ready());
    ASSERT_TRUE(bytes.Get());
    EXPECT_NE(std::string(bytes.Get()->begin(), bytes.Get()->end()).find("MainPanel"), std::string::npos);
    ASSERT_TRUE(sprite.Ready());
    ASSERT_TRUE(sprite.Get());
    EXPECT_EQ(sprite.Get()->border, (eng::SpriteBorder{8, 6, 8, 6}));
    // The delayed load fills the same cache as the direct one, so both give the same sprite
    // object.
    EXPECT_EQ(store->LoadSprite("pic/ui/commonui", "frame"), sprite.Get());
}

}  // namespace
