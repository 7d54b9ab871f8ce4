/*
 * Draws the siege's in-scene panel, with its guild ranking, own row, score rewards and kill
 * counts, and the row of three shortcut buttons that walk the role to the siege's points. Both
 * read GongChengData and change nothing in it; a flush copies the latest scene record into the
 * widgets. The panel folds away to the left by a slide and a timer of equal length, and every
 * later fold or unfold first has to stop what is still running. A shortcut fills the scene's move
 * cache and then starts the walk, in that order.
 */
#include "features/social/siege/gong_cheng_follow_panel.h"

#include <algorithm>

#include "base/format.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"
#include "world/fight/fight_ctrl.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/move_to_pos_cache.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "gongcheng_ui_cfg";
constexpr std::string_view kNone = "--";
constexpr float kRestoreX = -11;
constexpr Size kFoldButton{30, 72};
// Flush holds its buttons as plain nodes, so it finds the face under the button and the icon under
// the face by these tags.
constexpr int kIconTag = 233;
constexpr int kFaceTag = 232;
constexpr int kTextTag = 888;
constexpr float kButtonSide = 100;
constexpr Vec2 kWordAt{50, 20};
// The flag's share stands just below its round button, clear of its rim.
constexpr Vec2 kTextAt{50, -10};
constexpr Size kTextBox{200, 20};
constexpr int kFlagTextEntry = 2;
// The all-fetched note lies over the reward cells.
constexpr int kGetAllZ = 20;
constexpr int kCellZ = 10;
// The ranking and the own row lie over the rest of the panel.
constexpr int kRanksZ = 100;
// The move cache's mark for no monster chosen.
constexpr int kNoTarget = -1;

std::string FlagText(int64_t percent) {
  return LangAt("GongCheng", "FollowBtnText", kFlagTextEntry, percent);
}

// A shortcut whose pictures sink under the finger, as the HUD's buttons do.
class ShortcutButton : public Node {
 public:
  static constexpr float kPressedScale = 0.95F;

  // The pictures go on a separate face anchored at its middle, so a press shrinks them evenly: at
  // 0.95 the face is 95 wide, 2.5 in from each side. The button itself keeps its size, and with it
  // the area that takes the touch.
  ShortcutButton() {
    SetContentSize({kButtonSide, kButtonSide});
    Node& face = Add();
    face.SetContentSize({kButtonSide, kButtonSide});
    face.SetAnchor({0.5F, 0.5F});
    face.SetPosition({kButtonSide / 2, kButtonSide / 2});
    face.SetTag(kFaceTag);
    face_ = face;
  }
  Node& Face() { return *face_; }

 protected:
  bool HandleTouch(const Touch& touch) override {
    // Only a finger that is down and inside the button holds the face small. Sliding off, lifting
    // or a cancelled touch brings it back to full size, and a disabled button does not sink. The
    // touch then goes on to Node for the usual handling.
    const bool down = touch.phase == TouchPhase::kBegan || touch.phase == TouchPhase::kMoved;
    const bool pressed = down && IsTouchEnabled() && HitTest(ConvertFromScreen(touch.location));
    if (Node* face = face_.Get()) face->SetScale(pressed ? kPressedScale : 1);
    return Node::HandleTouch(touch);
  }

 private:
  Handle<Node> face_;
};

}  // namespace

// ---- Rank rows ----------------------------------------------------------------------------------

void GongChengFollowRankRender::SetAllTextColor(Color color) {
  // The colour is remembered because OnFlush applies it again; a label that is not found now is
  // skipped and gets its colour then.
  color_ = color;
  for (std::string_view name : {"lbl_rank", "lbl_name", "lbl_score"}) {
    if (auto* label = dynamic_cast<Label*>(FindNode(name))) label->SetColor(color);
  }
}

// Fills one ranking row, or dashes when it has no data; the row's fields are read only behind that
// check.
void GongChengFollowRankRender::OnFlush() {
  const bool has = HasData();
  const GczRankRow& row = GetData();
  Text("lbl_rank").Set(has ? Format("%d", row.guild_rank) : std::string(kNone));
  // Guild names are the players' own words: a plain label, cut short.
  Text("lbl_name").Set(has ? row.guild_name : std::string(kNone));
  Text("lbl_score").Set(has ? Format("%d", row.score) : std::string(kNone));
  if (color_) SetAllTextColor(*color_);
  const auto& info = data_.GetGCZGlobalInfo();
  // The mark tells defender from attacker, which needs both a real guild in the row and a scene
  // record naming the defending camp. Without either the picture stays hidden.
  const bool marked = has && row.guild_id != 0 && info.has_value();
  Show("img_sm", marked);
  if (!marked) return;
  const bool defender = row.guild_id == info->shoufang_camp;
  Image("img_sm").SetPicture(ResPath::GetScene(defender ? "gc_0" : "gc_1"));
}

