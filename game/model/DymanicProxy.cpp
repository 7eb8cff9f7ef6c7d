/*
 * Builds the run's hidden values, items and shared pictures from the tables, then changes the
 * values and items through influence strings. An influence is parsed into entries, and each entry
 * is routed by its class to a hidden-value dictionary or to the items it targets. The table rows
 * of the hidden values pass through the same insertion code, so the first entry to reach a key
 * sets it and later ones operate on it. Pictures are loaded by small functions that name a
 * screen's bundle and let PictureSet derive the asset names. Rebuilding the items destroys the old
 * ItemProxy objects, so pointers to them must not be kept across it.
 */
#include "game/model/DymanicProxy.h"

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/TableReader.h"
#include "game/framework/InfluenceClass.h"
#include "game/framework/PathConstant.h"
#include "game/model/PictureLoader.h"
#include "proto/SaveData.pb.h"

namespace {

constexpr int32_t kEveryItem = -1;
constexpr int32_t kFirstItemId = 101;  // targets below are item types

// Pictures of one bundle whose asset names follow from a number.
class PictureSet {
public:
    explicit PictureSet(std::string bundle) : bundle_(std::move(bundle)) {}

    DymanicProxy::SpritePtr Load(const std::string& name) const { return PictureLoader::FromBundle(bundle_, name); }

    // Keys first to last, each with the picture prefix + (key + offset).
    template <class Key>
    void Fill(std::map<Key, DymanicProxy::SpritePtr>& cache, int32_t first, int32_t last, const std::string& prefix,
              int32_t offset = 0) const {
        cache.clear();
        // Both ends are included, and the offset shifts only the name, never the key: first 0,
        // last 10, prefix "img_wtb_npc" and offset 1 store img_wtb_npc1 under key 0 and
        // img_wtb_npc11 under key 10.
        for (int32_t key = first; key <= last; ++key) cache[static_cast<Key>(key)] = Load(prefix + std::to_string(key + offset));
    }

