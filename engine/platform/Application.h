#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Signal.h"

namespace eng {

// The application's services: its folders, pause, focus and quit notifications, the target
// frame rate, the URL opener and the native-call hook.
class Application {
public:
    // Sets both folders (no trailing separator) and checks them: the asset folder must exist,
    // the data folder is created and must take a file (written, synced and removed). False
    // with a one-line error naming the path and the reason; no path makes it throw.
    static bool SetFolders(const std::string& assets, const std::string& data, std::string* error);
    static const std::string& StreamingAssetsPath() { return assets_; }
    static const std::string& PersistentDataPath() { return data_; }

    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    static Signal<bool>& OnPause() { return onPause_; }
    static Signal<bool>& OnFocus() { return onFocus_; }
    static Signal<>& OnQuit() { return onQuit_; }
    static void NotifyPause(bool paused) { onPause_.Invoke(paused); }
    static void NotifyFocus(bool focused) { onFocus_.Invoke(focused); }
    static void NotifyQuit() { onQuit_.Invoke(); }
    static void Quit();
    // The game cannot go on: the player is told (a message box over the window, the log in a
    // headless run), the engine stops after this frame and the program exits with status 1.
    static void QuitWithError(std::string_view message);
    // What the program returns: 0, or 1 after QuitWithError.
    static int ExitStatus() { return exitStatus_; }

    // Hands an http(s) or store link to the desktop's opener; false when refused. A link with
    // no plain scheme, or with spaces, control characters or a leading '-', is refused.
    static bool OpenURL(std::string_view url);
    // Replaces the desktop's opener (tests record the links instead); an empty one restores it.
    using UrlOpener = std::function<bool(std::string_view url)>;
    static void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    // The desktop has no native part: the call is logged.
    static void CallNative(std::string_view method, std::string_view argument);

private:
    static inline std::string assets_, data_;
    static inline int targetFrameRate_ = 60;
    static inline int exitStatus_ = 0;
    static inline Signal<bool> onPause_, onFocus_;
    static inline Signal<> onQuit_;
    static inline UrlOpener urlOpener_;
};

}  // namespace eng
