/*
 * One victory panel for several kinds of dungeon, filled from CommonWinData and adjusted by a rule
 * looked up by scene type. New data either opens the panel or redraws it if it is already open.
 * Opening sets which rows are visible; each redraw then refills values, reward cells, countdown
 * and stars. The rule's changes come last in both steps, because they replace defaults written
 * just before. Both close buttons, the countdown and the tutorial all leave through CloseAction.
 */
#include "features/dungeons/results/fu_ben_common_win_view.h"

#include <algorithm>
#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/actions/actions.h"
#include "engine/actions/easing.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/result_close_count_down.h"
#include "features/guidance/guide/function_guide.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_data.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/guide/guide_targets.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "player/skills/skill_data.h"
#include "ui/controls/number_bar.h"
#include "ui/render_unit.h"
#include "ui/windows/popup_queue.h"

namespace corvanth {
namespace {

constexpr int kBackgroundOpacity = 200;
constexpr int kMaxStars = 3;
// Item i stands at its placeholder moved right by this less kCellHalfStep for each item and one
// more, which centres a row whose placeholders stand twice kCellHalfStep apart.
constexpr float kCellRowShift = 340;
constexpr float kCellHalfStep = 55;

constexpr float kStarStartScale = 3;
constexpr double kStarFlightSeconds = 0.5;
constexpr double kStarRestSeconds = 0.6;
constexpr int kStarBurstEffect = 96;
constexpr double kStarBurstFrame = 0.03;

constexpr double kBadgeTurnSeconds = 10;
constexpr double kSkillFlightSeconds = 0.7;
constexpr Vec2 kSkillFlightTarget{10, 200};

}  // namespace

void CommonListItemRender::SetItem(const ItemDataWrapper& item) {
  if (item.item_id > 0) SetData(item);
}

FuBenCommonWinView::FuBenCommonWinView(RuleLookup rules)
    : XuiBaseView(
          {.name = "FuBenCommonWinView",
           .view_name = std::string(GuideModuleName::FubenWinView),
           .config_tab = {{"fuben_ui_cfg", "layout_fuben_common_win"}},
           .texture_path_list = {"res/xui/fuben.png", "res/xui/juhun.png", "res/xui/skill.png"},
           .is_modal = true,
           .background_opacity = kBackgroundOpacity,
           .reports_close_btn = false}),
      rules_(std::move(rules)) {}

void FuBenCommonWinView::SetCommonWinData(const CommonWinData& data) {
  // Stored before either branch, since opening, redrawing and the rule lookup all read it.
  data_ = data;
  if (IsOpen()) {
    Flush();
  } else {
    Open();
  }
}

const CommonWinRule* FuBenCommonWinView::Rule() const {
  // Null when no lookup was given or it has nothing for this scene type; callers treat both as no
  // special behaviour.
  return rules_ ? rules_(data_.scene_type) : nullptr;
}

void FuBenCommonWinView::LoadCallBack(int, int loaded_times) {
  // The buttons, the number bar and the endless rotations are set up once; a repeat would double
  // them.
  if (loaded_times > 1) return;
  OnClick("btn_close_window", [this] { CloseAction(); });
  OnClick("btn_ok", [this] { CloseAction(); });
  OnClick("btn_again", [this] { AgainAction(); });
  record_number_ =
      Place<NumberBar>("ph_record_num", ResPath::GetCommon("num_113_"), NumberBarGravity::Center);
  record_number_->SetNumUnit("percent");
  // The badge and the win backdrop turn in opposite directions, one round in ten seconds each.
  GetNode("img_record_bg")
      .RunAction(actions::RepeatForever(actions::RotateBy(kBadgeTurnSeconds, -360)));
  GetNode("img_win_effect_bg")
      .RunAction(actions::RepeatForever(actions::RotateBy(kBadgeTurnSeconds, 360)));
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::FubenWinView,
      [this](std::string_view ui_name, const GuideTargets::Params&) -> std::optional<GuideTarget> {
        // The close button is the only target offered here. Its action is the same CloseAction as
        // a tap, so a tutorial leaves the panel exactly as a player would.
        if (ui_name != GuideUIName::CloseBtn) return std::nullopt;
        return GuideTarget{.node = FindNode("btn_close_window"),
                           .action = [this] { CloseAction(); }};
      });
}

// ---- Opening ----------------------------------------------------------------------------------

