#pragma once
#include <functional>
#include <string>

// The arguments of a confirm dialog: what its two buttons run, its title, its text and the
// captions of the two buttons. Either handler may be empty.
struct HintData {
    std::function<void()> confirmHandle;
    std::function<void()> cancelHandle;
    std::string title;
    std::string content;
    std::string confirm;
    std::string cancel;
};
