#pragma once
#include <string>
#include <vector>

namespace ProtoBuf {
class PaperData;
}

// The news page as the paper prints it: the top story's title as the headline, and one slot per
// printed story in paper order, each with its section's label and look. Hidden stories take no
// slot; stories whose row is missing are left out (logged).
class NewsPage {
public:
    // How a slot's text is set: the template's size, or the large or small story size.
    enum class Look { Default, Large, Small };
    struct Slot {
        std::string label;
        Look look = Look::Default;
        // The row's content with each written "\n" turned into a line break.
        std::string content;
    };

    std::string title;
    std::vector<Slot> slots;

    static NewsPage Print(const ProtoBuf::PaperData& paper);
};
