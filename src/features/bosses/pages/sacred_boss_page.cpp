/*
 * Runs the sacred boss tab, which shows one card per layer, the chosen layer's rewards and the
 * day's two tires. Loading builds the list, a one-second timer that updates the countdowns, and
 * reward cells that stay hidden until filled. Selecting a card copies its layer and rewards into
 * the page, and the entry button later uses that stored layer. Cards send follow, unfollow and
 * kill record requests themselves, and share one static flag that says whether following still has
 * to be confirmed. What a card shows as followed comes from the boss data at each flush, not from
 * the click.
 */
#include "features/bosses/pages/sacred_boss_page.h"

#include "base/format.h"
#include "base/log.h"
#include "base/timers.h"
#include "features/bosses/boss_api.h"
#include "features/bosses/lobby/boss_alert.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_seams.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/scene_type.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using namespace SACRED_BOSS_OPERA_TYPE;

constexpr int kLevelPoints = 20;
constexpr int kTirePoints = 24;
// The countdown is shown in whole seconds, so one update a second is enough.
constexpr double kListTickSeconds = 1;
constexpr int kTen = 10;
// The two numerals of a two-figure layer stand this far either side of the numeral's place.
constexpr float kNumeralShift = 15;
// The selection frame overhangs the card by this much in all.
constexpr float kSelectWider = 10;
constexpr float kSelectTaller = 15;

}  // namespace

// Picks the shortest written form, so the order of the tests matters: 7 gives {7}, 10 gives {10},
// 14 gives {10, 4}, 30 gives {3, 10} and 27 gives {2, 7}. Exactly ten has to be caught before the
// test for round tens, which would turn it into {1, 10}.
SacredLayerNumeral SacredLayerNumeralOf(int layer) {
  if (layer < kTen) return {.style = 1, .numerals = {layer}};
  if (layer == kTen) return {.style = 2, .numerals = {kTen}};
  if (layer < 2 * kTen) return {.style = 2, .numerals = {kTen, layer - kTen}};
  if (layer % kTen == 0) return {.style = 2, .numerals = {layer / kTen, kTen}};
  return {.style = 3, .numerals = {(layer / kTen) % kTen, layer % kTen}};
}

// ---- Cards ------------------------------------------------------------------------------------

bool ShengyuBossItemRender::follows_without_asking = false;

// The flag is static and would outlive the list, so the permission ends with the cards. Destroying
// a single card is enough to clear it for all of them.
ShengyuBossItemRender::~ShengyuBossItemRender() { follows_without_asking = false; }

// The tick's layout and its checkbox share one handler, so a click on either does the same thing.
void ShengyuBossItemRender::CreateChild() {
  AddClickEventListener();
  OnClick("btn_tips", [this] { ShengyuBossTips(); });
  OnClick("layout_hook", [this] { ClickHookHandler(); });
  OnClick("btn_nohint_checkbox", [this] { ClickHookHandler(); });
}

// The card's index is its layer.
const SacredBossLayerRow* ShengyuBossItemRender::Row() const {
  // The result is null for an index without a configured layer, and each caller checks for that.
  return data_.GetSacredBossCfgList(GetIndex());
}

BossAlert& ShengyuBossItemRender::Dialog() {
  // The dialog is created on first use and then kept, so the state of its checkbox lasts from one
  // opening to the next. Each card has its own, which is why the permission shared between cards
  // lives in the static flag.
  if (!dialog_) {
    dialog_ = std::make_unique<BossAlert>();
    dialog_->SetCheckBoxDefaultSelect(false);
  }
  return *dialog_;
}

void ShengyuBossItemRender::OnFlush() {
  if (!HasData()) return;
  const SacredBossLayerRow* row = Row();
  Show("img_select_cur", false);
  // Without a layer row only the level line is skipped; the time, tick and painting do not depend
  // on it.
  if (row != nullptr) ShowNeedLevel(*row);
  RefreshTime();
  Show("img_nohint_hook", data_.GetShengyuBossBossKillConcernFlag(GetIndex()) == 1);
  BossAlert& dialog = Dialog();
  // A ticked box, here or on any card, makes the next follow go without asking.
  if (dialog.GetIsNolongerTips() || follows_without_asking) dialog.SetCheckHook();
  Image("bg_shengyu")
      .SetPicture(ResPath::GetBigPainting(Format("shengyu_boss_%d", GetIndex()), true));
  ShowNumeral();
}

