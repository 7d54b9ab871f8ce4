/*
 * Draws the four red-packet windows and passes the player's choices to RedenvelopesCtrl. Making a
 * packet runs through two of them: the first stores the kind in the shared data and opens the
 * second, which takes gold and shares and sends the request after a confirmation. The result
 * window reads the last grab from the same data. The world-boss window instead keeps its own copy
 * of a record and closes itself when its count-down ends.
 */
#include "features/social/redenvelopes/redenvelopes_views.h"

#include <string>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "features/social/redenvelopes/redenvelopes_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/english_sizes.h"
#include "player/items/item_catalogue.h"
#include "protocol/common_struct.h"
#include "ui/controls/alert.h"
#include "ui/controls/num_keypad.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "RedEnvelopes";
constexpr int kNameFontSize = 20;
// A result without a kind names the third.
constexpr int kUnnamedKind = 3;
// Seconds that the world-boss window's count-down runs past the packet's time-out.
constexpr int kGraceSeconds = 10;

// Settings common to the four windows; only the name and the layout differ.
ViewSettings Packet(std::string name, std::string_view layout) {
  return {.name = std::move(name),
          .config_tab = {{"redenvelopes_ui_cfg", std::string(layout)}},
          .texture_path_list = {"res/xui/redenvelopes.png"},
          .is_modal = true,
          .is_any_click_close = true};
}

std::string ItemName(int item_id) {
  const ItemConfig* config = ItemCatalogue::GetItemConfig(item_id);
  // An item without a config gives an empty name.
  return config ? config->name : std::string();
}

}  // namespace

// ---- Kind ----

RedenvelopesPatternView::RedenvelopesPatternView(RedenvelopesData& data)
    : XuiBaseView(Packet("RedenvelopesPatternView", "layout_pattern")), data_(data) {}

void RedenvelopesPatternView::LoadCallBack(int, int loaded_times) {
  // Handlers are attached on the first load only; the later LoadCallBack methods keep the same
  // rule.
  if (loaded_times > 1) return;
  for (const auto& [button, kind] :
       {std::pair{"btn_ordinary", RED_PAPER_TYPE::RED_PAPER_TYPE_COMMON},
        std::pair{"btn_spellluck", RED_PAPER_TYPE::RED_PAPER_TYPE_RAND}}) {
    OnClick(button, [this, kind] {
      // The kind is stored before the next window opens, because that window picks its amount
      // label from it.
      data_.SetRedEnvelopesType(kind);
      RedenvelopesCtrl::Instance().InputViewOpen();
      Close();
    });
  }
}

// ---- Amounts ----

RedenvelopesInputView::RedenvelopesInputView(RedenvelopesData& data)
    : XuiBaseView(Packet("RedenvelopesInputView", "layout_input")), data_(data) {}

void RedenvelopesInputView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("btn_money", [this] {
    UntilClose() += NumKeypad::Ask({.max = kMostGold, .on_ok = [this](int64_t value) {
                                      // Zero or less leaves the earlier amount in place. As
                                      // showing the window sets 1, the amount stays positive.
                                      if (value <= 0) return;
                                      gold_ = value;
                                      Text("label_glod").Set(Format("%d", gold_));
                                    }});
  });
  OnClick("btn_num", [this] {
    UntilClose() += NumKeypad::Ask({.max = kMostShares, .on_ok = [this](int64_t value) {
                                      if (value <= 0) return;
                                      count_ = static_cast<int>(value);
                                      Text("label_num").Set(Format("%d", count_));
                                    }});
  });
  OnClick("btn_determine", [this] { Confirm(); });
  OnClick("btn_cancel", [this] { Close(); });
}

// Each showing starts again from one gold and one share. The label tells the player how the amount
// is read: as the total for a lucky packet, or per share for an ordinary one.
void RedenvelopesInputView::ShowIndexCallBack(int) {
  gold_ = 1;
  count_ = 1;
  Text("label_glod").Set("1");
  Text("label_num").Set("1");
  const bool lucky = data_.GetRedEnvelopesType() == RED_PAPER_TYPE::RED_PAPER_TYPE_RAND;
  Text("label_typt").Set(Lang("RedEnvelopes", lucky ? "AmountTotal" : "AmountEach"));
}

// For a lucky packet the gold is the total and must give at least one per share: 4 gold for 5
// shares is refused, 5 is accepted. For an ordinary packet it is the amount per share, so 20 gold
// and 5 shares ask about and send 100.
void RedenvelopesInputView::Confirm() {
  const int kind = data_.GetRedEnvelopesType();
  const int count = count_;
  int64_t gold = gold_;
  std::string question;
  if (kind == RED_PAPER_TYPE::RED_PAPER_TYPE_RAND) {
    if (gold < count) return SysMsgCtrl::ErrorRemind(Lang(kModule, "IsLessThan"));
    question = Lang(kModule, "IsPaiFaPinShouQi", count, gold);
  } else {
    gold *= count;
    question = Lang(kModule, "IsPaiFaPutong", count, gold);
  }
  // The values are captured by copy, so the request carries exactly what the question showed, even
  // if the fields change meanwhile.
  ask_ = Alert::Ask({.text = question, .on_ok = [this, kind, gold, count] {
                       RedenvelopesCtrl::SendRedPaperCreateReq(kind, gold, count);
                       Close();
                     }});
}

