/*
 * Runs two dialogs that a caller fills with a record: one confirms a sweep, the other sells extra
 * entries beside the role's VIP level. SetData stores the record before it opens or redraws the
 * window, because OnFlush draws from that stored copy. LoadCallBack places the widgets whose
 * handles OnFlush needs, and ReleaseCallBack drops them again. The confirm buttons send nothing
 * themselves; they call the record's ok_func, so the caller decides what a sweep or a purchase
 * means.
 */
#include "features/dungeons/hall/common_dialogs.h"

#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "player/vip/vip_data.h"
#include "ui/controls/number_bar.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr const char* kVipAtlas = "res/xui/vip.png";
constexpr int kCellDepth = 3;
constexpr int kPricePoints = 22;
constexpr int kLinePoints = 20;
constexpr const char* kVipDigits = "res/xui/common/num_112_";

// A level counts as named when the "Vip" texts hold an entry for it, so adding or removing a text
// switches ShowLevel between title picture and digits.
bool HasVipName(int level) {
  return Language::Instance().Find("Vip", Format("VipNameList.%d", level)).has_value();
}

}  // namespace

// ---- Sweep ------------------------------------------------------------------------------------

CommonSaoDangView::CommonSaoDangView()
    : XuiBaseView({.name = "CommonSaoDangView",
                   .config_tab = {{"fuben_common_ui_cfg", "layout_common_saodang"}},
                   .texture_path_list = {kVipAtlas},
                   .is_modal = false}) {}

void CommonSaoDangView::SetData(CommonSaoDangRecord record) {
  record_ = std::move(record);
  Open();
  Flush();
}

void CommonSaoDangView::LoadCallBack(int, int loaded_times) {
  // A later load must not place a second cell or bind the buttons again.
  if (loaded_times > 1) return;
  BaseCell& cell = Place<BaseCell>("ph_cell");
  cell.SetZOrder(kCellDepth);
  cell_ = cell;
  OnClick("btn_ok", [this] {
    // An empty std::function throws when called, so a record without ok_func makes the button do
    // nothing.
    if (record_.ok_func) record_.ok_func();
  });
  OnClick("btn_cancel", [this] { Close(); });
}

void CommonSaoDangView::ShowIndexCallBack(int) { Flush(); }

void CommonSaoDangView::OnFlush(const FlushRequests&, int) {
  if (BaseCell* cell = cell_.Get()) cell->SetData({.item_id = record_.sweep_mark_id, .num = 1});
  // With 3 items in the bag and a cost of 5 the label reads "3/5" in dark red; with 5 it reads
  // "5/5" in white, since an exact match is enough.
  const int64_t held = ItemData::Instance().GetItemNumInBagById(record_.sweep_mark_id);
  Label& count = Text("lbl_item_num");
  count.Set(Format("%d/%d", held, record_.sweep_mark_num));
  count.SetColor(held >= record_.sweep_mark_num ? COLOR3B::WHITE : COLOR3B::DARK_RED);
}

void CommonSaoDangView::ReleaseCallBack() { cell_ = {}; }

// ---- Buy --------------------------------------------------------------------------------------

CommonBuyView::CommonBuyView()
    : XuiBaseView({.name = "CommonBuyView",
                   .config_tab = {{"fuben_common_ui_cfg", "layout_common_buy"}},
                   .texture_path_list = {kVipAtlas},
                   .is_modal = true}) {}

void CommonBuyView::SetData(CommonBuyRecord record) {
  record_ = std::move(record);
  // A closed dialog is drawn through ShowIndexCallBack once it opens; an open one has to be
  // flushed here to show the new record.
  if (!IsOpen()) {
    Open();
  } else {
    Flush();
  }
}

void CommonBuyView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Rich("rich_buy_des_1").SetHAlign(HAlign::kCenter);
  Rich("rich_buy_des_2").SetHAlign(HAlign::kCenter);
  RichText& price = Rich("rich_buy_desc");
  price.SetHAlign(HAlign::kCenter);
  // Written once: the price of the record present when the dialog was built.
  price.Set(HtmlTool::GetHtml(Lang("FuBenPanel", "CopperBuyNum", record_.need_gold),
                              COLOR3B::DEEP_BROWN, kPricePoints));
  now_vip_ = Place<NumberBar>("ph_now_vip_num", kVipDigits);
  next_vip_ = Place<NumberBar>("ph_next_vip_num", kVipDigits);
  // The x from the layout is kept before any redraw moves the block, so that OnFlush can always
  // shift from the same origin.
  now_vip_x_ = GetNode("layout_now_vip").Position().x;
  OnClick("btn_cancel", [this] { Close(); });
  OnClick("btn_buy_count", [this] { OnBuy(); });
}

void CommonBuyView::ShowIndexCallBack(int) { Flush(); }

void CommonBuyView::OnFlush(const FlushRequests&, int) {
  NumberBar* now = now_vip_.Get();
  NumberBar* next = next_vip_.Get();
  // Without both number bars nothing is redrawn, the two description lines included.
  if (now == nullptr || next == nullptr) return;
  Rich("rich_buy_des_1").Set(HtmlTool::GetHtml(record_.buy_des1, COLOR3B::DEEP_BROWN, kLinePoints));
  Rich("rich_buy_des_2").Set(HtmlTool::GetHtml(record_.buy_des2, COLOR3B::DEEP_BROWN, kLinePoints));
  const int vip = VipData::GetRoleVipLevel();
  // At VIP 3 with next_vip 5 both blocks and the arrow show. At VIP 5 with next_vip 5 the role's
  // block stands alone, kAloneShift to the right.
  const bool has_next = vip < record_.next_vip;
  Node& now_block = GetNode("layout_now_vip");
  const Vec2 at = now_block.Position();
  // Computed from the stored x and not from the current one, otherwise each redraw without a next
  // level would push the block further right.
  now_block.SetPosition({has_next ? now_vip_x_ : now_vip_x_ + kAloneShift, at.y});
  Show("layout_next_vip", has_next);
  Show("img_arrow", has_next);
  ShowLevel(vip, *now, "img_vip_1", "img_title_1");
  ShowLevel(has_next ? record_.next_vip : vip, *next, "img_vip_2", "img_title_2");
}

void CommonBuyView::ShowLevel(int level, NumberBar& digits, std::string_view vip_picture,
                              std::string_view title_picture) {
  // The digits are set even when the title picture hides them, so the bar does not keep an older
  // level.
  digits.SetNumber(level);
  const bool named = HasVipName(level);
  digits.SetVisible(!named);
  Show(vip_picture, !named);
  Show(title_picture, named);
  if (named) Image(title_picture).SetPicture(ResPath::GetTitle(Format("vip_icon_%d", level)));
}

void CommonBuyView::OnBuy() {
  if (record_.ok_func) {
    // The count falls before the callback, so a callback that reads Record() already sees the
    // purchase taken off. Starting from 2, the first click leaves 1 and the dialog stays; the
    // second leaves 0 and closes it.
    --record_.can_buy_times;
    record_.ok_func();
  }
  if (record_.can_buy_times <= 0) Close();
}

void CommonBuyView::ReleaseCallBack() {
  now_vip_ = {};
  next_vip_ = {};
}

}  // namespace corvanth
