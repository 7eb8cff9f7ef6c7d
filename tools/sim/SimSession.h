#pragma once
#include <memory>
#include <string>

namespace eng {
class Engine;
}

// What a headless run needs around the model, as the program's start-up gives it: the asset
// and data folders with the shipped files copied in, the tables and the save loaded by the data
// hub, a headless engine whose frames write the coalesced saves, the screen requests recorded,
// and the confinement curtain's stand-in (it runs its action at once). Logging is off while it
// lives. One session at a time.
class SimSession {
public:
    enum class Saves { Disk, Memory };

    // False from Ok(), with the reason in Error(), when a folder cannot be used or the shipped
    // files or the save do not load.
    SimSession(const std::string& assetFolder, const std::string& dataFolder, Saves saves);
    ~SimSession();
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    // The bytes of the last save written to memory (Saves::Memory).
    const std::string& MemorySave() const { return *memorySave_; }

private:
    std::unique_ptr<eng::Engine> engine_;
    std::shared_ptr<std::string> memorySave_ = std::make_shared<std::string>();
    std::string error_;
};
