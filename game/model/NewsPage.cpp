/*
 * Builds a newspaper page from the week's saved stories. Print looks up the setting row behind
 * each story, and the row's type decides the label and look of its slot or supplies the page
 * title. Stories whose row is missing or hidden are left out; the others keep their saved order.
 */
#include "game/model/NewsPage.h"

#include <string_view>

#include "game/data/DataManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/NewsPaperType.h"
#include "proto/SaveData.pb.h"

namespace {

std::string WithLineBreaks(std::string_view text) {
    std::string printed;
    printed.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash followed by n becomes one line break and both characters are consumed. A
        // backslash at the very end fails the bounds test and is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            printed += '\n';
            ++i;
        } else {
            printed += text[i];
        }
    }
    return printed;
}

std::string Label(NewsPaperType section) { return EnumName(section); }

}  // namespace

NewsPage NewsPage::Print(const ProtoBuf::PaperData& paper) {
    NewsPage page;
    for (const ProtoBuf::NewsData& story : paper.thisweeknewslist()) {
        const NewsSetting* found = DataManager::ReturnSettingByid<NewsSetting>(story.newsid());
        if (!found) continue;
        const NewsSetting& row = *found;
        if (CommonUtil::ToBool(row.isHidden)) continue;
        Slot slot;
        const std::string type = row.type.value_or("");
        // A row without a type is handled before any number is read, and counts as hot news like
        // type 1.
        if (type.empty()) {
            slot = {Label(NewsPaperType::热点新闻), Look::Large, ""};
        } else {
            switch (CommonUtil::ToInt32(type)) {
                case 0: page.title = row.title.value_or(""); break;
                case 1: slot = {Label(NewsPaperType::热点新闻), Look::Large, ""}; break;
                case 2: slot = {Label(NewsPaperType::寻人启事), Look::Small, ""}; break;
                case 3: slot = {Label(NewsPaperType::笑话一则), Look::Small, ""}; break;
                case 4: slot = {Label(NewsPaperType::奇闻轶事), Look::Large, ""}; break;
                default: break;
            }
        }
        slot.content = WithLineBreaks(row.content.value_or(""));
        page.slots.push_back(std::move(slot));
    }
    return page;
}