// A peak level shows the peak mark and the level above the threshold; the colour always follows
// the raw requirement.
void ShengyuBossItemRender::ShowNeedLevel(const SacredBossLayerRow& row) {
  std::string line =
      HtmlTool::GetHtml(Lang("Boss", "ShengyuBossLevel"), COLOR3B::WHITE, kLevelPoints);
  const PeakLevel peak = RoleData::GetDianFengLevel(row.level_limit);
  if (peak.is_peak) {
    line += Format("{image;%s;%d}", ResPath::GetMainui("small_dianfeng_bg"), kLevelPoints);
  }
  // Only the number shown is converted. The colour compares raw levels, because the role's level
  // is raw too and a converted peak level would be too small to compare with it.
  const int shown = peak.is_peak ? peak.level : row.level_limit;
  const Color color =
      row.level_limit <= RoleData::Level() ? COLOR3B::DARK_GREEN : COLOR3B::DARK_RED;
  line += HtmlTool::GetHtml(Format("%d", shown), color, kLevelPoints);
  Rich("rich_need_level").Set(line);
}

void ShengyuBossItemRender::ShowNumeral() {
  const SacredLayerNumeral numeral = SacredLayerNumeralOf(GetIndex());
  Node& place = GetNode("bg_layer");
  Image("bg_layer").SetPicture(ResPath::GetBoss(Format("bg_layer_%d", numeral.style)));
  // The figures are added as children at every flush, so the old ones have to go first or they
  // would pile up.
  place.RemoveAllChildren();
  const Size size = place.ContentSize();
  const bool two = numeral.numerals.size() > 1;
  for (size_t k = 0; k < numeral.numerals.size(); ++k) {
    auto& figure = place.Add<Sprite>(ResPath::GetBoss(Format("daxie_%d", numeral.numerals[k])));
    // A single figure stands in the centre; two stand 15 points to either side of it, 30 apart.
    const float shift = two ? (k == 0 ? -kNumeralShift : kNumeralShift) : 0;
    figure.SetAnchor({0.5F, 0.5F});
    figure.SetPosition({size.width / 2 + shift, size.height / 2});
  }
}

// Called both by the flush and by the page's timer, so it rewrites only this label and returns
// early on a card that has no data yet.
void ShengyuBossItemRender::RefreshTime() {
  if (!HasData()) return;
  const double left = static_cast<double>(GetData().next_flush_time) - TimeCtrl::GetServerTime();
  Label& label = Text("lbl_need_level");
  // A time of zero or less, or one already past, means the boss is there. With a return at 1000
  // and a server time of 940, the label counts down from 60 seconds in red; from 1000 on it shows
  // the green text.
  if (GetData().next_flush_time <= 0 || left <= 0) {
    label.Set(Lang("Boss", "BossRefresh"));
    label.SetColor(COLOR3B::DARK_GREEN);
    return;
  }
  label.Set(Lang("FuBen", "UpdateCountDown") + " " +
            TimeUtil::FormatSecond(left, TimeUtil::SecondStyle::kFullClock));
  label.SetColor(COLOR3B::DARK_RED);
}

// The frame sits above the card, a little larger all round.
Node* ShengyuBossItemRender::CreateSelectEffect() {
  const Size size = ContentSize();
  // The extra size is split between opposite sides by centring the frame: 5 points left and right,
  // 7.5 above and below.
  auto& frame = Add<Sprite>(ResPath::GetBoss("shengyu_select_img"),
                            Size{size.width + kSelectWider, size.height + kSelectTaller});
  // A picture without width is treated as failed to load, and null is returned in place of a
  // frame.
  if (frame.PictureSize().width <= 0) {
    WarningLog("BaseRender:CreateSelectEffect fail");
    return nullptr;
  }
  frame.SetAnchor({0.5F, 0.5F});
  frame.SetPosition({size.width / 2, size.height / 2});
  frame.SetZOrder(kTen);
  return &frame;
}

