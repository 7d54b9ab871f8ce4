/*
 * Ties the rune system together: it builds the rune windows around one shared data_, receives the
 * server's rune messages and sends the player's requests. A message is typically written to data_,
 * after which the affected tabs and open pop-ups are flushed and the reminder dots recounted.
 * Pages outside the main window learn of bag and essence changes through the FUWEN_FENJIE_CHANGED
 * event. Other systems reach rune lookups through hooks registered at construction, whose tokens
 * are gathered in scope_.
 */
#include "features/growth/runes/fu_wen_ctrl.h"

#include <algorithm>

#include "base/maths.h"
#include "features/dungeons/tower/welkin_seams.h"
#include "features/growth/runes/fu_wen_popups.h"
#include "features/growth/runes/fu_wen_result_view.h"
#include "features/growth/runes/fu_wen_text.h"
#include "features/growth/runes/fu_wen_view.h"
#include "features/guidance/item_prompts/item_prompts.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
#include "ui/controls/alert.h"
#include "ui/notices/system_hint.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

using enum RUNE_SYSTEM_INFO_TYPE;

constexpr int kHudIconOrder = 12;
// Box kinds handed to the result window, so that it knows which sort of box was opened.
constexpr int kRuneBox = 1;
constexpr int kEssenceBox = 3;

}  // namespace

// The windows are built first because the message handlers and RegisterWindows dereference them
// without a null check.
FuWenCtrl::FuWenCtrl() {
  view_ = std::make_unique<FuWenView>(data_);
  fuwen_zonglan_ = std::make_unique<FuWenZongLanView>(data_);
  fuwen_zonglan_attr_ = std::make_unique<FuWenZongLanAttr>();
  fuwen_result_ = std::make_unique<FuWenResultView>(data_);
  fuwen_bag_ = std::make_unique<FuWenBagView>(data_);
  fuwen_equip_bag_ = std::make_unique<FuWenEquipBagView>(data_);

  RegisterProtocol(&FuWenCtrl::OnRuneSystemRuneGridInfo);
  RegisterProtocol(&FuWenCtrl::OnRuneSystemOtherInfo);
  RegisterProtocol(&FuWenCtrl::OnRuneSystemBagInfo);
  RegisterProtocol(&FuWenCtrl::OnRuneSystemRuneGridAwakenInfo);
  RegisterProtocol<CSRuneSystemReq>();
  RegisterProtocol<CSRuneSystemOneKeyDisposeReq>();
  // The three reminders share one check function; each closure keeps its own id, which
  // CheckFuWenRemind uses to choose the count.
  for (const std::string_view id :
       {RemindId::fuwen_xunbao, RemindId::fuwen_xiangqian, RemindId::fuwen_awaken}) {
    scope_ += Remind::Instance().RegisterOneRemind(id, [this, id] { return CheckFuWenRemind(id); });
  }
  RegisterSeams();
  RegisterWindows();
}

FuWenCtrl::~FuWenCtrl() = default;

// Lets item and tower code ask about runes without including the rune tables. The answers are
// copied into small structs, and an unknown item or attribute row comes back as nullopt, so
// callers never hold a pointer into data_.
void FuWenCtrl::RegisterSeams() {
  scope_ += ItemData::Instance().is_rune.Add(
      [this](int item_id) { return data_.GetIsFuWenItem(item_id) != nullptr; });
  WelkinSeams& tower = RuneLookups();
  scope_ += tower.rune_item.Provide([this](int item_id) -> std::optional<RuneItemInfo> {
    const RuneRealIdRow* row = data_.GetIsFuWenItem(item_id);
    if (!row) return std::nullopt;
    return RuneItemInfo{.type = row->type, .quality = row->quality};
  });
  scope_ += tower.rune_attr.Provide(
      [this](int type, int level, int quality) -> std::optional<RuneAttrInfo> {
        const RuneAttrRow* row = data_.GetRuneAttrCfg(type, level, quality);
        if (!row) return std::nullopt;
        return RuneAttrInfo{.attr_type_0 = row->attr_type_0,
                            .add_attributes_0 = row->add_attributes_0,
                            .attr_type_1 = row->attr_type_1,
                            .add_attributes_1 = row->add_attributes_1};
      });
}

