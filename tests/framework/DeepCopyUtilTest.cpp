/*
 * Checks that a copy made by DeepCopyUtil can be changed without touching its original. Line holds
 * pointers and supplies its own DeepCopy, while Pack holds only values, so both kinds of record
 * are covered. The tests edit the copy and then read the original.
 */
#include "game/framework/DeepCopyUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Item {
    int id = 0;
    std::optional<std::string> name;
};

// A scratch line that holds records through pointers: a plain copy would share them, so it
// says how to copy itself whole.
struct Line {
    std::shared_ptr<Item> item;
    std::vector<std::shared_ptr<Item>> extras;
    int count = 0;
    Line DeepCopy() const {
        // The pointer members go back through ReturnNewClass, which duplicates the items; a null
        // entry in extras stays null.
        return Line{DeepCopyUtil::ReturnNewClass(item), DeepCopyUtil::ReturnNewClass(extras), count};
    }
};

// A record of values only: its plain copy is already whole.
struct Pack {
    std::vector<Item> items;
    std::optional<Item> best;
};

}  // namespace

TEST(DeepCopyUtil, CopySharesNothing) {
    auto original = std::make_shared<Line>(
        Line{std::make_shared<Item>(Item{1, "馒头"}), {std::make_shared<Item>(Item{2, "水"}), nullptr}, 3});
    auto copy = DeepCopyUtil::ReturnNewClass(original);
    ASSERT_NE(copy, original);
    // The pointers are compared before the contents, since equal contents alone would not reveal a
    // shared item.
    ASSERT_NE(copy->item, original->item);
    ASSERT_NE(copy->extras[0], original->extras[0]);
    EXPECT_EQ(copy->extras[1], nullptr);
    copy->item->name = "煤";
    copy->extras[0]->id = 9;
    copy->count = 0;
    EXPECT_EQ(original->item->name, "馒头");
    EXPECT_EQ(original->extras[0]->id, 2);
    EXPECT_EQ(original->count, 3);

    const Pack pack{{Item{1, "馒头"}}, Item{2, "水"}};
    Pack packCopy = DeepCopyUtil::ReturnNewClass(pack);
    packCopy.items[0].id = 7;
    packCopy.best->name.reset();
    EXPECT_EQ(pack.items[0].id, 1);
    EXPECT_EQ(pack.best->name, "水");
    // A null pointer gives null back, not an empty Line.
    EXPECT_EQ(DeepCopyUtil::ReturnNewClass(std::shared_ptr<Line>{}), nullptr);
}

TEST(DeepCopyUtil, CloneWithListCopiesEachElement) {
    const std::vector<std::shared_ptr<Item>> list = {std::make_shared<Item>(Item{1, {}}), std::make_shared<Item>(Item{2, {}})};
    auto copy = DeepCopyUtil::CloneWithList(list);
    ASSERT_EQ(copy.size(), 2u);
    copy[1]->id = 5;
    EXPECT_EQ(list[1]->id, 2);
    EXPECT_NE(copy[0], list[0]);
}
