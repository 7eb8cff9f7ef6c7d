// The store login and the age gate: after the boot screen has opened the start menu of a fresh
// data folder with the desktop's store (the login screen, the local account, the gate's verdict
// from the settings), and the login manager's steps over a scripted store (a login broken off,
// the identifier kept in the save, the gate's identifier, the save written only at the first
// admission).
#include "game/data/TapLoginManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "game/data/DataManager.h"
#include "game/data/GameScenes.h"
#include "game/data/LoginPanel.h"
#include "game/data/SimulatedStore.h"
#include "game/framework/PanelManager.h"
#include "game/framework/StreamingFilesCopy.h"
#include "game/model/PlayerProxy.h"
#include "framework/ScreenFixture.h"
#include "support/HeadlessEngine.h"
#include "support/OnlineSettings.h"
#include "support/StepUntil.h"
#include "support/TestPaths.h"
#include "tests/screens/FirstStartFixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The engine is built by Boot and not in a set-up step, so a test can write its settings first and
// can start the program more than once on the same data folder.
class StoreLoginTest : public FirstStartFixture {
protected:
    void TearDown() override {
        // The engine is destroyed while the base fixture's set-up still stands, the reverse of the
        // order in which they came up.
        engine.reset();
        FirstStartFixture::TearDown();
    }

    // Starts the program anew on the data folder and runs it until the start menu is open and
    // the store has had a few frames to answer.
    void Boot() {
        // The old engine is gone before the next is constructed, so two never exist at once. What
        // passes from one start to the next on disk is the data folder.
        engine.reset();
        engine.emplace();
        (*engine)->Scenes().LoadScene(GameScenes::kBoot);
        // A failed assertion leaves only Boot; the calling test goes on with its next line.
        ASSERT_TRUE(testsupport::StepUntil(*engine, [] { return PanelManager::Instance().OpenedPanel(PoolType::StartPanel) != nullptr; }));
        engine->Step(5);
    }
    // Null when no login screen is open, since the cast of a null panel is null; the tests use
    // this to tell that nobody is being asked.
    static LoginPanel* LoginScreen() { return dynamic_cast<LoginPanel*>(PanelManager::Instance().OpenedPanel(PoolType::LoginPanel)); }
    // Reads the store's account file from disk. No file means that no account has been made yet,
    // which is an answer and not an error; a file without an "openid" throws.
    std::optional<std::string> AccountOpenid() const {
        std::ifstream file(dir / SimulatedStore::kFileName);
        if (!file) return std::nullopt;
        return json::parse(file).at("openid").get<std::string>();
    }
    // Reads the save from disk, not from PlayerProxy, so a change still waiting in memory is not
    // seen here: flush the save first.
    std::string SavedIdentifier() const {
        ProtoBuf::SaveData save;
        std::ifstream file(dir / "Archives" / "SaveData", std::ios::binary);
        EXPECT_TRUE(save.ParseFromIstream(&file));
        return save.playermodel().useridentifier();
    }
    bool QuitAsked() const { return eng::Engine::Get().QuitRequested(); }

    // One dereference gives the headless wrapper, whose Step runs frames; a second one reaches the
    // engine that scenes, input and rendering are asked of.
    std::optional<testsupport::HeadlessEngine> engine;
};

TEST_F(StoreLoginTest, WithTheSwitchOffNobodyIsAskedToLogIn) {
    WriteSettings({{"startup", {{"isOpenTapTapLogin", false}}}});
    Boot();
    EXPECT_EQ(LoginScreen(), nullptr);
    EXPECT_FALSE(AccountOpenid());
    EXPECT_FALSE(QuitAsked());
}