// Gives the windows their ways in: the feature route, the HUD icon and the tour. Windows that need
// data or arguments to appear get an opener of their own.
void FuWenCtrl::RegisterWindows() {
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::FuWen, [this](std::optional<int> tab, const RouteParams&) { Open(tab); });
  scope_ += Hud::AddIcon({.name = "btn_fuwen",
                          .order = kHudIconOrder,
                          .route = GuideModuleName::FuWen,
                          .remind_group = RemindGroupId::FuWen});
  scope_ += Tour::Add(*view_);
  scope_ += Tour::Add(*fuwen_zonglan_, [this] { OpenFuWenZongLan(); });
  // The attribute pop-up needs a rune to describe, so the tour takes the first rune of the first
  // group. With an empty list, or a rune that yields no record, this step does nothing.
  scope_ += Tour::Add(*fuwen_zonglan_attr_, [this] {
    const std::vector<std::vector<RuneFetchCfgRow>> groups = data_.GetRuneFetchList();
    if (groups.empty() || groups.front().empty()) return;
    if (const std::optional<FuWenAttrRecord> record =
            FuWenAttrRecord::Of(data_, groups.front().front().rune_id)) {
      SetFuWenAttrData(*record);
    }
  });
  scope_ += Tour::Add(*fuwen_result_, [this] {
    fuwen_result_->Open();
    fuwen_result_->Flush();
  });
  scope_ += Tour::Add(*fuwen_bag_, [this] { OpenFuWenBagView(); });
  scope_ += Tour::Add(*fuwen_equip_bag_, [this] { SetEquipBagIndex(0, -1, 0); });
}

void FuWenCtrl::Open(std::optional<int> tab) { view_->Open(tab); }

void FuWenCtrl::SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE req_type, int param1, int param2, int param3,
                                  int param4) {
  Send(CSRuneSystemReq{.req_type = req_type,
                       .param1 = param1,
                       .param2 = param2,
                       .param3 = param3,
                       .param4 = param4});
}

void FuWenCtrl::SendFuwenDispose(int is_need_dispose, std::vector<int> index_list) {
  Send(CSRuneSystemOneKeyDisposeReq{.is_need_dispose = is_need_dispose,
                                    .index_list = std::move(index_list)});
}

// Cuts the indexes into runs of at most MAX_FUWEN_DISPOSE_NUM, keeping their order, and marks each
// run 1 if another follows or 0 if it is the last. One index over the limit gives a full run
// marked 1 and a single index marked 0. An empty list gives no runs, so nothing would be sent.
std::vector<std::pair<int, std::vector<int>>> FuWenCtrl::DisposeBatches(
    const std::vector<int>& indexes) {
  std::vector<std::pair<int, std::vector<int>>> batches;
  std::vector<int> batch;
  for (size_t position = 0; position < indexes.size(); ++position) {
    batch.push_back(indexes[position]);
    const bool last = position + 1 == indexes.size();
    // When the last index also fills the run, both conditions hold at once and it is marked 0, so
    // an exact multiple of the limit leaves no empty run at the end.
    if (last || std::ssize(batch) == GameEnum::MAX_FUWEN_DISPOSE_NUM) {
      batches.emplace_back(last ? 0 : 1, std::move(batch));
      // A moved-from vector is valid but its contents are unspecified; clearing it makes sure the
      // next run starts empty.
      batch.clear();
    }
  }
  return batches;
}

// The runs must go out in order, since the flag 0 on the last one closes the series.
void FuWenCtrl::SendFuwenDisposeAll(const std::vector<int>& indexes) {
  for (auto& [more, batch] : DisposeBatches(indexes)) SendFuwenDispose(more, std::move(batch));
}