void FuBenCommonWinView::ShowIndexCallBack(int) {
  // A run's result is the player's to read: what the game brings up waits until it is closed.
  UntilClose() += PopupQueue::Instance().HoldBusy();
  // Puts back the default rows before the rule is applied, because an earlier opening may have
  // switched them.
  Show("layout_result_1");
  Show("layout_result_2", false);
  Show("layer_saodang", false);
  Show("layout_star");
  Show("layout_skill", data_.skill > 0);
  Text("lbl_title_tips").Set(Lang("Dungeon", "WinTitleTip"));
  ApplyOpening();
}

void FuBenCommonWinView::ApplyOpening() {
  const CommonWinRule* rule = Rule();
  if (rule == nullptr || !rule->opening) return;
  const CommonWinOpening opening = rule->opening();
  // A swept run swaps the first result row for the second and adds the sweep layer.
  if (opening.swept) {
    Show("layout_result_2");
    Show("layer_saodang");
    Show("layout_result_1", false);
  }
  if (opening.title_tip) Text("lbl_title_tips").Set(*opening.title_tip);
  if (opening.hide_stars) Show("layout_star", false);
}

// ---- Redraw -----------------------------------------------------------------------------------

void FuBenCommonWinView::OnFlush(const FlushRequests&, int) {
  ShowValues();
  Show("lbl_fb_itemtips", data_.scene_type != static_cast<int>(SceneType::ZHUSHENTA_FB));
  StartCountDown();
  ShowCells();
  // Hidden on each redraw, as ApplyRedraw shows it again only when there is a percentage.
  Show("layout_record", false);
  // Must precede PlayStars, which counts on from star_index_ and would otherwise continue an
  // earlier series.
  ResetStars();
  PlayStars(data_.star);
  ShowSkill();
  // Last, so that the rule can overwrite the values, captions and rows set above.
  ApplyRedraw();
}

// Every redraw puts back the second value's own caption, which a kind's rule may then replace. The
// title tip is not put back here but on opening: a redraw follows every opening, and putting the
// layout's tip back then would wipe the couple dungeon's tip before anyone saw it.
void FuBenCommonWinView::ShowValues() {
  Text("lbl_tips1_value").Set(CommonDataManager::ConverExp(data_.exp));
  Text("lbl_tips2_value").Set(Format("%d", data_.coin));
  Image("img_gold").SetPicture(ResPath::GetCommon("coin"));
  Text("lbl_tips_2").Set(Lang("Dungeon", "WinCoin"));
}

void FuBenCommonWinView::StartCountDown() {
  // A redraw can come while the countdown runs. The old one is removed first, which also stops it
  // when one of the early returns below is taken.
  CountDownManager::RemoveCountDown(kCountDownKey);
  const FunctionGuide* guide = FunctionGuide::TryInstance();
  // A tutorial closes the panel itself, or has the player do it.
  if (guide != nullptr && guide->GetIsGuideing()) {
    Text("lbl_fb_endtime").Set("");
    return;
  }
  // Zero or less means the panel does not close by itself.
  if (data_.close_s <= 0) {
    Text("lbl_fb_endtime").Set("");
    return;
  }
  UntilClose() += StartResultCloseCountDown(kCountDownKey, data_.close_s, Text("lbl_fb_endtime"),
                                            [this] { CloseAction(); });
}

void FuBenCommonWinView::ShowCells() {
  // Rewards beyond kMaxCells are not shown.
  const int count = static_cast<int>(std::min<size_t>(data_.reward_items.size(), kMaxCells));
  // Cells are only ever added, then reused by later redraws. Cell i takes its anchor and size from
  // ph_cell_i, counting from 0.
  while (static_cast<int>(cells_.size()) < count) {
    const int i = static_cast<int>(cells_.size());
    Node& placeholder = GetNode(Format("ph_cell_%d", i));
    // Placed beside the placeholder, under the same parent, so the placeholder's position can be
    // used as it is.
    CommonListItemRender& cell = placeholder.Parent()->Add<CommonListItemRender>();
    cell.SetAnchor(placeholder.Anchor());
    cell.SetContentSize(placeholder.ContentSize());
    cells_.push_back(cell);
  }
  // One item moves right by 340 - 110 = 230, three by 120 and five by 10: each further item pulls
  // the row left by 55.
  const float shift = kCellRowShift - kCellHalfStep * static_cast<float>(count + 1);
  for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
    CommonListItemRender* cell = cells_[i].Get();
    if (cell == nullptr) continue;
    // Hides the cells left over from a longer reward list.
    cell->SetVisible(i < count);
    if (i >= count) continue;
    cell->SetPosition(GetNode(Format("ph_cell_%d", i)).Position() + Vec2{shift, 0});
    cell->SetItem(data_.reward_items[i]);
  }
}