void ShengyuBossItemRender::ShengyuBossTips() {
  const SacredBossLayerRow* row = Row();
  // The request needs the layer from the config and the boss id from the card's data, so nothing
  // is sent unless both are there.
  if (row == nullptr || !HasData()) return;
  boss::SendSacredBossReq(SACRED_BOSS_OPERA_TYPE_BOSS_KILL_RECORD, row->layer, GetData().boss_id);
}

// The tick changes only when the server's player information comes back.
void ShengyuBossItemRender::ClickHookHandler() {
  if (IS_ON_CROSSSERVER()) return SysMsgCtrl::ErrorRemind(Lang("Common", "OnCrossServerTip"));
  const SacredBossLayerRow* row = Row();
  if (row == nullptr || !HasData()) return;
  const int layer = row->layer;
  const int boss_id = GetData().boss_id;
  // Unfollowing is sent at once; only following goes through the dialog.
  if (data_.GetShengyuBossBossKillConcernFlag(GetIndex()) == 1) {
    return boss::SendSacredBossReq(SACRED_BOSS_OPERA_TYPE_UNCONCERN_BOSS, layer, boss_id);
  }
  BossAlert& dialog = Dialog();
  dialog.UseOne();
  dialog.NoCloseButton();
  dialog.SetShowCheckBox(true);
  dialog.SetLableString(Lang("Boss", "FouseOnBossAlter"));
  // Layer and boss id are captured by value, so the confirmation concerns the boss that was
  // clicked even if the card's data changes while the dialog is open.
  dialog.SetOkFunc([layer, boss_id](bool ticked, const std::any&) {
    boss::SendSacredBossReq(SACRED_BOSS_OPERA_TYPE_CONCERN_BOSS, layer, boss_id);
    // The flag is only ever raised here; confirming without the tick leaves an earlier permission
    // standing.
    if (ticked) follows_without_asking = true;
    return true;
  });
  dialog.Open();
}

// ---- The tab ----------------------------------------------------------------------------------

int SacredBossPage::SuggestedLayer() const {
  return data_.GetSacredBossSelectLayer(RoleData::Level(), RoleData::Vo().capability);
}

void SacredBossPage::InitShengyuBossView() {
  if (layer_list_) return;
  auto& list = Place<ListView<ShengyuBossItemRender>>("ph_shengyu_boss_list");
  // The cards need the boss data in their constructor, so the list is given a factory to make
  // them.
  list.SetRowFactory([this] { return std::make_unique<ShengyuBossItemRender>(data_); });
  list.SetSelectCallBack(
      [this](const SacredBossInfo&, int index) { ShengyuBossLsitSelectCallBack(index); });
  list.SelectIndex(SuggestedLayer());
  layer_list_ = list;
  // The token shows whether a timer is already running, so a second one is not started.
  if (!list_timer_.Active()) {
    list_timer_ = GlobalTimerQuest::AddRunQuest(
        [this] {
          // A tick with no list in place does nothing.
          if (!layer_list_) return;
          for (ShengyuBossItemRender* card : layer_list_->GetItems()) card->RefreshTime();
        },
        kListTickSeconds);
  }
  for (int k = 0; k < kRewardCells; ++k) {
    rare_cells_[k] = Place<BaseCell>(Format("ph_rarecell_%d", k + 1));
    base_cells_[k] = Place<BaseCell>(Format("ph_basecell_%d", k + 1));
    // The placeholders start hidden, and FillCells shows those it fills, so unused places stay out
    // of sight.
    Show(Format("ph_rarecell_%d", k + 1), false);
    Show(Format("ph_basecell_%d", k + 1), false);
  }
  OnClick("btn_goto_kill_shengyuboss", [this] { GoToKillShengyuBoss(); });
  OnClick("btn_play_shengyudes",
          [] { DescTip::SetContent(Lang("Boss", "ShengyuPlayDes"), Lang("Boss", "PlayTitle")); });
}

void SacredBossPage::DeleteShengyuBossView() {
  // Emptying the list handle turns later flushes into no-ops and lets the next load build the view
  // again. The timer token is reset along with it, as its callback exists only to refresh these
  // cards.
  layer_list_ = {};
  rare_cells_ = {};
  base_cells_ = {};
  list_timer_.Reset();
}