// Sends the chosen runes at once, or after a question when any of them has two attributes. The
// returned token belongs to that question and is empty when none was asked. on_sent runs only
// after a send, with the runes actually sent, so it never fires on an empty choice.
Token FuWenCtrl::DecomposeChosen(
    const std::vector<FuWenBagEntry>& chosen,
    std::function<void(const std::vector<FuWenBagEntry>&)> on_sent) const {
  if (chosen.empty()) {
    SystemHint::FloatingError(Lang(fuwen_text::kModule, "FenJieTips"));
    return {};
  }
  // Captures only a copy of on_sent, so the same closure serves both the direct path and an OK
  // that comes after this call has returned.
  const auto send = [on_sent](const std::vector<FuWenBagEntry>& entries) {
    std::vector<int> indexes;
    indexes.reserve(entries.size());
    for (const FuWenBagEntry& entry : entries) indexes.push_back(entry.index);
    SendFuwenDisposeAll(indexes);
    // Called after the requests are out but without waiting for the server's answer. The card page
    // uses it to play its bursts and then drop the selection.
    if (on_sent) on_sent(entries);
  };
  const bool two =
      std::any_of(chosen.begin(), chosen.end(), [](const auto& entry) { return entry.has_two; });
  if (!two) {
    send(chosen);
    return {};
  }
  // The OK sends what was chosen at the tap, less the runes whose bag index no longer holds the
  // same rune: a bag message that comes while the question is open can put another rune at that
  // index, and sending it as chosen would break up a rune the player never picked.
  return Alert::Ask(
      {.text = Lang(fuwen_text::kModule, "FuWenFenJieTip"), .on_ok = [this, chosen, send] {
         // If three runes were chosen and one index has since changed hands, the other two are
         // sent. If none still matches, nothing is sent and on_sent is not called.
         std::vector<FuWenBagEntry> still;
         for (const FuWenBagEntry& entry : chosen) {
           if (data_.StillInFenJie(entry)) still.push_back(entry);
         }
         if (!still.empty()) send(still);
       }});
}

// ---- Messages ----

void FuWenCtrl::OnRuneSystemRuneGridInfo(const SCRuneSystemRuneGridInfo& msg) {
  data_.SetRuneGridInfo(msg);
  view_->Flush({FuWenView::XQ, FuWenView::HC, FuWenView::AW});
  Remind::Instance().DoRemind(RemindId::fuwen_xiangqian);
}

void FuWenCtrl::OnRuneSystemOtherInfo(const SCRuneSystemOtherInfo& msg) {
  // A true result asks for the compose list under its own key, which is what redraws the recipe
  // locks; the plain flush below refreshes only the chosen recipe's panel.
  if (data_.SetRuneOtherInfo(msg)) FlushHeChengView();
  view_->Flush({FuWenView::XB, FuWenView::DH, FuWenView::FJ, FuWenView::HC});
  GlobalEventSystem::Fire(FuWenEvents::FUWEN_FENJIE_CHANGED);
  // An open result shows the new fragments and crystals at once, not a frame later.
  if (fuwen_result_->IsOpen()) {
    fuwen_result_->Flush();
    fuwen_result_->FlushIndex(kEveryTab);
  }
  Remind::Instance().DoRemind(RemindId::fuwen_xiangqian);
  Remind::Instance().DoRemind(RemindId::fuwen_xunbao);
}

// Five kinds of news share this message, and info_type decides which fields matter. Each case
// stores what it needs before any window is redrawn, and the inlay reminder is recounted after the
// switch for every kind.
void FuWenCtrl::OnRuneSystemBagInfo(const SCRuneSystemBagInfo& msg) {
  switch (msg.info_type) {
    case RUNE_SYSTEM_INFO_TYPE_RUNE_XUNBAO_INFO:
      // A hunt result brings up its window if it is closed and flushes it in either case, so a
      // second hunt refreshes the window already showing.
      data_.SetRuneXunBaoInfo(msg.bag_list);
      if (!fuwen_result_->IsOpen()) fuwen_result_->Open();
      fuwen_result_->Flush();
      break;
    case RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO:
      // The bag list and the decompose list are both built from this one message. Both must be
      // stored before the flushes and the event below, whose listeners read them back from data_.
      data_.SetRuneBagInfo(msg);
      data_.SetFenJieListInfo(msg);
      view_->Flush(FuWenView::FJ, FuWenView::kFenJieKey);
      // The plain rule redraws only the decompose tab here, but the inlay tab's slot dots and its
      // replace and inlay dots read the bag too: left alone they would disagree with the tab's
      // own dot, counted again below, until the slots next changed. That tab's redraw selects
      // nothing again, so it asks for no bag and cannot answer this message with another.
      view_->Flush(FuWenView::XQ);
      GlobalEventSystem::Fire(FuWenEvents::FUWEN_FENJIE_CHANGED);
      if (fuwen_equip_bag_->IsOpen()) fuwen_equip_bag_->Flush();
      // Left as it was, the bag pop-up would stay empty: the hunt tab's bag button asks for the
      // bag and opens the pop-up before the bag arrives, so an open pop-up is redrawn too.
      if (fuwen_bag_->IsOpen()) fuwen_bag_->Flush();
      break;
    case RUNE_SYSTEM_INFO_TYPE_OPEN_BOX_INFO:
      data_.SetRuneXunBaoInfo(msg.bag_list);
      SetFuWenBaoXiang(kRuneBox, msg.hunjing_num, msg.item_id);
      break;
    case RUNE_SYSTEM_INFO_TYPE_CONVERT_INFO:
      ShowConverted(msg);
      break;
    case RUNE_SYSTEM_INFO_TYPE_OPEN_JINGHUA_BOX_INFO:
      data_.SetRuneXunBaoInfo(msg.bag_list);
      // An essence box may give crystals, runes or both. Crystals get a floating line only when
      // above zero, and the result window is used only when runes came, so a box with crystals
      // alone shows just the line.
      if (msg.hunjing_num > 0)
        SystemHint::FloatingLabel(Lang("FuWen", "GetHunJing", msg.hunjing_num));
      if (!msg.bag_list.empty()) SetFuWenBaoXiang(kEssenceBox, msg.hunjing_num, msg.item_id);
      break;
  }
  Remind::Instance().DoRemind(RemindId::fuwen_xiangqian);
}