void FuBenCommonWinView::ShowSkill() {
  if (data_.skill <= 0) return;
  const PassiveSkillRow* row = SkillData::Instance().GetPassiveSkillByIndex(data_.skill);
  if (row == nullptr) return;
  Image("img_skill").SetPicture(ResPath::GetSkillIcon(Format("%d", row->icon)));
  Text("lbl_skill_name").Set(row->name);
}

void FuBenCommonWinView::ApplyRedraw() {
  // This kind plays the item animation for its first reward and returns, so a rule's redraw is not
  // consulted for it.
  if (data_.scene_type == static_cast<int>(SceneType::ZHUSHENTA_FB)) {
    if (!data_.reward_items.empty()) {
      BagCtrl::Instance().PlayAnimationOnGetItem(data_.reward_items.front().item_id);
    }
    return;
  }
  const CommonWinRule* rule = Rule();
  if (rule == nullptr || !rule->redraw) return;
  const CommonWinRedraw redraw = rule->redraw();
  // Each part of the answer is optional; one left unset keeps what the redraw has already shown.
  if (redraw.second_value) {
    Text("lbl_tips_2").Set(redraw.second_value->caption);
    Image("img_gold").SetPicture(redraw.second_value->icon);
    Text("lbl_tips2_value").Set(Format("%d", redraw.second_value->value));
  }
  if (redraw.sweep_cost) ShowSweepCost(*redraw.sweep_cost);
  // Three cases: unset keeps the rows chosen at opening, true shows the second row, and false
  // shows the first.
  if (redraw.again_row) {
    Show("layout_result_2", *redraw.again_row);
    Show("layout_result_1", !*redraw.again_row);
  }
  if (redraw.record_percent > 0) ShowRecordBadge(redraw.record_percent);
}

void FuBenCommonWinView::ShowSweepCost(const CommonWinRedraw::SweepCost& cost) {
  const int64_t held = ItemData::Instance().GetItemNumInBagById(cost.item_id);
  Label& label = Text("lbl_saodang_num");
  // Holding 3 of 5 reads 3/5 in red; 5 of 5 is enough and turns green.
  label.Set(Format("%d/%d", held, cost.needed));
  label.SetColor(held >= cost.needed ? COLOR3B::DARK_GREEN : COLOR3B::DARK_RED);
}

void FuBenCommonWinView::ShowRecordBadge(int64_t percent) {
  Show("layout_record");
  if (record_number_) record_number_->SetNumber(percent);
}

// ---- Stars ------------------------------------------------------------------------------------

Sprite& FuBenCommonWinView::StarPicture(int index) {
  // Each star is made on first use and kept for later redraws. stars_ must already have its full
  // size, which PlayStars sees to before calling.
  if (Sprite* star = stars_[index].Get()) return *star;
  Node& layer = GetNode("layout_star");
  Sprite& star = layer.Add<Sprite>();
  star.SetPicture(ResPath::GetCommon("start_big"));
  star.SetAnchor({0.5, 0.5});
  star.SetPosition(layer.ContentSize().Center());
  stars_[index] = star;
  return star;
}

void FuBenCommonWinView::ResetStars() {
  star_index_ = 0;
  const Vec2 home = GetNode("layout_star").ContentSize().Center();
  for (const Handle<Sprite>& handle : stars_) {
    if (Sprite* star = handle.Get()) {
      // The next star is launched from this one's action, so stopping it breaks the whole chain.
      // Left running, it would mix with the series of the new redraw.
      star->StopAllActions();
      star->SetVisible(false);
      star->SetPosition(home);
    }
  }
}

