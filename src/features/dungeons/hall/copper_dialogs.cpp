/*
 * Draws the copper dungeon's buy and sweep dialogs, plus the pair of VIP boxes that a buy dialog
 * embeds. The dialogs read counts, stars and prices from FuBenPanelData at redraw or load, and
 * send their requests through FuBenPanelCtrl without changing that data themselves. VipBuyBoxes
 * needs Build before Show, because Build places the digit bars and records the position that Show
 * shifts from. LayerSweepView holds the list position and the shared widgets, while
 * CopperSaoDangView supplies the drawing and the OK action.
 */
#include "features/dungeons/hall/copper_dialogs.h"

#include "base/format.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_data.h"
#include "player/vip/vip_data.h"

namespace corvanth {
namespace {

constexpr std::string_view kVipDigits = "res/xui/common/num_112_";
constexpr float kDigitSpace = -4;

// A box and the names of its parts.
struct BoxParts {
  std::string_view digits;
  std::string_view word;
  std::string_view title;
};

// Any name other than "layout_now_vip" is taken as the next level's box, so a misspelt name draws
// there without an error.
BoxParts PartsOf(std::string_view box, const VipBuyBoxes::WordNames& words) {
  if (box == "layout_now_vip") return {"ph_now_num", words.now, "img_now_title"};
  return {"ph_next_num", words.next, "img_next_title"};
}

bool HasVipName(int level) {
  return Language::Instance().Find("Vip", Format("VipNameList.%d", level)).has_value();
}

}  // namespace

// ---- VIP boxes --------------------------------------------------------------------------------

void VipBuyBoxes::Build(const LayoutNodes& nodes) {
  now_ = nodes.Place<NumberBar>("ph_now_num", kVipDigits);
  next_ = nodes.Place<NumberBar>("ph_next_num", kVipDigits);
  now_->SetSpace(kDigitSpace);
  next_->SetSpace(kDigitSpace);
  // Read once, before Show can move the box; a second reading after a shift would make the shifted
  // place the new origin.
  now_x_ = nodes.GetNode("layout_now_vip").Position().x;
}

// Title picture and digits exclude each other: a named level hides both the digits and the word
// beside them, an unnamed one hides the title.
void VipBuyBoxes::ShowLevel(const LayoutNodes& nodes, std::string_view box, int level) const {
  const BoxParts parts = PartsOf(box, words_);
  const bool named = HasVipName(level);
  nodes.Show(parts.title, named);
  nodes.Show(parts.digits, !named);
  nodes.Show(parts.word, !named);
  if (named) nodes.Image(parts.title).SetPicture(ResPath::GetTitle(Format("vip_icon_%d", level)));
  NumberBar* bar = box == "layout_now_vip" ? now_.Get() : next_.Get();
  if (bar != nullptr) bar->SetNumber(level);
}

// For VIP 2 and next level 4, both boxes and the arrow show and the role's box keeps its layout x.
// For VIP 4 and next level 4, that box stands alone at its layout x plus 127.
void VipBuyBoxes::Show(const LayoutNodes& nodes, int vip_level, int next_level) const {
  const bool has_next = vip_level < next_level;
  ShowLevel(nodes, "layout_now_vip", vip_level);
  // Without a next level this box is hidden below, but it still gets a valid level to draw.
  ShowLevel(nodes, "layout_next_vip", has_next ? next_level : vip_level);
  Node& now = nodes.GetNode("layout_now_vip");
  now.SetPosition({has_next ? now_x_ : now_x_ + kAloneShift, now.Position().y});
  nodes.Show("layout_next_vip", has_next);
  nodes.Show("img_arrow", has_next);
}

// ---- Buy --------------------------------------------------------------------------------------

CopperBuyView::CopperBuyView(FuBenPanelData& data)
    : XuiBaseView({.title = Lang("FuBenPanel", "CopperBuyTitle"),
                   .config_tab = {{"fubenpanel_cfg", "layout_copper_buy"}},
                   .texture_path_list = {"res/xui/vip.png"}}),
      data_(data) {}

void CopperBuyView::LoadCallBack(int, int loaded_times) {
  // The buttons and boxes are set up on the first load alone; repeating this would place the digit
  // bars twice.
  if (loaded_times > 1) return;
  Rich("rich_buy_desc")
      .Set(Lang("FuBenPanel", "CopperBuyNum", data_.GetTongBiBenOtherCfg().buy_times_need_gold));
  boxes_.Build(*this);
  OnClick("btn_cancel", [this] { Close(); });
  OnClick("btn_buy_count", [this] { OnBuy(); });
}

void CopperBuyView::OnFlush(const FlushRequests&, int) {
  const int vip = VipData::GetRoleVipLevel();
  // A result no higher than the role's own level means that no further level is shown.
  const int next = data_.GetVipNextBuyCount(vip);
  Rich("rich_buy_des_1")
      .Set(Lang("FuBenPanel", "CopperBuyTips", data_.CopperBuysLeft(), data_.CopperBuysAt(vip)));
  // With no higher level to point to, the second line falls back to the role's own allowance.
  const int shown_level = vip < next ? next : vip;
  Rich("rich_buy_des_2").Set(Lang("FuBenPanel", "CopperBuyTips2", data_.CopperBuysAt(shown_level)));
  boxes_.Show(*this, vip, next);
}

// The server keeps the gold and the limits. The dialog stays while another buy is left, and the
// next record redraws it.
void CopperBuyView::OnBuy() {
  // Read before the request goes out, so the count still includes the purchase being made: with 2
  // left the dialog stays for another, with 1 it closes. It also closes while no copper record has
  // been received.
  const int buys_left = data_.CopperBuysLeft();
  FuBenPanelCtrl::SendTongBiFbOperate(COIN_FB_OPERA_TYPE_BUY_FB_TIMES);
  if (!data_.copper_info.Received() || buys_left <= 1) Close();
}

// ---- Sweep ------------------------------------------------------------------------------------

void LayerSweepView::OpenAt(int position) {
  // Stored before the window opens, because the redraw looks up the stars by this position.
  saodang_index_ = position;
  Open();
  Flush();
}

void LayerSweepView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cell_ = Place<BaseCell>("ph_cell");
  OnClick("btn_ok", [this] { OnOk(); });
  OnClick("btn_cancel", [this] { Close(); });
  // UntilRelease holds the subscription, which ties the callback and its captured pointer to the
  // loaded window.
  UntilRelease() += ItemData::Instance().NotifyDataChangeCallBack([this] { Flush(); });
}

