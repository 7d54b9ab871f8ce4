/*
 * Shows the runes a hunt can yield and starts single or tenfold hunts. A flush refreshes the grid,
 * the costs and the free hunt's count-down, while bag changes refresh the costs alone. A tap
 * either sends the hunt request at once or, when hunt items fall short, first asks through a gold
 * dialog that sends it on confirmation. The count-down lives in a global manager under one key, so
 * the page has to remove it on release.
 */
#include "features/growth/runes/fu_wen_hunt_page.h"

#include <algorithm>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/tips/tips_api.h"
#include "features/growth/runes/fu_wen_ctrl.h"
#include "features/growth/runes/fu_wen_text.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "player/shop/shop_data.h"
#include "ui/controls/alert.h"
#include "ui/controls/number_bar.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

using fuwen_text::kModule;
using enum RUNE_SYSTEM_REQ_TYPE;

// Adding and removing must use the same key, or an old count-down would keep running beside the
// new one.
constexpr std::string_view kCountDownKey = "fuwen_xunbao";
constexpr float kCountDownFont = 22;

std::string CostLine(int64_t held, int cost) { return Format("(%d/%d          )", held, cost); }

std::string ItemName(int item_id) {
  const ItemConfig* item = ItemCatalogue::GetItemConfig(item_id);
  return item ? item->name : "";
}

// The digit pictures of a hunt's yields.
constexpr std::string_view kYieldDigits = "num_100_";
// Every fourth rune of the grid stands on a plate.
constexpr int kListBgEvery = 4;
// The showcased runes wear the limited badge over their icon, and their names an outline.
constexpr std::string_view kShowcaseBadge = "img_jueban";
constexpr float kShowcaseNameOutline = 1.5F;

// The badge's top right corner is pinned to the icon's top right corner. The position is worked
// out once from the icon's current size, so the icon's picture has to be set first.
void AddShowcaseBadge(Sprite& icon) {
  Sprite& badge = icon.Add<Sprite>(ResPath::GetCommon(kShowcaseBadge));
  badge.SetAnchor({1, 1});
  badge.SetPosition({icon.ContentSize().width, icon.ContentSize().height});
}

}  // namespace

FuWenHuntPage::FuWenHuntPage(FuWenData& data) : data_(data) {}

// The count-down's callbacks capture this page, so it must be gone before the page is. Called from
// a destructor, ReleaseCallBack resolves to this class's own version, and a second run after an
// earlier release finds the dialogs already reset.
FuWenHuntPage::~FuWenHuntPage() { ReleaseCallBack(); }

void FuWenHuntPage::LoadCallBack() {
  xunbao_scroll_ = Place<GridScroll<UnmarkedRender<RuneFetchCfgRow>>>(
      "ph_xunbao_list", [this](RenderNode& row, const RuneFetchCfgRow& rune) {
        const ItemConfig* item = ItemCatalogue::GetItemConfig(rune.rune_id);
        row.Show("img_list_bg", row.GetIndex() % kListBgEvery == 0);
        row.Image("img_rune").SetPicture(ResPath::GetItem(rune.rune_id));
        row.Text("lbl_rune_name")
            .Set(item ? Format("%sLv.%d", item->name, item->limit_level) : "",
                 ITEM_COLOR[data_.ColorOf(rune.rune_id)]);
      });
  xunbao_scroll_->SetSelectCallBack([](const RuneFetchCfgRow& rune, int) {
    tips::OpenItem({.item_id = rune.rune_id, .num = 1});
  });
  const FuWenOtherRow& other = data_.GetFuWenOtherCfg();
  const std::pair<std::string_view, int64_t> yields[] = {
      {"ph_suipian_low", other.rune_suipian_num_low},
      {"ph_suipian_high", other.rune_suipian_num_high},
      {"ph_xunbao_hunjing", other.xunbao_one_magic_crystal}};
  for (const auto& [place, amount] : yields) {
    Place<NumberBar>(place, ResPath::GetFuWen(kYieldDigits), NumberBarGravity::Center)
        .SetNumber(amount);
  }
  const int showcased[] = {other.rune_show1, other.rune_show2};
  for (int i = 0; i < 2; ++i) {
    const int item_id = showcased[i];
    Sprite& icon = Image(Format("img_show_%d", i + 1));
    icon.SetPicture(ResPath::GetItem(item_id));
    AddShowcaseBadge(icon);
    Label& name = Text(Format("lbl_show_%d", i + 1));
    // The style is copied and only its outline changed, so the layout's other text settings
    // survive.
    TextStyle outlined = name.Style();
    outlined.outline = kShowcaseNameOutline;
    name.SetStyle(outlined);
    name.Set(ItemName(item_id), ITEM_COLOR[data_.ColorOf(item_id)]);
    OnClick(Format("img_show_%d", i + 1),
            [item_id] { tips::OpenItem({.item_id = item_id, .num = 1}); });
  }
  OnClick("btn_open_bag", [] {
    FuWenCtrl::SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE_BAG_ALL_INFO);
    FuWenCtrl::Instance().OpenFuWenBagView();
  });
  OnClick("layout_fuwen_one", [this] { OnClinkXunBaoOne(); });
  OnClick("layout_fuwen_ten", [this] { OnClinkXunBaoTen(); });
  // Hunt items can change without a flush of this page, so the cost lines follow the bag directly.
  // The subscription is held until release because its callback uses the page.
  UntilRelease() += ItemData::Instance().NotifyDataChangeCallBack(
      [this](const ItemChange&) { FuWenXunBaoDesc(); });
  // The single hunt's cost stays hidden until a wait for the free hunt is known;
  // UpDataFuWenXunBaoTime then shows it.
  Show("layout_one_desc", false);
}

