/*
 * Downloads from a local server into a temporary folder and compares the files there with what
 * should have been written. Download works like a request whose body ends up under a given folder,
 * with a name that must stay inside it and an optional check that can turn the body down. After
 * each failure the tests look at the error as well as the folder, because an old file has to
 * survive and no partial file may remain. The helpers read a file whole and list a folder in a
 * fixed order, so that both can be compared directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "support/HeadlessEngine.h"
#include "support/LocalHttpServer.h"
#include "support/StepUntil.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// The length is given because the data contains zero bytes; without it the string would end at the
// first of them, after 8 bytes instead of 16.
const std::string kPicture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// Opened as binary so that no byte is translated. A missing file gives an empty string, not an
// error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Paths are relative to the folder and sorted, since directory iteration has no fixed order. Only
// regular files are listed, so an empty subfolder goes unnoticed, and a missing folder throws.
std::vector<std::string> FilesUnder(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

class HttpDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Get("/pic", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kPicture, "image/png");
        });
        // Four times the 1024 bytes that Download() below allows.
        server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'x'), "image/png");
        });
        server.Start();
    }

    // Starts the download into the "share" subfolder and steps the engine until it ends. If it
    // never does, the expectation fails and an empty response is returned, because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    eng::HttpResponse Download(const std::string& path, const std::string& name) {
        eng::HttpRequest request;
        request.url = server.Url(path);
        request.maxBodyBytes = 1024;
        const eng::HttpCall call = client.Download(request, data.Path() / "share", name);
        EXPECT_TRUE(testsupport::StepUntil(engine, [&] { return call.result.Ready(); }));
        return call.result.Ready() ? call.result.Get() : eng::HttpResponse{};
    }

    testsupport::TempDir data;
    testsupport::TempDir outside;
    testsupport::LocalHttpServer server;
    testsupport::HeadlessEngine engine;
    eng::HttpClient client{*engine};
};

TEST_F(HttpDownloadTest, WritesTheBodyIntoItsFileAndReplacesAnOldOne) {
    fs::create_directories(data / "share/icons");
    std::ofstream(data / "share/icons/7.png") << "old";
    const eng::HttpResponse response = Download("/pic", "icons/7.png");
    EXPECT_TRUE(response.Ok()) << response.errorText;
    EXPECT_EQ(ReadFile(data / "share/icons/7.png"), kPicture);
    // Nothing has created "new" before this call.
    EXPECT_EQ(Download("/pic", "new/8.png").error, eng::HttpError::None);  // a missing folder is made
    EXPECT_EQ(FilesUnder(data / "share"), (std::vector<std::string>{"icons/7.png", "new/8.png"}));
}

TEST_F(HttpDownloadTest, AFailedDownloadKeepsTheOldFileAndLeavesNothingBehind) {
    fs::create_directories(data / "share");
    std::ofstream(data / "share/7.png") << "old";
    // Any status that is not a success fails a download, so a 404 is BadStatus here, although a
    // plain Get reports it without an error. Otherwise the error page would be saved as the
    // picture.
    const struct {
        const char* path;
        eng::HttpError error;
    } cases[] = {{"/nowhere", eng::HttpError::BadStatus}, {"/huge", eng::HttpError::BodyTooLarge}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const eng::HttpResponse response = Download(c.path, "7.png");
        EXPECT_EQ(response.error, c.error) << response.errorText;
        EXPECT_FALSE(response.errorText.empty());
        EXPECT_EQ(ReadFile(data / "share/7.png"), "old");
        // The complete listing is compared, so a leftover temporary file under any name would
        // show.
        EXPECT_EQ(FilesUnder(data / "share"), std::vector<std::string>{"7.png"});
    }
}

TEST_F(HttpDownloadTest, ABodyItsCheckRefusesKeepsTheOldFile) {
    fs::create_directories(data / "share");
    std::ofstream(data / "share/7.png") << "old";
    eng::HttpRequest request;
    request.url = server.Url("/pic");
    std::string seen;
    // The last argument inspects the finished answer before the file is replaced. Returning false
    // ends the download as Refused, and the text written to why becomes the error text.
    const eng::HttpCall call = client.Download(request, data.Path() / "share", "7.png", {},
                                               [&seen](const eng::HttpResponse& answer, std::string* why) {
                                                   // Copied out to prove that the check was given the
                                                   // complete body and not just the headers.
                                                   seen = answer.body;
                                                   *why = "not wanted";
                                                   return false;
                                               });
    ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return call.result.Ready(); }));
    EXPECT_EQ(call.result.Get().error, eng::HttpError::Refused);
    EXPECT_EQ(call.result.Get().errorText, "not wanted");
    EXPECT_EQ(seen, kPicture);
    EXPECT_EQ(ReadFile(data / "share/7.png"), "old");
    EXPECT_EQ(FilesUnder(data / "share"), std::vector<std::string>{"7.png"});
}

TEST_F(HttpDownloadTest, NamesOutsideTheFolderAreRefusedBeforeAnyRequest) {
    const std::string escapeToOutside = "../" + outside.Path().filename().string() + "/x.png";
    // Names that climb out with "..", directly or after going down a level, an absolute path,
    // names that end in no file, and one with a zero byte. The last needs its length spelled out,
    // or it would shrink to the valid name "a".
    for (const std::string& name : {escapeToOutside, std::string("a/../../x.png"), (outside / "x.png").string(),
                                    std::string(""), std::string("."), std::string("sub/"), std::string("a\0b", 3)}) {
        SCOPED_TRACE(name);
        const eng::HttpResponse response = Download("/pic", name);
        EXPECT_EQ(response.error, eng::HttpError::InvalidRequest);
        EXPECT_NE(response.errorText.find("refused download name"), std::string::npos) << response.errorText;
    }
    // The server has a handler for this address, so a count of zero shows that the names were
    // judged before anything was sent.
    EXPECT_EQ(server.RequestCount("/pic"), 0);

    // A folder on the way that is a link to elsewhere does not carry the file out either.
    fs::create_directories(data / "share");
    // As text, "link/x.png" stays inside the folder, so it passes the name check; only the file
    // system shows where it leads. That is why the error is FileError and not InvalidRequest.
    fs::create_directory_symlink(outside.Path(), data / "share/link");
    const eng::HttpResponse linked = Download("/pic", "link/x.png");
    EXPECT_EQ(linked.error, eng::HttpError::FileError) << linked.errorText;
    EXPECT_TRUE(fs::is_empty(outside.Path()));
}

}  // namespace
