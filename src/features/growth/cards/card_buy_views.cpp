/*
 * Shows the draw choices for the current card group and the pop-ups with what a draw gained. The
 * buy pop-up notes the kind of draw in the shared data before starting it, and the one-card pop-up
 * reads that note back to repeat the same draw. Both result pop-ups take their gain through
 * SetData, which stores it, opens the window and then refreshes it. Widgets and tap handlers are
 * made on the first load, and the handles are dropped on release.
 */
#include "features/growth/cards/card_buy_views.h"

#include "base/format.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/commerce/recharge/recharge_api.h"
#include "features/growth/cards/dao_jian_shen_yu_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/util/english_sizes.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

using enum CARDZU_REQ_TYPE;
using enum BUY_LINGLI_TYPE;

constexpr std::string_view kModule = "DaoJianShenYu";
constexpr std::string_view kLayouts = "daojianshenyu_ui_cfg";
constexpr std::string_view kTexture = "res/xui/daojianshenyu.png";
constexpr std::string_view kCardTexture = "res/xui/daojianshenyu_card.png";
constexpr int kTitleFont = 22;
constexpr int kPayoutFont = 20;
constexpr double kFlySeconds = 0.5;
constexpr Vec2 kFlyTarget{670, 100};
constexpr float kFlyScale = 0.5F;

constexpr int64_t kWan = 10'000;
constexpr int64_t kYi = 100'000'000;
constexpr int64_t kMillion = 1'000'000;

ViewSettings PopUp(std::string_view root) {
  return {.config_tab = {{std::string(kLayouts), std::string(root)}},
          .texture_path_list = {std::string(kTexture), std::string(kCardTexture)},
          .is_modal = true};
}

// The value is put into the module's language entry named by key; the result is markup for a rich
// text node, not for a plain label.
std::string Lingli(std::string_view key, int64_t value, int font) {
  return HtmlTool::GetHtml(Lang(kModule, key, value), COLOR3B::WHITE, font);
}

// Sends at once without asking the player, so it is called for bound gold only; gold and ten draws
// go through DrawGold and DrawTen. The group is read at the moment of sending.
void Draw(const DaoJianShenYuData& data, BUY_LINGLI_TYPE type) {
  DaoJianShenYuCtrl::SendCardzuOperaReq(CARDZU_REQ_TYPE_CHOU_CARD, data.GetCurGroupId(),
                                        static_cast<int>(type));
}

}  // namespace