// Flies the stars one after the other: each lands on its socket, rests, bursts, and the next one
// leaves.
void FuBenCommonWinView::PlayStars(int count) {
  // count is the number of stars still to fly, while star_index_ tells which one is next. With 2,
  // star 1 flies and calls back with 1, star 2 flies and calls back with 0, and that ends here. A
  // count above 3 plays nothing.
  if (count < 1 || count > kMaxStars) return;
  // Changes the size only the first time; afterwards the handles stay as they are.
  stars_.resize(kMaxStars);
  ++star_index_;
  if (star_index_ > kMaxStars) return;
  Sprite& star = StarPicture(star_index_ - 1);
  star.SetVisible(true);
  star.SetScale(kStarStartScale);
  const Vec2 socket = GetNode(Format("img_star_%d", star_index_)).BoundsInParent().Center();
  // All bursts play at the height of the last socket; only the x follows the star's own.
  const float burst_y = GetNode(Format("img_star_%d", kMaxStars)).BoundsInParent().Center().y;
  const Vec2 burst_at{socket.x, burst_y};
  // Moving and shrinking run together for 0.5 seconds, then 0.6 of rest. The burst and the next
  // star's start both come at 1.1 seconds.
  star.RunAction(actions::Sequence(
      {actions::Spawn({actions::Ease(actions::MoveTo(kStarFlightSeconds, socket), easing::SineIn),
                       actions::Ease(actions::ScaleTo(kStarFlightSeconds, 1), easing::SineIn)}),
       actions::Delay(kStarRestSeconds), actions::Call([this, burst_at, count] {
         Node& layer = GetNode("layout_star");
         AnimateSprite& burst =
             layer.Add<AnimateSprite>(ResPath::GetEffectAnimPath(kStarBurstEffect),
                                      AnimOptions{.frame_interval = kStarBurstFrame, .loops = 1});
         burst.SetPosition(burst_at);
         PlayStars(count - 1);
       })}));
}

// ---- Actions ----------------------------------------------------------------------------------

void FuBenCommonWinView::CloseAction() {
  const bool flies_skill =
      data_.scene_type == static_cast<int>(SceneType::DEMONS_FB) && data_.skill > 0;
  // Before Close, because the flight copies its picture and starting point from the panel's own
  // icon.
  if (flies_skill) FlySkillIcon();
  Close();
  dungeon::OpenEnteredFBView();
}

// The learnt skill's icon leaves the panel for the HUD's skill button, with the bottom bar open on
// the way.
void FuBenCommonWinView::FlySkillIcon() {
  // At most one icon is in flight; a new one replaces it.
  if (Node* old = skill_flight_.Get()) old->RemoveFromParent();
  const Sprite& source = Image("img_skill");
  // The icon lives on a layer outside the panel, so it can go on flying after the panel closes.
  Node& layer = RenderUnit::Instance().AboveUi();
  Sprite& icon = layer.Add<Sprite>();
  icon.SetPicture(source.PicturePath());
  icon.SetAnchor({0, 0});
  // Both icons are placed by their lower left corner, and going through the screen makes the copy
  // start exactly over the original.
  icon.SetPosition(layer.ConvertFromScreen(source.ConvertToScreen({0, 0})));
  skill_flight_ = icon;
  const MainuiData* hud = MainuiData::TryInstance();
  // Decided once and captured by value: the bar is switched back on arrival only if it was
  // switched at the start.
  const bool toggles_bar = hud != nullptr && hud->GetMianUiBottomBtnVisible();
  if (toggles_bar) hud::ChangeBottomOnOffBtnState();
  icon.RunAction(actions::Sequence(
      {actions::MoveTo(kSkillFlightSeconds, layer.ConvertFromScreen(kSkillFlightTarget)),
       actions::Call([toggles_bar] {
         if (toggles_bar) hud::ChangeBottomOnOffBtnState();
       }),
       actions::RemoveSelf()}));
}

void FuBenCommonWinView::AgainAction() {
  const CommonWinRule* rule = Rule();
  // Without a rule, or without its again action, the button does nothing.
  if (rule != nullptr && rule->again) rule->again();
}

void FuBenCommonWinView::ReleaseCallBack() {
  // Back to the state before the first load, so the next one builds its cells, stars and number
  // bar anew.
  data_ = {};
  cells_.clear();
  stars_.clear();
  star_index_ = 0;
  record_number_ = nullptr;
  // The flying icon is not a child of the panel, so it has to be removed by hand.
  if (Node* flight = skill_flight_.Get()) flight->RemoveFromParent();
  skill_flight_ = nullptr;
}

}  // namespace corvanth