void FuWenHuntPage::ReleaseCallBack() {
  CountDownManager::RemoveCountDown(kCountDownKey);
  alert_one_window_.reset();
  alert_ten_window_.reset();
}

void FuWenHuntPage::OnFlush(const FlushRequests&) {
  const FuWenOtherRow& other = data_.GetFuWenOtherCfg();
  const int floor = data_.PassLayer().value_or(0);
  if (xunbao_scroll_) {
    // The list follows the player's floor up to a cap: with rune_open_need_layer at 40, floor 10
    // asks for layer 10 and floor 50 for layer 40. An unknown floor counts as 0.
    xunbao_scroll_->SetDataList(
        data_.GetFuWenCfgByLayer(std::min(other.rune_open_need_layer, floor)));
    xunbao_scroll_->JumpToIndex(1);
  }
  Show("layout_fuwen_hunjing", floor >= other.rune_compose_need_layer);
  FuWenXunBaoDesc();
  UpDataFuWenXunBaoTime();
}

int64_t FuWenHuntPage::HuntItems() const {
  return ItemData::Instance().GetItemNumInBagById(data_.GetFuWenOtherCfg().xunbao_consume_itemid);
}

// Seconds until the free hunt; without the record no free hunt is due.
double FuWenHuntPage::FreeHuntIn() const {
  // Any positive value means "not free yet" to the callers; 1 is no real waiting time, which is
  // why the count-down checks for the record as well.
  const std::optional<SCRuneSystemOtherInfo>& info = data_.GetRuneOtherInfo();
  if (!info) return 1;
  // With a timestamp of 1000, server time 940 gives 60 seconds to wait, and 1060 gives -60, a hunt
  // already due.
  return static_cast<double>(info->next_free_xunbao_timestamp) - TimeCtrl::GetServerTime();
}

void FuWenHuntPage::FuWenXunBaoDesc() {
  const FuWenOtherRow& other = data_.GetFuWenOtherCfg();
  const int64_t held = HuntItems();
  // Holding exactly the cost is enough for white; one item fewer turns the line dark red.
  const auto color = [held](int cost) { return held >= cost ? COLOR3B::WHITE : COLOR3B::DARK_RED; };
  Text("lbl_one_desc")
      .Set(CostLine(held, other.xunbao_one_consume_num), color(other.xunbao_one_consume_num));
  Text("lbl_ten_desc")
      .Set(CostLine(held, other.xunbao_ten_consume_num), color(other.xunbao_ten_consume_num));
}

