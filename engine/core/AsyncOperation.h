#pragma once

namespace eng {

// Progress of an asynchronous scene load. Loading stops at 0.9 until activation is
// allowed; then the scene becomes active and the operation is done.
class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
};

}  // namespace eng