// Each unit is cut down, never rounded up, so the text does not promise gold the player lacks:
// 19'999 gives 1 wan, and 250'000'000 becomes m = 250 and then 2 yi. A negative amount takes the
// first branch and is printed as it is.
std::string GoldText(int64_t gold) {
  if (gold < kWan) return Format("%d", gold);
  if (gold < kYi) return InEnglishSizes(Format("%d", gold / kWan), "wan") + Lang("Common", "Wan");
  const int64_t m = gold / kMillion;
  // m counts millions, so this branch starts at 10^12. The integer division keeps tenths and drops
  // the rest: 1'250'000 millions give 12, shown as 1.2.
  if (m >= kMillion) {
    return NumberText(static_cast<double>(m / 100'000) / 10) + Lang("Common", "WanYi");
  }
  return InEnglishSizes(Format("%d", m / 100), "yi") + Lang("Common", "Yi");
}

// The flying picture is a new sprite on the layer above the UI, so the cell keeps its own picture
// and stays in place. An empty cell or a card without a table row starts nothing.
void StartFly(const CardSumItemRender& cell, const DaoJianShenYuData& data) {
  if (!cell.HasData()) return;
  const CardInfoRow* row = data.GetXianJianCardInfoCfg(cell.GetData().card_id);
  if (!row) return;
  Sprite& card =
      RenderUnit::Instance().AboveUi().Add<Sprite>(CardPicture(Format("card_id_%d", row->res_id)));
  card.SetPosition(cell.ConvertToScreen({}));
  // The position is the cell's own origin in screen terms, so the sprite is anchored at its own
  // origin too and starts where the cell lies.
  card.SetAnchor({0, 0});
  using namespace actions;
  // Moving and shrinking run side by side for the same time. RemoveSelf must come after them in
  // the sequence, since nothing else here takes the sprite away.
  card.RunAction(Sequence(
      {Spawn({MoveTo(kFlySeconds, kFlyTarget), ScaleTo(kFlySeconds, kFlyScale)}), RemoveSelf()}));
}

// ---- The buy pop-up ----

DaoJianShenYuCardBuyView::DaoJianShenYuCardBuyView(DaoJianShenYuData& data)
    : XuiBaseView(PopUp("layout_card_buy")), data_(data) {}

DaoJianShenYuCardBuyView::~DaoJianShenYuCardBuyView() = default;

// The text may be set while the pop-up is closed: it waits in describe_ for the next OnFlush.
// Until a first text is set, the label keeps what the layout gave it.
void DaoJianShenYuCardBuyView::SetDescribeString(std::string text) {
  describe_ = std::move(text);
  if (IsOpen()) Flush();
}

void DaoJianShenYuCardBuyView::LoadCallBack(int, int loaded_times) {
  // A repeated load must not create a second glow or bind the buttons anew.
  if (loaded_times > 1) return;
  glow_ = RenderUnit::CreateButtonEffect(GetNode("layout_buy"), kGlow);
  glow_->SetFrameInterval(kGlowFrame);
  // Each tap keeps its draw type, even when the player then says no.
  OnClick("btn_buy_1", [this] {
    data_.SetBuyType(BUY_LINGLI_TYPE_COIN);
    Draw(data_, BUY_LINGLI_TYPE_COIN);
  });
  OnClick("btn_buy_2", [this] {
    data_.SetBuyType(BUY_LINGLI_TYPE_GOLD);
    DaoJianShenYuCtrl::Instance().DrawGold();
  });
  OnClick("btn_buy_3", [this] {
    data_.SetBuyType(BUY_LINGLI_TYPE_GOLD10);
    DaoJianShenYuCtrl::Instance().DrawTen();
  });
}

void DaoJianShenYuCardBuyView::OnFlush(const FlushRequests&, int) {
  const int left = data_.GetCoinBuyLeftTimes(data_.GetCurGroupId());
  const CardzuOtherRow& other = data_.GetBuyLingLiInfoCfg();
  Rich("rich_buy_tip1").Set(Lingli("TodayCanBuyTimes", left, kPayoutFont));
  Text("label_coin_num").Set(Format("%d", other.choucard_need_bind_gold));
  Text("label_goldone_num").Set(Format("%d", other.choucard_need_gold));
  Text("label_goldten_num").Set(Format("%d", other.choucard_batch_need_gold));
  if (describe_) Text("lbl_but_desc").Set(*describe_);
  const int64_t items = ItemData::Instance().GetItemNumInBagById(other.choucard_batch_need_item_id);
  // With at least one ten-draw item in the bag the line tells how many there are; with none it
  // falls back to the fixed text.
  Text("text_des").Set(items > 0 ? Lang(kModule, "JuanZhouNum", items) : Lang(kModule, "ShiChou"));
  Show("rich_cont", false);
  // Both conditions are needed: with no draws left today the button stays dark however much bound
  // gold there is.
  glow_->SetVisible(
      RoleData::Instance().GetRoleInfo().bind_gold >= DaoJianShenYuData::kGlowBindGold && left > 0);
  Rich("rich_lingli_1")
      .Set(Lingli("FairySwordLingLi", other.bind_gold_choucard_lingli, kPayoutFont));
  Rich("rich_lingli_2").Set(Lingli("FairySwordLingLi", other.gold_choucard_lingli, kPayoutFont));
  Rich("rich_lingli_3")
      .Set(Lingli("FairySwordLingLi", other.batch_gold_choucard_lingli, kPayoutFont));
}

// A ticked "don't ask" lasts only while the pop-up stays open.
void DaoJianShenYuCardBuyView::CloseCallBack(CloseReason) {
  DaoJianShenYuCtrl::Instance().ForgetDrawAnswers();
}

void DaoJianShenYuCardBuyView::ReleaseCallBack() { glow_ = nullptr; }

// ---- One card gained ----

DaoJianShenYuGiveOneView::DaoJianShenYuGiveOneView(DaoJianShenYuData& data)
    : XuiBaseView(PopUp("layout_buy_one")), data_(data) {}

DaoJianShenYuGiveOneView::~DaoJianShenYuGiveOneView() = default;

// Both fields are stored before the window opens, because OnFlush reads them.
void DaoJianShenYuGiveOneView::SetData(const CardRecord& card, int64_t gained) {
  card_ = card;
  gained_ = gained;
  Open();
  Flush();
}

void DaoJianShenYuGiveOneView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cell_ = Place<CardSumItemRender>("ph_buyone_grid", data_);
  // The card gained tells what it is worth when tapped.
  OnClick("ph_buyone_grid", [this] {
    // The row is looked up at each tap rather than captured, since the handler is bound once while
    // SetData may replace card_ later.
    const CardInfoRow* row = data_.GetXianJianCardInfoCfg(card_.card_id);
    if (!row) return;
    DescTip::SetContent(
        Lang(kModule, "CardTip", row->star_count, row->got_lingli, row->need_lingli), row->name);
  });
  OnClick("btn_buyone_lingqu", [this] { DrawAgain(); });
}

void DaoJianShenYuGiveOneView::OnFlush(const FlushRequests&, int) {
  cell_->SetData({.card_id = card_.card_id, .num = card_.num});
  Rich("rich_buyone_title").Set(Lingli("LingLiAdd", gained_, kTitleFont));
  const CardInfoRow* row = data_.GetXianJianCardInfoCfg(card_.card_id);
  // A card missing from the table gets a blank name, and its cell falls back to the empty look.
  Text("label_buyone_name").Set(row ? row->name : "");
}

void DaoJianShenYuGiveOneView::ReleaseCallBack() { cell_ = nullptr; }

// The same draw again: bound gold at once. A gold repeat asks first, as the first gold draw did,
// rather than sending at once: a repeat tap must never spend gold unasked.
void DaoJianShenYuGiveOneView::DrawAgain() {
  switch (data_.GetBuyType()) {
    case BUY_LINGLI_TYPE_COIN:
      Draw(data_, BUY_LINGLI_TYPE_COIN);
      break;
    case BUY_LINGLI_TYPE_GOLD:
      DaoJianShenYuCtrl::Instance().DrawGold();
      break;
    // A ten draw is not repeated from here; the pop-up for many cards has its own button for that.
    default:
      break;
  }
}

// ---- Many cards gained ----

DaoJianShenYuGiveTenView::DaoJianShenYuGiveTenView(DaoJianShenYuData& data)
    : XuiBaseView(PopUp("layout_buy_ten")), data_(data) {}

DaoJianShenYuGiveTenView::~DaoJianShenYuGiveTenView() = default;

void DaoJianShenYuGiveTenView::SetData(std::vector<CardRecord> cards, int64_t gained) {
  cards_ = std::move(cards);
  gained_ = gained;
  Open();
  Flush();
}

void DaoJianShenYuGiveTenView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  grid_ = Place<BaseGrid<GiveTenItemRender>>("ph_buyten_list");
  // The factory comes before CreateCells, because GiveTenItemRender cannot be built without the
  // data reference it passes.
  grid_->SetRowFactory([this] { return std::make_unique<GiveTenItemRender>(data_); });
  grid_->CreateCells(kCells);
  OnClick("btn_gold", [] { recharge::Open(recharge::RechargeTab::CZ); });
  OnClick("btn_buyten_again", [this] { DrawAgain(); });
}