CopperSaoDangView::CopperSaoDangView(FuBenPanelData& data)
    : LayerSweepView({.title = Lang("FuBenPanel", "CopperSaoDangTitle"),
                      .config_tab = {{"fubenpanel_cfg", "layout_copper_saodang"}},
                      .texture_path_list = {"res/xui/vip.png"},
                      .is_modal = false}),
      data_(data) {}

void CopperSaoDangView::OnFlush(const FlushRequests&, int) {
  const std::optional<int> stars = data_.SetStarDisplay(Position());
  // No star record counts as 0 stars, and then the line is left empty. The star count is passed
  // twice because the text takes two values.
  const int s = stars.value_or(0);
  Rich("rich_saodang_des").Set(s > 0 ? Lang("FuBenPanel", "CopperSaoDangTips", s, s) : "");
  const CopperFbTable::Other& other = data_.GetTongBiBenOtherCfg();
  Cell().SetData({.item_id = other.sweep_item_id});
  const int64_t held = ItemData::Instance().GetItemNumInBagById(other.sweep_item_id);
  Label& count = Text("lbl_item_num");
  count.Set(Format("%d/%d", held, other.sweep_consum_item_num));
  // Holding exactly the cost is enough for white; one item fewer turns the count dark red.
  count.SetColor(held >= other.sweep_consum_item_num ? COLOR3B::WHITE : COLOR3B::DARK_RED);
}

// With no layer there is nothing to sweep. Items and stars are the server's to check.
void CopperSaoDangView::OnOk() {
  FuBenPanelCtrl& hall = FuBenPanelCtrl::Instance();
  // The buy offer comes before the position check, so it can open even with no layer chosen. If no
  // buys are left either, the sweep request is still sent and the server answers it.
  if (!hall.CheckCopperCount() && data_.CopperBuysLeft() > 0) return hall.OpenCopperBuy();
  if (Position() < 1) return;
  // List positions start at 1 and the server's layers at 0: position 3 asks for layer 2.
  FuBenPanelCtrl::SendTongBiFbOperate(COIN_FB_OPERA_TYPE_SWEEP_FB, Position() - 1);
}

}  // namespace corvanth