// ---- Result ----

RedenvelopesTipsView::RedenvelopesTipsView(RedenvelopesData& data)
    : XuiBaseView(Packet("RedenvelopesTipsView", "layout_tips")), data_(data) {}

void RedenvelopesTipsView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("btn_determine", [this] { Close(); });
}

void RedenvelopesTipsView::OnFlush(const FlushRequests&, int) {
  const SCRedPaperFetchResult& result = data_.GetRedPaperFetchResult();
  // A notify_reason of 0 means the grab succeeded. Any other value shows just the one message, and
  // the rest of the result is not read.
  const bool won = result.notify_reason == 0;
  Show("label_content", !won);
  for (const std::string_view name : {"label_top", "rich_content", "label_gold"}) Show(name, won);
  if (!won) return Text("label_content").Set(Lang(kModule, "HandSlow"));
  const std::vector<std::string> kinds = LangList(kModule, "HongbaoType");
  // If At returns null, the kind's name is left empty.
  const std::string* kind = At(kinds, result.type.value_or(kUnnamedKind));
  // The name is escaped before the colour tag is put around it, so characters in a player's name
  // are not read as markup while the tag itself still is.
  const std::string name =
      HtmlTool::GetHtml(EscapeMarkup(result.creater_name), COLOR3B::YELLOW, kNameFontSize);
  Rich("rich_content").Set(Lang(kModule, "Grab", name, kind ? *kind : std::string()));
  // Only the global kind is named as bound gold. A result without a type compares unequal and
  // takes the plain gold name.
  const bool bound = result.type == RED_PAPER_TYPE::RED_PAPER_TYPE_GLOBAL;
  // The plain rule runs the amount straight into the gold's name; in English words that reads as
  // one word ("36Gold"), so a space stands between them.
  const int gold_item =
      bound ? COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL : COMMON_CONSTS::VIRTUAL_ITEM_GOLD;
  Text("label_gold").Set(AmountWithUnit(result.fetch_gold, ItemName(gold_item)));
}

// ---- World boss ----

RedenvelopesBossView::RedenvelopesBossView()
    : XuiBaseView(Packet("RedenvelopesBossView", "layout_boss")) {}

void RedenvelopesBossView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  shares_ = Place<NumberBar>("ph_rich_num", ResPath::GetCommon("num_122_"));
  gold_ = Place<NumberBar>("ph_gold_num", ResPath::GetCommon("num_121_"));
  for (NumberBar* bar : {&*shares_, &*gold_}) bar->SetGravity(NumberBarGravity::Center);
  OnClick("btn_kaiqiang", [this] {
    // The window stays open after the request; the controller closes it when the result arrives.
    if (record_) RedenvelopesCtrl::Instance().SendCSWorldBossRedPaperFetchReq(record_->id);
  });
}

// A packet without a time-out never writes this label, so a number left from an earlier packet
// would otherwise stay visible.
void RedenvelopesBossView::ShowIndexCallBack(int) { Text("lbl_time_num").Set(""); }

// The old count-down is stopped first, as its end would close the window on the new packet. The
// record is copied because a caller may pass a temporary.
void RedenvelopesBossView::SetRedData(const SCRedPaperDetailInfo& record) {
  count_down_.Reset();
  record_ = record;
  Flush();
}

void RedenvelopesBossView::OnFlush(const FlushRequests&, int) {
  // A flush that comes before SetRedData has nothing to draw.
  if (!record_) return;
  shares_->SetNumber(record_->can_fetch_times);
  gold_->SetNumber(record_->total_gold_num);
  // A packet that names no time-out has no count-down: the window stays until it is closed.
  if (record_->timeount_timestamp == 0) return;
  Text("lbl_time_num").Set(Format("%d", kGraceSeconds));
  // The end is a fixed server time, so a repeated flush does not lengthen the wait. With a
  // time-out of 1000 and a server time of 1000 the total is 10 seconds, and after 2.5 of them the
  // label reads 7.
  const double ends = static_cast<double>(record_->timeount_timestamp + kGraceSeconds);
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey, {.total_time = ends - TimeCtrl::GetServerTime(),
                      .on_update =
                          [this](double elapsed, double total) {
                            Text("lbl_time_num").Set(Format("%d", FloorToInt(total - elapsed)));
                          },
                      .on_complete = [this] { CloseHandler(); }});
}

// Reached both from the end of the count-down and from the controller when a result comes. The
// count-down is dropped before closing, so it cannot fire later on a window that was opened again.
void RedenvelopesBossView::CloseHandler() {
  count_down_.Reset();
  Close();
}

// With the record gone, a window loaded again stays undrawn until SetRedData supplies a new one.
void RedenvelopesBossView::ReleaseCallBack() {
  count_down_.Reset();
  record_.reset();
}

}  // namespace corvanth