// ---- The panel ----------------------------------------------------------------------------------

GongChengFollowPanel::GongChengFollowPanel(const GongChengData& data)
    : XuiBaseView({.name = "GongChengFollowPanel",
                   .config_tab = {{std::string(kLayouts), "layout_gongcheng_follow"}},
                   .texture_path_list = {"res/xui/gongcheng.png", "res/xui/scene.png"},
                   .is_modal = false,
                   .align = {0, 0.5},
                   .offset = {0, kAboveMiddle}}),
      data_(data) {}

// Builds the parts the layout file does not hold, on the first load only; a second pass would add
// the buttons and the list again. The layout's size and place are noted here, before any slide, as
// the home position that folding and unfolding measure from.
void GongChengFollowPanel::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Node& layout = GetNode("layout_gongcheng_guide");
  layout_follow_ = layout;
  layout_size_ = layout.ContentSize();
  layout_pos_0_ = layout.Position();

  // The fold button is a child of the layout, at its top right corner, so it slides away together
  // with the panel.
  PushButton& left = layout.Add<PushButton>();
  left.SetPicture(ResPath::GetMainui("task_btn_left"));
  left.SetName("btn_left");
  left.SetContentSize(kFoldButton);
  left.SetAnchor({0, 1});
  left.SetPosition({layout_size_.width, layout_size_.height});
  left.SetOnClick([this] { OnClickLeft(); });
  btn_left_ = left;

  // The expand button hangs on the root so that it stays when the layout slides away: just left
  // of where the layout's top-left corner stands, in the root's own frame.
  Node& root = *GetRootNode();
  // The layout and the root have different frames, so the corner goes through screen coordinates
  // to get from one to the other.
  const Vec2 corner = root.ConvertFromScreen(layout.ConvertToScreen({0, layout_size_.height}));
  PushButton& right = root.Add<PushButton>();
  right.SetPicture(ResPath::GetMainui("task_btn_right"));
  right.SetName("btn_right");
  right.SetContentSize(kFoldButton);
  right.SetAnchor({0, 1});
  right.SetPosition({corner.x + kRestoreX, corner.y});
  right.SetVisible(false);
  right.SetOnClick([this] { OnClickRight(); });
  btn_right_ = right;

  GetNode("lbl_get_all").SetZOrder(kGetAllZ);
  Show("lbl_get_all", false);
  auto& list = Place<ListView<GongChengFollowRankRender>>("ph_rank_list");
  list.SetRowFactory([this] { return std::make_unique<GongChengFollowRankRender>(data_); });
  list.CreateCells(kLeastRows);
  list.SetZOrder(kRanksZ);
  rank_list_ = list;
  auto& mine = Place<GongChengFollowRankRender>("ph_my_rank", data_);
  mine.SetAllTextColor(COLOR3B::GREEN);
  mine.SetZOrder(kRanksZ);
  my_rank_item_ = mine;
  cell_list_ = {Place<BaseCell>("ph_cell_1"), Place<BaseCell>("ph_cell_2")};
  for (Handle<BaseCell>& cell : cell_list_) cell->SetZOrder(kCellZ);
  is_layout_show_ = true;
}

// Dropping collapse_ stops a fold that is still waiting; the handles are then emptied so that a
// later call finds nothing and returns.
void GongChengFollowPanel::ReleaseCallBack() {
  collapse_ = {};
  rank_list_ = {};
  my_rank_item_ = {};
  cell_list_ = {};
  layout_follow_ = {};
  btn_left_ = {};
  btn_right_ = {};
  is_layout_show_ = false;
}

void GongChengFollowPanel::OnFlush(const FlushRequests&, int) {
  if (auto* list = rank_list_.Get()) {
    // Before the first scene record there is no ranking: the list is emptied and scrolled back to
    // its top.
    const auto ranks = data_.GetGCZRankList();
    list->SetDataList(ranks.value_or(std::vector<GczRankRow>{}));
    if (!ranks) list->JumpToIndex(0);
  }
  if (auto* mine = my_rank_item_.Get()) {
    // The own row is cleared when the guild is not ranked, so that an earlier place does not
    // linger.
    if (const auto row = data_.GetGCZMyRankData()) {
      mine->SetData(*row);
    } else {
      mine->ClearData();
    }
  }
  const auto& info = data_.GetGCZGlobalInfo();
  if (!info) return;
  FlushRewards(*info);
  Text("lbl_kill_num").Set(Format("%d/%d", info->self_kill_num, info->self_assist_num));
}