// Two starts over one data folder: the first has to press the button and leaves an account file
// and a save, the second must find its way in from these alone.
TEST_F(StoreLoginTest, AFirstStartLogsInByTheButtonAndALaterStartGoesStraightIn) {
    Boot();
    LoginPanel* login = LoginScreen();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->GetNode()->Parent(), PanelManager::Instance().GetParentOfPanel(PanelType::HitPanel));
    // Showing the screen must not create an account; that waits for the button.
    EXPECT_FALSE(AccountOpenid());
    engine->Step(30);
    screentest::ExpectTextsFit(login->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(**engine, "store_login.png");
    EXPECT_NE(screentest::ColourAt(pixels, login->btn_login), screentest::ColourAt(pixels, login->GetNode(), 0.02f, 0.02f))
        << "the login button stands out over the dimmed start menu";

    // Pressed with the pointer, as a mouse does.
    const eng::Vec2 button = screentest::ScreenPoint(login->btn_login);
    (*engine)->GetInput().PushDown(button);
    (*engine)->GetInput().PushUp(button);
    engine->Step(60);
    EXPECT_EQ(LoginScreen(), nullptr);
    const std::optional<std::string> openid = AccountOpenid();
    ASSERT_TRUE(openid);
    // Lower-case hexadecimal in groups of 8, 4, 4, 4 and 12, which with four dashes makes 36
    // characters.
    EXPECT_TRUE(std::regex_match(*openid, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")));
    // The mask keeps the nine read, write and execute bits. What remains must be 0400 | 0200 =
    // 0600, so group and others have no access to the account file.
    EXPECT_EQ(fs::status(dir / SimulatedStore::kFileName).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // SavedIdentifier looks at the file, so the save has to be written out before the comparison.
    ASSERT_TRUE(DataManager::Instance().FlushSaveData());
    EXPECT_EQ(SavedIdentifier(), *openid);
    EXPECT_FALSE(QuitAsked());

    Boot();
    EXPECT_EQ(LoginScreen(), nullptr);
    EXPECT_FALSE(QuitAsked());
    // The same openid as before shows that the account was found again and not made anew.
    EXPECT_EQ(AccountOpenid(), openid);
    EXPECT_EQ(DataManager::PlayerProxy->UserIdentifier(), *openid);
}

// The login itself succeeds here and only the gate refuses. The identifier must then stay empty,
// because it is taken into the save at an admission and not at the login.
TEST_F(StoreLoginTest, AGateVerdictOtherThanAdmittedClosesTheGame) {
    WriteSettings({{"store", {{"gateResultCode", 403}}}});
    Boot();
    ASSERT_NE(LoginScreen(), nullptr);
    LoginScreen()->btn_login->Click();
    engine->Step(60);
    EXPECT_TRUE(QuitAsked());
    EXPECT_TRUE(DataManager::PlayerProxy->UserIdentifier().empty());
}

// A store whose answers the test sets, recording what the game presents to its gate.
class ScriptedStore : public StoreService {
public:
    // Nothing set means no account. An empty string is something else: an account that is logged
    // in but whose profile carries no openid.
    std::optional<std::string> loggedInOpenid;  // the account already logged in
    // While this is set every Login fails and leaves loggedInOpenid as it was.
    std::optional<int> loginError;              // the store's login fails with this code
    std::string loginOpenid = "account-after-login";
    int gateCode = TapLoginManager::kAdmitted;
    // One entry for each StartGate, in order, so the size also tells how often the gate was asked.
    std::vector<std::string> gateIdentifiers;
    int entered = 0;

    void InitLogin(const std::string&) override {}
    void InitCommunity(const std::string&) override {}
    void InitCommunity(const std::string&, bool) override {}
    void InitFloatingEntry(const std::string&, const std::string&, bool) override {}
    eng::Future<Reply<std::string>> CurrentAccessToken() override {
        return Answer(loggedInOpenid ? Reply<std::string>{"token", {}} : Reply<std::string>::Failure(1, "no account"));
    }
    eng::Future<Reply<Profile>> CurrentProfile() override { return Answer(ProfileReply()); }
    eng::Future<Reply<Profile>> FetchProfile() override { return Answer(ProfileReply()); }
    // The error is looked at first, so a failing login never changes the account; a successful one
    // replaces whatever account was there.
    eng::Future<Reply<Profile>> Login() override {
        if (loginError) return Answer(Reply<Profile>::Failure(*loginError, "login failed"));
        loggedInOpenid = loginOpenid;
        return Answer(ProfileReply());
    }
    // StartGate calls the kept callback unconditionally, so the gate has to be initialised before
    // it is started.
    void InitGate(const GateConfig&, GateCallback callback) override { gate = std::move(callback); }
    void StartGate(const std::string& identifier) override {
        // Recorded before the verdict is given. The callback runs inside StartGate, so the game
        // has its verdict before this call returns.
        gateIdentifiers.push_back(identifier);
        gate(gateCode, "");
    }
    void EnterGame() override { ++entered; }
    void ShowFloatingEntry() override {}

private:
    Reply<Profile> ProfileReply() const {
        if (!loggedInOpenid) return Reply<Profile>::Failure(1, "no account");
        return {Profile{*loggedInOpenid, ""}, {}};
    }
    template <typename T>
    static eng::Future<T> Answer(T value) {
        // The value is set before the future is handed out, so each answer is ready at once and
        // the tests need only a few frames to let it through.
        eng::Promise<T> promise;
        promise.SetValue(std::move(value));
        return promise.GetFuture();
    }
    GateCallback gate;
};

// The login manager over a scripted store, on a new save of the shipped tables.
class LoginManagerTest : public StoreLoginTest {
protected:
    void SetUp() override {
        StoreLoginTest::SetUp();
        engine.emplace();
        ASSERT_EQ(StreamingFilesCopy::Run().failed, 0);
        ASSERT_TRUE(DataManager::Instance().InitialData());
        store = new ScriptedStore;
        // The manager's service owns the store from here on. The fixture's pointer only looks at
        // it and must not be deleted or used once the service is replaced.
        TapLoginManager::Instance().service.reset(store);
    }
    void Start() {
        TapLoginManager::Instance().Initial();
        engine->Step(3);
    }
    void PressLogin() {
        ASSERT_NE(LoginScreen(), nullptr);
        LoginScreen()->btn_login->Click();
        engine->Step(3);
    }

    ScriptedStore* store = nullptr;
};

// The two failures differ only in their code. After kLoginCancelled the screen stays and the gate
// is not asked; after 7 the manager goes on.
TEST_F(LoginManagerTest, ALoginBrokenOffKeepsTheScreenAndAnotherFailureGoesOn) {
    store->loginError = TapLoginManager::kLoginCancelled;
    Start();
    PressLogin();
    EXPECT_NE(LoginScreen(), nullptr);
    EXPECT_TRUE(store->gateIdentifiers.empty());

    // Another error is passed over: the account the store then gives is taken.
    store->loginError = 7;
    // Set by hand, because the failing Login does not set it; "late-account" can therefore only
    // have come from asking for the profile.
    store->loggedInOpenid = "late-account";
    PressLogin();
    EXPECT_EQ(LoginScreen(), nullptr);
    EXPECT_EQ(store->gateIdentifiers, std::vector<std::string>{"late-account"});
}

// Two identifiers are in play: the gate is given the account's "account-after-login", while the
// save keeps its older "saved-once".
TEST_F(LoginManagerTest, TheSavedIdentifierStaysWhileTheGateSeesTheAccount) {
    DataManager::PlayerProxy->SetUserIdentifier("saved-once");
    // Counted after the identifier is set and before the login starts, so a difference can only
    // come from the login and the admission.
    const uint64_t writes = DataManager::Instance().SaveWriteCount();
    Start();
    PressLogin();
    EXPECT_EQ(store->gateIdentifiers, std::vector<std::string>{"account-after-login"});
    EXPECT_EQ(DataManager::PlayerProxy->UserIdentifier(), "saved-once");
    EXPECT_EQ(store->entered, 1);
    // Two more frames, so that a write put off to a later frame would be counted too.
    engine->Step(2);
    EXPECT_EQ(DataManager::Instance().SaveWriteCount(), writes) << "an admission with an identifier saved writes nothing";
}

TEST_F(LoginManagerTest, AnAccountWithoutOpenidIsPresentedByTheSavedIdentifierElseANewOne) {
    struct Case {
        const char* what;
        std::string saved;
        bool newGuid;
    };
    // Both rounds share one manager, store and save, so whatever the first round left behind is
    // set back before the second.
    for (const Case& c : {Case{"the saved one", "saved-id", false}, Case{"none saved", "", true}}) {
        store->gateIdentifiers.clear();
        // Empty but present: the store still answers with a token, so the gate is reached without
        // the login button being pressed.
        store->loggedInOpenid = "";
        DataManager::PlayerProxy->SetUserIdentifier(c.saved);
        // The manager holds an identifier of its own; left over from the first round, "saved-id"
        // could be presented where a new one is expected.
        TapLoginManager::Instance().userIdentifier.clear();
        Start();
        ASSERT_EQ(store->gateIdentifiers.size(), 1u) << c.what;
        const std::string& presented = store->gateIdentifiers[0];
        if (c.newGuid) {
            EXPECT_TRUE(std::regex_match(presented, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"))) << presented;
            EXPECT_EQ(DataManager::PlayerProxy->UserIdentifier(), presented) << "saved at the first admission";
        } else {
            EXPECT_EQ(presented, c.saved);
        }
    }
}

}  // namespace