void FuWenHuntPage::UpDataFuWenXunBaoTime() {
  const double left = FreeHuntIn();
  // The record is tested too, since without it FreeHuntIn returns a positive placeholder that
  // would start a false one-second count-down.
  if (left <= 0 || !data_.GetRuneOtherInfo()) return;
  Show("layout_one_desc", true);
  Show("img_xunbao_flag", true);
  Show("img_fuwen_remind", false);
  Image("img_fuwen_free").SetPicture(ResPath::GetFuWen("word_xunbao_one"));
  // Copied into the count-down below, so it outlives this call. At zero it draws nothing and
  // leaves the text to CompleteFuWenCallBack.
  const auto draw = [this](double remain) {
    if (remain > 0) {
      RichTextUtil::ParseRichText(Rich("rich_fuwen_time"),
                                  Lang(kModule, "FuWenTime", TimeUtil::FormatSecond2Str(remain)),
                                  kCountDownFont, COLOR3B::LIGHT_BROWN);
    }
  };
  // Drawn at once, so the time does not wait for the first update.
  draw(left);
  // Each flush comes through here, so the previous count-down is dropped before a new one starts
  // under the same key.
  CountDownManager::RemoveCountDown(kCountDownKey);
  UntilRelease() += CountDownManager::AddCountDown(
      kCountDownKey, {.total_time = left,
                      .on_update = [draw](double elapsed, double total) { draw(total - elapsed); },
                      .on_complete = [this] { CompleteFuWenCallBack(); }});
}

// Undoes the waiting look set by UpDataFuWenXunBaoTime: the free picture and the reminder replace
// the cost and the flag, and the time text is emptied.
void FuWenHuntPage::CompleteFuWenCallBack() {
  Image("img_fuwen_free").SetPicture(ResPath::GetFuWen("word_xunbao_free"));
  Show("layout_one_desc", false);
  Show("img_xunbao_flag", false);
  Show("img_fuwen_remind", true);
  Rich("rich_fuwen_time").Set("");
}

void FuWenHuntPage::OnClinkXunBaoOne() {
  const FuWenOtherRow& other = data_.GetFuWenOtherCfg();
  const int64_t held = HuntItems();
  // Gold is asked for only when items are short and no free hunt is due. Holding 0 of 1 with 60
  // seconds left opens the dialog; with the wait over, the request goes straight out.
  if (held < other.xunbao_one_consume_num && FreeHuntIn() > 0) {
    const int missing = other.xunbao_one_consume_num;
    return AskGold(alert_one_window_, missing, ShopData::GetItemGold(other.xunbao_consume_itemid),
                   false);
  }
  data_.SetOnceResultBool(true);
  FuWenCtrl::SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE_XUNBAO_ONE, 0);
}

// The free hunt does not count; the missing items are those short of the configured cost. The
// plain rule would price and test 8 - held, a fixed eight: with a ten-hunt cost above eight, a role
// holding eight items or more but fewer than the cost would tap a button that does nothing, and
// any other cost would be priced wrong. Both agree while the cost is eight, as shipped.
void FuWenHuntPage::OnClinkXunBaoTen() {
  const FuWenOtherRow& other = data_.GetFuWenOtherCfg();
  const int64_t held = HuntItems();
  if (held >= other.xunbao_ten_consume_num) {
    return FuWenCtrl::SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE_XUNBAO_TEN, 0);
  }
  // Held is below the cost here, so the difference is at least 1. With a cost of 8 and 3 held, 5
  // are missing and the price is five times that of one item.
  const int missing = other.xunbao_ten_consume_num - static_cast<int>(held);
  AskGold(alert_ten_window_, missing, ShopData::GetItemGold(other.xunbao_consume_itemid) * missing,
          true);
}

// Takes the owning member by reference so that each hunt size keeps its own dialog and tick box
// between taps. Text and confirm handler are set again on every call, as the price and the missing
// count change with the bag.
void FuWenHuntPage::AskGold(std::unique_ptr<Alert>& alert, int missing, int64_t price, bool ten) {
  const std::string text =
      Lang(kModule, "XunBaoTips", ItemName(data_.GetFuWenOtherCfg().xunbao_consume_itemid), price,
           missing);
  if (!alert)
    alert = std::make_unique<Alert>(AlertOptions{.has_check_box = true, .is_checked = false});
  Alert* dialog = alert.get();
  dialog->SetLableString(text);
  // The handler holds the plain dialog pointer, which stays valid as long as the page's member
  // owns the dialog. The tick box is read on confirmation, not on opening.
  dialog->SetOkFunc([this, dialog, ten] {
    data_.SetOnceResultBool(dialog->GetIsNolongerTips() ? false : true);
    // The last argument is 1 for a hunt confirmed here, where the direct requests send 0.
    FuWenCtrl::SendRuneSystemReq(
        ten ? RUNE_SYSTEM_REQ_TYPE_XUNBAO_TEN : RUNE_SYSTEM_REQ_TYPE_XUNBAO_ONE, 1);
  });
  dialog->Open();
}

}  // namespace corvanth