// Shows the first reward row whose threshold is above the score. With thresholds of 100 and 500, a
// score of 320 reads "320/500", and a score of exactly 500 has met them all: the last row stays,
// greyed, under the all-fetched note. An empty table clears the cells and shows a threshold of 0.
void GongChengFollowPanel::FlushRewards(const SCGongchengzhanSceneInfo& info) {
  const GczSceneReward reward = GongChengData::GetSceneRewardByScore(info.self_score);
  for (size_t i = 0; i < cell_list_.size(); ++i) {
    BaseCell* cell = cell_list_[i].Get();
    if (cell == nullptr) continue;
    // A row with fewer items than there are cells leaves the rest empty instead of keeping an
    // older reward.
    if (reward.row && i < reward.row->reward_item.size()) {
      cell->SetData(reward.row->reward_item[i]);
    } else {
      cell->ClearData();
    }
    cell->SetGray(reward.reached_all);
  }
  Show("lbl_get_all", reward.reached_all);
  const int threshold = reward.row ? reward.row->score : 0;
  Text("lbl_score_num").Set(Format("%d/%d", info.self_score, threshold));
}

void GongChengFollowPanel::OnClickLeft() {
  Node* layout = layout_follow_.Get();
  if (layout == nullptr) return;
  // An unfolding slide may still be running, and two moves on one node would pull it both ways.
  layout->StopAllActions();
  layout->RunAction(
      actions::MoveTo(kSlideSeconds, {layout_pos_0_.x - layout_size_.width, layout_pos_0_.y}));
  // The timer ends with the panel's release, so it never reaches a freed layout.
  collapse_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        // This runs as the slide ends, so the layout is hidden only once it is out of view; until
        // then is_layout_show_ stays true.
        if (PushButton* right = btn_right_.Get()) right->SetVisible(true);
        if (Node* shown = layout_follow_.Get()) shown->SetVisible(false);
        is_layout_show_ = false;
      },
      kSlideSeconds);
}

// Puts the panel back unfolded at once, without a slide. The waiting fold is dropped first, or its
// timer would hide the layout again shortly after.
void GongChengFollowPanel::InitLayout() {
  Node* layout = layout_follow_.Get();
  if (layout == nullptr) return;
  collapse_ = {};
  layout->StopAllActions();
  layout->SetPosition(layout_pos_0_);
  layout->SetVisible(true);
  if (PushButton* right = btn_right_.Get()) right->SetVisible(false);
  is_layout_show_ = true;
}

// Undoes a fold, finished or half way. The timer goes first for the same reason as in InitLayout,
// and the layout is made visible before the move so that the slide can be seen; it starts from
// wherever the layout stands.
void GongChengFollowPanel::OnClickRight() {
  Node* layout = layout_follow_.Get();
  if (layout == nullptr) return;
  collapse_ = {};
  if (PushButton* right = btn_right_.Get()) right->SetVisible(false);
  layout->SetVisible(true);
  is_layout_show_ = true;
  layout->StopAllActions();
  layout->RunAction(actions::MoveTo(kSlideSeconds, layout_pos_0_));
}

// ---- The button row -----------------------------------------------------------------------------

GongChengFollowBtnRender::GongChengFollowBtnRender(const GongChengData& data) : data_(data) {
  SetName("GongChengFollowBtnRender");
  SetContentSize(kSize);
  // The buttons are 100 wide and start at 0, 150 and 300, which leaves 50 between them.
  btn_atk_res_ = MakeButton("btn_atk_res", 0, 1);
  btn_flag_ = MakeButton("btn_flag", 150, 2);
  btn_def_res_ = MakeButton("btn_def_res", 300, 3);
  btn_atk_res_->SetOnClick([this] { OnClickBtn(kAtk); });
  btn_flag_->SetOnClick([this] { OnClickBtn(kFlag); });
  btn_def_res_->SetOnClick([this] { OnClickBtn(kDef); });
  // The cast relies on MakeButton, which puts a Label under kTextTag on each button. The flag
  // reads 100 percent until the first flush with a record.
  flag_text_ = static_cast<Label&>(*btn_flag_->ChildByTag(kTextTag));
  flag_text_->Set(FlagText(100));
}