// The grid shows the first ten gains; a longer list of a hostile server is cut there.
void DaoJianShenYuGiveTenView::OnFlush(const FlushRequests&, int) {
  // Cutting a copy leaves cards_ whole. Twelve gains show the first ten; four gains are passed on
  // as four.
  std::vector<CardRecord> shown = cards_;
  if (shown.size() > static_cast<size_t>(kCells)) shown.resize(kCells);
  grid_->SetDataList(shown);
  Rich("rich_buyten_title").Set(Lingli("LingLiAdd", gained_, kTitleFont));
  Text("gold_txt").Set(GoldText(RoleData::Instance().GetRoleInfo().gold));
}

void DaoJianShenYuGiveTenView::ReleaseCallBack() { grid_ = nullptr; }

void DaoJianShenYuGiveTenView::FlyAll() {
  // Collect can be called from outside at a time when no grid is loaded; then nothing flies.
  if (!grid_) return;
  for (GiveTenItemRender* item : grid_->GetItems()) {
    // Places beyond the number of gains hold no data and are passed over.
    if (item && item->HasData() && item->Cell()) StartFly(*item->Cell(), data_);
  }
}

// Ten again: with a ten-draw item at once. Paid in gold it asks first, as the first ten draw did,
// rather than sending at once: a repeat tap must never spend 9000 gold unasked.
void DaoJianShenYuGiveTenView::DrawAgain() {
  // The cards fly first, while the grid still holds the gains of the last draw. The closing Flush
  // also brings the gold figure up to date.
  FlyAll();
  DaoJianShenYuCtrl::Instance().DrawTen();
  Flush();
}

void DaoJianShenYuGiveTenView::Collect() {
  // Must come before Close: once the grid is released, FlyAll finds no cells to start from.
  FlyAll();
  Close();
}

}  // namespace corvanth