    // The position in `names` becomes the index readers use, and a picture that fails to load
    // still takes its place, so the later ones do not shift.
    void Fill(std::vector<DymanicProxy::SpritePtr>& cache, const std::vector<std::string>& names) const {
        cache.clear();
        for (const std::string& name : names) cache.push_back(Load(name));
    }

private:
    std::string bundle_;
};

PictureSet UIPictures(std::string_view screen) { return PictureSet(PathConstant::GetUIPicPath(screen)); }

// Both ends are included: "img_addRate" from 1 to 3 gives three names, with img_addRate1 at index
// 0.
std::vector<std::string> Numbered(const std::string& prefix, int32_t first, int32_t last) {
    std::vector<std::string> names;
    for (int32_t i = first; i <= last; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// The value a key takes when an entry first reaches it: the whole value as a number.
float FirstValue(const InfluenceData& data) {
    if (data.number) return *data.number;
    // An empty value counts as 0 without a log line; only text that is present but does not read
    // as a number is reported.
    if (!data.value.empty()) eng::Log::Error("隐藏值{}的初始值不是数字，按0计：{}", data.target, data.value);
    return 0.f;
}

template <class Key>
void AddHidden(std::map<Key, float>& dic, const InfluenceData& data, int32_t count) {
    // One lookup both finds the key and tells whether it is new. A new key ignores `count`: the
    // value 5 applied 3 times to an absent key gives 5, not 15. Only a key that was already there
    // goes through the operation `count` times.
    const auto [found, inserted] = dic.try_emplace(static_cast<Key>(data.target), 0.f);
    if (inserted) found->second = FirstValue(data);
    else data.operation.Apply(found->second, count);
}

template <class Key>
void ReduceHidden(std::map<Key, float>& dic, const InfluenceData& data) {
    // An absent key is not created here. A key that an influence once inserted is not erased
    // either: it stays with the reversed value, so the next influence on it is an operation and
    // not a first insertion.
    if (const auto found = dic.find(static_cast<Key>(data.target)); found != dic.end()) data.operation.Reverse(found->second);
}

// Fills a hidden-value dictionary from its table: each row applied once to the emptied dictionary.
template <class Key, class Row>
void FillHidden(std::map<Key, float>& dic, const std::vector<Row>& rows, InfluenceClass kind) {
    // Without this the rows would find their keys present and act as operations on the old run's
    // values instead of setting the starting ones.
    dic.clear();
    for (const Row& row : rows) {
        const std::optional<int32_t> id = TableReader::ParseId(row.id);
        if (!id) continue;  // the table loader reported it
        // The property is 0 because hidden-value classes do not read it; the class matters, since
        // ReadValue uses it to choose the form in which the value is read.
        InfluenceData data{static_cast<int32_t>(kind), *id, 0, row.hiddenValue.value_or(""), {}, std::nullopt, {}};
        // The result is not needed: `number` is read before the checks that can fail, and
        // FirstValue reports a text that is no number. The operation serves only when two rows
        // share an id, where the second acts on the first one's value.
        data.ReadValue(nullptr);
        AddHidden(dic, data, 1);
    }
}

}  // namespace

// The save is held by address and not copied, so it must outlive this object. The whole build runs
// inside the constructor.
DymanicProxy::DymanicProxy(ProtoBuf::SaveData& saveData) : saveData(&saveData) { InitialDic(); }

// LinkPanelUIInitial is not one of these steps, so running this again leaves LinkUIIconDic and
// LinkUIBGDic as they were.
void DymanicProxy::InitialDic() {
    eng::Log::Info("字典初始化");
    ScatteredUInitial();
    RoleValueDicIntial();
    WorldHiddenDicIntial();
    ItemDicIntial();
    MarketPanelUIDicIntial();
    MainPanelUIInitial();
    RoleInfoUIInitial();
    GameOverIconUIInitial();
    SpecialEvtUIInitial();
    BusinessPanelUIInitial();
    NpcUIDicUIInitial();
    NewDayUInitial();
    DrawPanelUIInitial();
    MainPanelWorkingUInitial();
    GameModelUInitial();
    HaxUIInitial();
}

void DymanicProxy::RoleValueDicIntial() {
    FillHidden(RoleHiddenDic, DataManager::Instance().roleHiddenValueList, InfluenceClass::RoleHidden);
}

void DymanicProxy::WorldHiddenDicIntial() {
    FillHidden(WorldHiddenDic, DataManager::Instance().worldHiddenValueList, InfluenceClass::WorldHidden);
}

void DymanicProxy::ItemDicIntial() {
    // The dictionary owns the items, so this destroys them: a pointer obtained earlier from Item
    // or TargetItems is dangling from here on.
    itemDic.Clear();
    for (const ItemSetting& row : DataManager::Instance().itemList) {
        const std::optional<int32_t> id = TableReader::ParseId(row.id);
        // The ItemProxy constructor looks its row up again by id and applies the row's own effect,
        // so a new item carries none of the influences the old one had gathered.
        if (id) itemDic.Set(*id, std::make_unique<ItemProxy>(*id));
    }
}

// Influences applied so far disappear with the old values and items, so the lasting ones have to
// be applied again afterwards. The items' own icons and frames are loaded anew, because they
// belong to each ItemProxy and not to the shared caches.
void DymanicProxy::ClearDicInfo() {
    RoleValueDicIntial();
    WorldHiddenDicIntial();
    ItemDicIntial();
}

// Find gives the address of the stored owner, hence the two steps to the raw pointer. The
// dictionary keeps ownership, and the pointer is good until ItemDicIntial runs.
ItemProxy* DymanicProxy::Item(int32_t id) const {
    const std::unique_ptr<ItemProxy>* found = itemDic.Find(id);
    return found ? found->get() : nullptr;
}

// ---- Influences

std::vector<InfluenceData> DymanicProxy::AnalysisInfluence(std::string_view influence) {
    std::vector<std::string> problems;
    std::vector<InfluenceData> entries = InfluenceData::Parse(influence, &problems);
    for (const std::string& problem : problems) eng::Log::Error("影响字符串格式错误：{}", problem);
    return entries;
}

void DymanicProxy::AddInfluence(CommonUtil::Text influence, int32_t count, bool isWeatherEffect) {
    if (influence.Empty()) return;
    // Entries take effect one after another, so a later entry on the same key works on the result
    // of the earlier one. A malformed entry does not stop the well-formed ones around it.
    for (const InfluenceData& data : AnalysisInfluence(influence.View())) {
        switch (static_cast<InfluenceClass>(data.type)) {
            case InfluenceClass::RoleHidden: AddRoleTempHiddenValue(data, count); break;
            case InfluenceClass::Item: AddItemProxyInfulence(data.target, data, count, isWeatherEffect); break;
            case InfluenceClass::WorldHidden: AddWorldHiddenValue(data, count); break;
            case InfluenceClass::Status: break;
        }
    }
}

// There is no count here: an influence added with a count of 3 needs three calls to be taken back.
// `isWeather` must match the flag given to AddInfluence, or an item's worth change is subtracted
// from the other delta.
void DymanicProxy::ReduceInfluence(CommonUtil::Text influence, bool isWeather) {
    if (influence.Empty()) return;
    for (const InfluenceData& data : AnalysisInfluence(influence.View())) {
        switch (static_cast<InfluenceClass>(data.type)) {
            case InfluenceClass::RoleHidden: ReduceRoleTempHiddenValue(data); break;
            case InfluenceClass::Item: ReduceItemProxyInfulence(data.target, data, isWeather); break;
            case InfluenceClass::WorldHidden: ReduceWorldHiddenValue(data); break;
            case InfluenceClass::Status: break;
        }
    }
}

void DymanicProxy::AddRoleTempHiddenValue(const InfluenceData& data, int32_t count) { AddHidden(RoleHiddenDic, data, count); }

void DymanicProxy::ReduceRoleTempHiddenValue(const InfluenceData& data) { ReduceHidden(RoleHiddenDic, data); }

void DymanicProxy::AddWorldHiddenValue(const InfluenceData& data, int32_t count) { AddHidden(WorldHiddenDic, data, count); }

void DymanicProxy::ReduceWorldHiddenValue(const InfluenceData& data) { ReduceHidden(WorldHiddenDic, data); }

void DymanicProxy::AddItemProxyInfulence(int32_t id, const InfluenceData& influence, int32_t count, bool isWeatherEffect) {
    // The flag is turned round because ItemProxy asks the opposite question: true there selects
    // the lasting worth delta, false the weather's.
    for (ItemProxy* item : TargetItems(id)) item->AddInfluence(influence, count, !isWeatherEffect);
}

void DymanicProxy::ReduceItemProxyInfulence(int32_t id, const InfluenceData& influence, bool isWeather) {
    for (ItemProxy* item : TargetItems(id)) item->ReduceInfluence(influence, !isWeather);
}

std::vector<ItemProxy*> DymanicProxy::TargetItems(int32_t target) const {
    std::vector<ItemProxy*> items;
    // An id is tested before a type: 114 gives at most that one item, 1 gives the items of type 1,
    // and -1 gives them all. A type that no item has gives an empty list without a log line,
    // unlike an unknown id.
    if (target >= kFirstItemId) {
        if (ItemProxy* item = Item(target)) items.push_back(item);
        else eng::Log::Error("影响指向的物品不存在：{}", target);
        return items;
    }
    for (const auto& [id, item] : itemDic)
        if (target == kEveryItem || item->ItemType() == target) items.push_back(item.get());
    return items;
}

// The lookup uses find and not the index operator, so reading a missing key does not create it. An
// entry of 0 left behind by a read would turn the next influence on that key from a first
// insertion into an operation.
float DymanicProxy::ReturnRoleHiddenValueByType(RoleHiddenValue type) const {
    if (const auto found = RoleHiddenDic.find(type); found != RoleHiddenDic.end()) return found->second;
    eng::Log::Error("隐藏值不存在：{}", EnumName(type));
    return 0.f;
}

float DymanicProxy::ReturnWorldHiddenValueByType(WorldHiddenValue type) const {
    if (const auto found = WorldHiddenDic.find(type); found != WorldHiddenDic.end()) return found->second;
    eng::Log::Error("世界隐藏值不存在：{}", EnumName(type));
    return 0.f;
}

// ---- Pictures

void DymanicProxy::ScatteredUInitial() {
    ScatteredDic.clear();
    ScatteredDic["MoneyIcon"] = PictureSet(PathConstant::ItemIconPath).Load("item_kapai_chou");
}

void DymanicProxy::MarketPanelUIDicIntial() {
    const PictureSet pictures = UIPictures("marketui");
    MarketPanelUIDic.clear();
    for (int32_t weather = 0; weather <= 3; ++weather) {
        MarketPanelUIProxy& look = MarketPanelUIDic[static_cast<WeatherType>(weather)];
        // Fields pairs a picture member with its name prefix, and the weather number is appended
        // unshifted, so weather 2 takes the names ending in 2. A look added to Fields is loaded
        // here without further change.
        for (const auto& [field, prefix] : MarketPanelUIProxy::Fields())
            look.*field = pictures.Load(prefix + std::to_string(weather));
    }
}

void DymanicProxy::MainPanelUIInitial() {
    UIPictures("mainui").Fill(MainPanelUIList, Numbered("img_sizhi_tiao_", 0, 2));
}

void DymanicProxy::RoleInfoUIInitial() { UIPictures("roleinfoui").Fill(RoleInfoUIList, {"img_grym_aixin", "img_grym_aixin1"}); }

void DymanicProxy::GameOverIconUIInitial() {
    const PictureSet pictures = UIPictures("gameoverui");
    GameoverDic.clear();
    for (const GameOverSetting& row : DataManager::Instance().gamoverList) {
        const std::optional<int32_t> id = TableReader::ParseId(row.id);
        // A row without a usable id or a picture name makes no entry, and GetGameoverIcon then
        // gives null for that ending.
        if (id && row.picStr && !row.picStr->empty()) GameoverDic[static_cast<GameOverType>(*id)] = pictures.Load(*row.picStr);
    }
}

void DymanicProxy::SpecialEvtUIInitial() { UIPictures("specialui").Fill(SpecialEvtUIDic, 102, 104, "img_rili_"); }

void DymanicProxy::BusinessPanelUIInitial() { UIPictures("bussinessui").Fill(BussUIList, {"img_jiantou1", "img_jiantou2"}); }

// One bundle feeds three caches with different numbering: the npc names run one ahead of their
// keys, the card names equal their keys, and the bonus tiers form a list whose index 0 holds
// number 1.
void DymanicProxy::NpcUIDicUIInitial() {
    const PictureSet pictures = UIPictures("orderui");
    pictures.Fill(NpcOrderUIDic, 0, 10, "img_wtb_npc", 1);
    pictures.Fill(CardOrderUIDic, 1, 5, "img_wtb_");
    pictures.Fill(OrderAddRateUIList, Numbered("img_addRate", 1, 3));
}

// The names run one ahead of the weather here: weather 0 shows img_next_weather1 and weather 3
// shows img_next_weather4, whereas the market pictures use the weather number itself.
void DymanicProxy::NewDayUInitial() { UIPictures("newdayui").Fill(NewDayUIDic, 0, 3, "img_next_weather", 1); }

void DymanicProxy::DrawPanelUIInitial() {
    const PictureSet pictures = UIPictures("drawcardui");
    struct Look {
        const char* key;
        const char* names[5];
    };
    // The five names must stay in the member order of DrawPanelGuangUI (the three guang pictures,
    // then the two rotate ones), because they are assigned by position below.
    static constexpr Look kLooks[] = {
        {"ssr", {"bg_guang_1_g", "bg_guang_2_g", "bg_guang_3_g", "bg_rotate_1_g", "bg_rotate_2_g"}},
        {"r", {"bg_guang_1_b", "bg_guang_2_b", "bg_guang_3_b", "bg_rotate_1_b", "bg_rotate_2_g"}},
        {"cheat", {"bg_guang_1_qzs", "bg_guang_2_qzs", "bg_guang_3_qzs", "bg_rotate_1_qzs", "bg_rotate_2_qzs"}},
    };
    DrawUIDic.clear();
    for (const Look& look : kLooks)
        DrawUIDic[look.key] = {pictures.Load(look.names[0]), pictures.Load(look.names[1]), pictures.Load(look.names[2]),
                               pictures.Load(look.names[3]), pictures.Load(look.names[4])};
}

void DymanicProxy::MainPanelWorkingUInitial() { UIPictures("mainui").Fill(MainPanelWorkingDic, 101, 105, "img_shijian_"); }

void DymanicProxy::GameModelUInitial() { UIPictures("roleinfoui").Fill(GameModelDic, 0, 3, "img_gyym_"); }

void DymanicProxy::HaxUIInitial() {
    // Keys come from the number of rows and not from their ids: 12 rows give keys 1 to 12, and an
    // empty table leaves the cache empty.
    const auto count = static_cast<int32_t>(DataManager::Instance().haxList.size());
    PictureSet(PathConstant::HaxIconPath).Fill(HaxUIDic, 1, count, "img_rg_item_");
}

void DymanicProxy::LinkPanelUIInitial() {
    LinkUIIconDic.clear();
    LinkUIBGDic.clear();
    // The caches are emptied before this test, so a save without a player model ends with no
    // pictures rather than with those of an earlier run.
    if (!saveData->has_playermodel()) return;
    for (const int32_t id : saveData->playermodel().sharegametaptapid()) {
        SpritePtr icon = LoadSpriteFromFile(DataManager::ShareGameIconFile(id));
        SpritePtr main = icon ? LoadSpriteFromFile(DataManager::ShareGameMainFile(id)) : nullptr;
        // A pair is stored whole or not at all, which keeps the same keys in both caches: an id
        // found in one can be looked up in the other.
        if (!icon || !main) continue;
        LinkUIIconDic[id] = std::move(icon);
        LinkUIBGDic[id] = std::move(main);
    }
}

DymanicProxy::SpritePtr DymanicProxy::LoadSpriteFromFile(const std::string& filePath) {
    return PictureLoader::FromDataFile(filePath);
}

// Null can mean two things: the type has no entry, or its entry exists but the picture did not
// load.
DymanicProxy::SpritePtr DymanicProxy::GetSpecialEvtModel(SpecialEvtType type) const {
    const auto found = SpecialEvtUIDic.find(type);
    return found == SpecialEvtUIDic.end() ? nullptr : found->second;
}

DymanicProxy::SpritePtr DymanicProxy::GetGameoverIcon(GameOverType type) const {
    const auto found = GameoverDic.find(type);
    return found == GameoverDic.end() ? nullptr : found->second;
}