// An empty list, or a rune the table does not know, shows no tip.
void FuWenCtrl::ShowConverted(const SCRuneSystemBagInfo& msg) {
  if (msg.bag_list.empty()) return;
  const RuneBagRecord& rune = msg.bag_list.front();
  const RuneRealIdRow* row = data_.GetFuWenIdByType(rune.type, rune.quality);
  if (!row) return;
  if (ItemPrompts* prompts = ItemPrompts::TryInstance()) {
    prompts->OpenGetItemIipView(row->rune_id, std::nullopt, 1, 0);
  }
}

void FuWenCtrl::OnRuneSystemRuneGridAwakenInfo(const SCRuneSystemRuneGridAwakenInfo& msg) {
  // The server counts draws from 1 and the wheel from 0, so 1 becomes position 0. Widening to 64
  // bits first keeps the subtraction from overflowing at the lowest value, and the clamp brings it
  // back into int. It goes to every tab, so that a spin still running behind another tab gets its
  // landing place.
  view_->Flush(kEveryTab, FuWenView::kAwakenKey, ClampToInt(int64_t{msg.awaken_seq} - 1));
  view_->Flush(FuWenView::AW);
  data_.SetRuneGridAwakenInfo(msg);
  SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE::RUNE_SYSTEM_REQ_TYPE_AWAKEN_CALC_REQ);
}

// ---- What the tabs ask ----

void FuWenCtrl::OpenFuWenZongLan() { fuwen_zonglan_->Open(); }

void FuWenCtrl::OpenFuWenBagView() { fuwen_bag_->Open(); }

void FuWenCtrl::SetFuWenAttrData(const FuWenAttrRecord& record) {
  fuwen_zonglan_attr_->SetFuWenAttrData(record);
}

// Opens the way to equipping a rune in a slot: the pop-up takes the slot and type, while the
// quality and type go to the reminder state in data_. Note that the argument order differs between
// the two calls.
void FuWenCtrl::SetEquipBagIndex(int slot, int type, int quality) {
  fuwen_equip_bag_->SetEquipBagIndex(slot, type);
  data_.SetFuWenRemindFlag(quality, type);
}

void FuWenCtrl::FlushHeChengView() { view_->Flush(FuWenView::HC, FuWenView::kHeChengKey); }

// The box details are handed over first, so that whichever way the window is drawn, by a flush
// when open or by opening it, it already has them.
void FuWenCtrl::SetFuWenBaoXiang(int kind, int64_t hunjing_num, int item_id) {
  fuwen_result_->SetFuWenOpenBX(kind, hunjing_num, item_id);
  if (fuwen_result_->IsOpen()) {
    fuwen_result_->Flush();
  } else {
    fuwen_result_->Open();
  }
}

// Returns the count behind a reminder dot. The hunt check also takes the server's time, since it
// depends on more than stored data. An id not listed here gives 0, which means no dot.
int FuWenCtrl::CheckFuWenRemind(std::string_view id) {
  if (id == RemindId::fuwen_xunbao) return data_.GetFuWenXunBaoRemind(TimeCtrl::GetServerTime());
  if (id == RemindId::fuwen_xiangqian) return data_.GetFuWenXiangQianRemind();
  if (id == RemindId::fuwen_awaken) return data_.GetFuWenAwakenRemind();
  return 0;
}

REGISTER_CONTROLLER(FuWenCtrl);

}  // namespace corvanth
