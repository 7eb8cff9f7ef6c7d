/*
 * Plays a story plot from its first line to its bookkeeping. The base class keeps the list of
 * lines and types them; this class turns the plot's text into lines with SpokenLineGrammar, steps
 * through them on taps and handles the closing choice. Control runs from OnOpenIng through
 * TryToCloseDialog to EnTalk, and with a choice on to EndChoose. Effects on progress wait until
 * OnCloseIng, which hands the plot and the recorded choice to FinishPlot.
 */
#include "game/story/PlotPanel.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/framework/CommonUtil.h"
#include "game/model/PlayerProxy.h"
#include "game/model/WorldProxy.h"
#include "game/story/SpokenLineGrammar.h"

namespace {

constexpr const char* FirstAppearancePlot = "2";

}  // namespace

eng::Args PlotPanel::MakeArgs(PlotData plot) { return {std::move(plot)}; }

void PlotPanel::DataInit(const eng::Args& args) { curPlot = eng::Arg<PlotData>(args, 0, "PlotPanel"); }

int32_t PlotPanel::NpcId() const { return CommonUtil::ToInt32(curPlot.config->npcType); }

void PlotPanel::OnOpenIng() {
    SpokenLinePanel::OnOpenIng();
    AddBtnListener(btn_next, [this] { TryToCloseDialog(); });
    // An answer left from an earlier plot would otherwise run the wrong action at closing.
    isConfirm = 0;
    // Checked before the configuration is read. The line list is emptied and the panel closes;
    // OnCloseIng then finds no plot and skips the bookkeeping.
    if (!curPlot.HasPlot()) {
        eng::Log::Error("没有要播放的剧情");
        SetDialogs({}, "剧情");
        Closed();
        return;
    }
    const std::string id = curPlot.config->id.value_or("");
    SetDialogs(SpokenLineGrammar::PlotLines(curPlot.config->content.value_or(""), NpcId(), id), "剧情" + id);
    btn_next->GetNode()->SetActive(true);
    // The opening acts as the first tap, so the first line starts without the player touching
    // anything.
    TryToCloseDialog();
}

void PlotPanel::TryToCloseDialog() {
    // NextDialog returns false once there is nothing left to finish or show, and that ends the
    // talk.
    if (!NextDialog()) EnTalk();
}

void PlotPanel::EnTalk() {
    const std::string choose = curPlot.config->choose.value_or("");
    if (choose.empty()) {
        Closed();
        return;
    }
    HideTalkers();
    chooseContent->SetActive(true);
    const auto [first, second] = SpokenLineGrammar::ChoiceLabels(choose);
    txt_confirm->SetText(first);
    txt_cancel->SetText(second);
    AddBtnListener(btn_confirm, [this] {
        // The choice is stored as 1 or 2 so that 0 can mean none, while the answer index passed on
        // counts from 0: the first button gives 1 and 0, the second gives 2 and 1.
        isConfirm = 1;
        EndChoose(0);
    });
    AddBtnListener(btn_cancel, [this] {
        // Once the first choice is made, a tap on the second is ignored, so the stored choice and
        // the answer being typed stay the same.
        if (isConfirm == 1) return;
        isConfirm = 2;
        EndChoose(1);
    });
}

void PlotPanel::EndChoose(size_t answer) {
    // The last speaker is put into its resting face before the answer begins. With no lines at all
    // there is no speaker to settle.
    if (const DialogInfo* last = allDialogsList.empty() ? nullptr : &allDialogsList.back()) {
        const float resting = RestingStatus(last->emojiIconIndex);
        SetStatus(last->talkerIndex, resting);
        eng::Log::Info("{}", last->emojiIconIndex <= 0 ? "一直闭嘴" : "说话后闭嘴");
    }
    chooseContent->SetActive(false);
    // Both ways out are hidden while the answer is typed, so the player cannot leave or step on
    // before it ends.
    btn_close->GetNode()->SetActive(false);
    btn_next->GetNode()->SetActive(false);
    // The character's slot is set up for this plot's character, whatever an earlier plot left.
    constexpr int characterSlot = 1;
    ShowTalker(characterSlot, NpcId());
    const auto reply = SpokenLineGrammar::PlotAnswer(curPlot.config->endContent.value_or(""), answer, curPlot.config->id.value_or(""));
    if (!reply) {
        talkContentList[characterSlot]->SetText("");
        btn_close->GetNode()->SetActive(true);
        return;
    }
    // The answer's emoji is passed with both signs: 3 goes in as 3 and -3. The close button comes
    // back only through the callback at the end of typing.
    const float emoji = static_cast<float>(reply->emoji);
    StartTyping(characterSlot, reply->text, emoji, -emoji, [this] { btn_close->GetNode()->SetActive(true); });
}

void PlotPanel::OnCloseIng() {
    SpokenLinePanel::OnCloseIng();
    ClearDialogs();
    btn_next->GetNode()->SetActive(true);
    chooseContent->SetActive(false);
    btn_close->GetNode()->SetActive(closeShownAtStart_);
    // The actions may open the next plot in this player's kind; this plot is done with first.
    const PlotData plot = std::exchange(curPlot, {});
    // The choice is taken and reset before FinishPlot runs, like the plot above it. A callback
    // that opens another plot can then write both members without the two plots mixing.
    if (plot.HasPlot()) FinishPlot(plot, std::exchange(isConfirm, 0));
}

void PlotPanel::FinishPlot(const PlotData& plot, int choice) {
    const int32_t id = CommonUtil::ToInt32(plot.config->id);
    // The marks are written before the callbacks run, so code they start already sees this plot as
    // played. PlotPlayed comes last, after the callbacks have returned.
    if (CommonUtil::ToBool(plot.config->isOnlyOnce)) {
        if (plot.config->plotType == FirstAppearancePlot) DataManager::PlayerProxy->SetNPCGuideFinish(id);
        else DataManager::WorldProxy->SetOnlyOncePlot(id);
    }
    // An absent unlock and an empty one both start no tutorial step.
    if (plot.config->unlock && !plot.config->unlock->empty())
        DataManager::PlayerProxy->PutNewGuideOngoing(CommonUtil::ToInt32(plot.config->unlock));
    // With choice 0, for a plot without a choice or one closed before it was made, neither action
    // runs, but callBack still does.
    if (choice == 1 && plot.confirm) plot.confirm();
    if (choice == 2 && plot.cancel) plot.cancel();
    if (plot.callBack) plot.callBack();
    DataManager::WorldProxy->PlotPlayed(id);
}

void PlotPanel::BindFields(TemplateBinder& binder) {
    SpokenLinePanel::BindFields(binder);
    btn_next = binder.Required<eng::Button>("btn_next");
    chooseContent = binder.RequiredNode("chooseContent");
    btn_confirm = binder.Required<eng::Button>("btn_confirm");
    btn_cancel = binder.Required<eng::Button>("btn_cancel");
    txt_confirm = binder.Required<eng::Text>("txt_confirm");
    txt_cancel = binder.Required<eng::Text>("txt_cancel");
    // The answer ends with the close button: a player without one could not be left.
    if (!btn_close) binder.Missing(btn_closeName.empty() ? "btn_close" : btn_closeName);
    else closeShownAtStart_ = btn_close->GetNode()->ActiveSelf();
}