// Stacks the pictures on the face from back to front: background, icon, light, word. One number
// picks both the icon and its word. The icon alone is tagged, since it alone turns grey.
Node& GongChengFollowBtnRender::MakeButton(std::string_view name, float x, int picture) {
  ShortcutButton& button = Add<ShortcutButton>();
  button.SetName(name);
  button.SetPosition({x, 0});
  Node& face = button.Face();
  const Vec2 centre{kButtonSide / 2, kButtonSide / 2};
  face.Add<Sprite>(ResPath::GetSkillIcon("skill_bg")).SetPosition(centre);
  Sprite& icon = face.Add<Sprite>(ResPath::GetSkillIcon(Format("img_gongcheng_%d", picture)));
  icon.SetPosition(centre);
  icon.SetTag(kIconTag);
  face.Add<Sprite>(ResPath::GetSkillIcon("skill_light")).SetPosition(centre);
  face.Add<Sprite>(ResPath::GetSkillIcon(Format("word_gongcheng_%d", picture)))
      .SetPosition(kWordAt);
  // The label hangs on the button and not on the face, so it keeps its size during a press. It is
  // empty except on the flag's button.
  Label& text = button.Add<Label>("", TextStyle{.size = 16, .outline = 1.5});
  text.SetBox(kTextBox);
  text.SetAlign(HAlign::kCenter);
  text.SetPosition(kTextAt);
  text.SetZOrder(kTextTag);
  text.SetTag(kTextTag);
  button.SetTouchEnabled(true);
  return button;
}

// Gives the flag's share in whole percent, rounded down: 61500 of 100000 gives 61, and 1 of 1000
// gives 0 although the flag still stands. A maximum of 0 or less returns early, which keeps the
// division and the clamp's bounds valid. The product is taken in 128 bits, so large hit points
// times 100 cannot overflow.
int64_t GongChengFollowBtnRender::FlagPercent(int64_t cur_hp, int64_t max_hp) {
  if (max_hp <= 0) return 0;
  constexpr int64_t kWhole = 100;
  // A share past the whole, or below nothing, says nothing more: the flag is full or empty.
  const int64_t hp = std::clamp<int64_t>(cur_hp, 0, max_hp);
  return static_cast<int64_t>(static_cast<__int128>(hp) * kWhole / max_hp);
}

void GongChengFollowBtnRender::Flush() {
  const auto& info = data_.GetGCZGlobalInfo();
  if (!info) return;
  // Attackers get the attack button and defenders the defence button; the flag's button stays
  // enabled for both sides. Without a record the row is left as it was.
  const bool defender = RoleData::Vo().guild_id == info->shoufang_camp;
  const auto set_enabled = [](Node* button, bool enabled) {
    if (button == nullptr) return;
    // Turning touch off stops the click and the sinking together, as HandleTouch asks for the same
    // state.
    button->SetTouchEnabled(enabled);
    Node* face = button->ChildByTag(kFaceTag);
    if (Node* icon = face ? face->ChildByTag(kIconTag) : nullptr) icon->SetGray(!enabled);
  };
  set_enabled(btn_atk_res_.Get(), !defender);
  set_enabled(btn_def_res_.Get(), defender);
  if (Label* text = flag_text_.Get()) {
    text->Set(FlagText(FlagPercent(info->flag_curhp, info->flag_maxhp)));
  }
}

void GongChengFollowBtnRender::OnClickBtn(std::string_view key) {
  const std::optional<GczFollowBtnData> points = GongChengData::GetFollowBtnData();
  if (!points) return;
  // A key that is neither attack nor defence falls through to the flag.
  const GczFollowPoint& point =
      key == kAtk ? points->atk : (key == kDef ? points->def : points->flag);
  Scene& scene = Scene::Instance();
  BaseSceneLogic& logic = scene.GetSceneLogic();
  logic.SetGuaiJi(GUAI_JI_TYPE::NOT);
  MoveToPosCache& cache = scene.GetMoveToPosCache();
  if (key == kFlag) {
    const auto& info = data_.GetGCZGlobalInfo();
    // Without a main role or a scene record the side is unknown, and the role walks to the flag
    // with no target, as a defender does.
    const bool attacker =
        scene.HasMainRole() && info && RoleData::Vo().guild_id != info->shoufang_camp;
    // A defender walks to the flag without striking it. Keeping the target an earlier button
    // chose would send the defender on from the flag to that far monster on arrival; the defender
    // takes no chosen target instead and fights whatever comes near the flag.
    cache.target_cfg_id = attacker ? point.m_id : kNoTarget;
  } else {
    FightCtrl::Instance().ClearOperateCache();
    cache.target_cfg_id = point.m_id;
  }
  // The cache is completed before MoveToPos, so the walk never starts with the type or tile of an
  // earlier target. The role stops at the distance the scene logic gives for monsters, not on the
  // tile itself.
  cache.target_obj_type = SceneObjType::Monster;
  cache.x = point.x;
  cache.y = point.y;
  logic.MoveToPos({point.x, point.y}, BaseSceneLogic::GetTargetPosDistance(SceneObjType::Monster),
                  true);
}

}  // namespace corvanth