void SacredBossPage::OnFlushShengyuBossView() {
  if (!layer_list_) return;
  ListView<ShengyuBossItemRender>& list = *layer_list_.Get();
  list.SetDataList(data_.GetShengyuBossBossList());
  const int suggested = SuggestedLayer();
  // A card already selected stays selected; the suggested layer is chosen only when there is none.
  // The scroll position, however, goes to the suggested layer at every flush.
  if (!list.GetSelectIndex()) list.SelectIndex(suggested);
  list.JumpToIndex(suggested);
  const SacredBossOtherRow* other = data_.GetSacredBossOtherAuto();
  // Without this row the allowances are unknown, so both tire lines are left as they are.
  if (other == nullptr) return;
  const auto [rare_used, base_used] = data_.GetShengyuBossBossTire();
  ShowTireLine("rich_rare_count", "ShengyuBossRareFall", other->daily_boss_tire, rare_used);
  ShowTireLine("rich_base_count", "ShengyuBossBaseFall", other->daily_join_tire, base_used);
}

// What is left shows green, and red once nothing is.
std::string SacredBossPage::TireMarkup(std::string_view key, int allowed, int used) {
  // An allowance of 5 with 2 used leaves 3, in green; with 5 used it leaves 0, in red. The colour
  // goes into the text as an argument and applies where the text places it, while the rest is dark
  // brown.
  const int left = allowed - used;
  const Color shown = left > 0 ? COLOR3B::DARK_GREEN : COLOR3B::DARK_RED;
  return HtmlTool::GetHtml(Lang("Boss", key, C3b2Str(shown), left, allowed), COLOR3B::DARK_BROWN,
                           kTirePoints);
}

void SacredBossPage::ShowTireLine(std::string_view node, std::string_view key, int allowed,
                                  int used) {
  Rich(node).Set(TireMarkup(key, allowed, used));
}

void SacredBossPage::ShengyuBossLsitSelectCallBack(int index) {
  const SacredBossLayerRow* row = data_.GetSacredBossCfgList(index);
  // An index without a configured layer keeps the previous choice and its rewards.
  if (row == nullptr) return;
  chosen_layer_ = row->layer;
  rare_rewards_ = row->kill_reward;
  base_rewards_ = row->join_reward;
  FillCells(rare_cells_, "ph_rarecell_%d", rare_rewards_);
  FillCells(base_cells_, "ph_basecell_%d", base_rewards_);
}

// Cells that a layer with fewer rewards does not fill keep what they showed.
void SacredBossPage::FillCells(std::array<Handle<BaseCell>, kRewardCells>& cells,
                               std::string_view places,
                               const std::vector<ItemDataWrapper>& rewards) {
  // The smaller of the two counts is used: two rewards fill the first two cells, and six fill all
  // four and drop the last two.
  const size_t count = std::min(rewards.size(), cells.size());
  for (size_t k = 0; k < count; ++k) {
    BaseCell* cell = cells[k].Get();
    if (cell == nullptr) continue;
    cell->SetData(rewards[k]);
    // `places` is a format with one number, counted from 1, so cell 0 shows the placeholder ending
    // in 1.
    Show(Format(places, static_cast<int>(k) + 1));
  }
}

// Level and tire are the server's to judge.
void SacredBossPage::GoToKillShengyuBoss() {
  if (Scene::Instance().GetSceneType() == SceneType::SHENGYU_BOSS) {
    return SysMsgCtrl::ErrorRemind(Lang("Boss", "ShengyuBossIntoTips"));
  }
  // No layer is chosen until a selection has found its config row, and until then the button does
  // nothing.
  if (!chosen_layer_) return;
  // The layer is recorded in the shared boss data before the hop begins, so it is already in place
  // when cross_start runs.
  data_.SetShengyuBossBossLayer(*chosen_layer_);
  ActivitySeams& seams = ActivitySeams::Instance();
  // The hop is a hook supplied from elsewhere, so it is tested before the call, and the player
  // gets a message when nothing provides it.
  if (!seams.cross_start.Provided()) {
    return SysMsgCtrl::ErrorRemind(Lang("Boss", "CrossHopUnavailable"));
  }
  seams.cross_start(ACTIVITY_TYPE::KF_SHENGYU_BOSS, *chosen_layer_);
}

}  // namespace corvanth
