/*
 * Draws the work tab: the list of today's work, the level with its progress and attributes, and
 * the image picked with the arrows. The picked image and the last image taken from the level live
 * in the window, so the arrows, the flush and the button that sends the choice share one state. A
 * flush first brings that state in line with the level, then draws from it, so the order matters.
 * A full flush rebuilds the list as well, while a narrower one redraws only the level part. Clicks
 * on a row, its "+" and the tutorial all start work through the same call.
 */
#include "features/events/bizuo/bizuo_work_page.h"

#include <algorithm>

#include "base/maths.h"
#include "engine/actions/actions.h"
#include "features/common/attr_list.h"
#include "features/common/model_animate.h"
#include "features/events/bizuo/bizuo_ctrl.h"
#include "features/events/bizuo/bizuo_view.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/guide/guide_targets.h"
#include "ui/controls/progress_bar.h"

namespace corvanth {
namespace {

constexpr int kProgressTailEffect = 3047;
constexpr double kProgressFillSeconds = 2;
constexpr double kImageScale = 0.6;
constexpr float kGuildTimesDrop = 20;
// The sword image hops on its stand, and the hint nudges sideways towards the arrows.
constexpr Vec2 kImageHop{0, 10};
constexpr double kImageHopSeconds = 0.6;
constexpr Vec2 kTipsNudge{12, 0};
constexpr double kTipsNudgeSeconds = 0.5;
// Kinds whose item shows a "+": more may be had than the day gives.
constexpr int kAddableTypes[] = {3, 6, 7, 8, 9};

const BiZuoData& Data() { return BiZuoCtrl::Instance().Data(); }

std::string LevelText(int level) { return Format("Lv.%d", level); }

// The second move is the exact opposite of the first, so the node returns to its start and never
// drifts. One round takes twice the given time, 1.2 seconds for the image's hop of 0.6.
void Swing(Node& node, Vec2 offset, double seconds) {
  using namespace actions;
  node.RunAction(RepeatForever(Sequence({MoveBy(seconds, offset), MoveBy(seconds, -offset)})));
}

}  // namespace

void BiZuoItemRender::Go(const BiZuoWorkItem& item) { BiZuoCtrl::Instance().DoWork(item); }

void BiZuoItemRender::CreateChild() {
  OnClick("img_add", [this] { Go(GetData()); });
  // Taken before any flush moves the label. Measuring from the current position instead would
  // lower a guild row further at each redraw.
  times_y_ = GetNode("lbl_times").Position().y;
}

void BiZuoItemRender::OnFlush() {
  const BiZuoWorkItem& item = GetData();
  Image("img_icon").SetPicture(WorkPicture("", item.icon));
  Image("img_name").SetPicture(WorkPicture("img_name_", item.res_name));
  Text("lbl_name").Set(item.name);
  Text("lbl_times").Set(Lang("BiZuo", "CompleteTime", item.complete_times, item.Target()));
  // One factor is widened to 64 bits before multiplying, so large values do not overflow an int.
  // With 10 per time and 3 of 5 done, the texts get 30 and 50.
  Text("lbl_jinyan")
      .Set(Lang("BiZuo", "Exp", int64_t{item.exp_per_times} * item.complete_times,
                int64_t{item.exp_per_times} * item.Target()));
  Show("img_add", std::ranges::find(kAddableTypes, item.index) != std::end(kAddableTypes));
  Show("img_finish", item.not_complete == 0);
  // A guild task's activeness is not shown; its count takes that place.
  const bool guild = item.index == BIZUO_TYPE::XIAN_MENG;
  Show("lbl_jinyan", !guild);
  Node& times = GetNode("lbl_times");
  // The offset is applied to the stored height for both kinds, so a row reused for other work goes
  // back up: from a height of 50, guild work stands at 30 and the rest at 50.
  times.SetPosition({times.Position().x, times_y_ - (guild ? kGuildTimesDrop : 0)});
}

void BiZuoWorkPage::LoadCallBack() {
  list_ = Place<ListView<BiZuoItemRender>>("ph_bizuo_item_list");
  list_->SetSelectCallBack([](const BiZuoWorkItem& item, int) { BiZuoItemRender::Go(item); });
  progress_ = Place<ProgressBar>("prog9_process");
  progress_->SetTailEffect(kProgressTailEffect);
  progress_->SetTotalTime(kProgressFillSeconds);
  progress_->SetPercent(0);
  image_ = Place<ModelAnimate>("ph_name_item", ResPath::GetEffectAnimPath);
  image_->SetScale(static_cast<float>(kImageScale));
  Swing(*image_, kImageHop, kImageHopSeconds);
  Swing(GetNode("img_bizuo_tips"), kTipsNudge, kTipsNudgeSeconds);
  // Both marks stay hidden until a flush has looked at the data.
  Show("img_up_remind", false);
  Show("img_find_remind", false);
  // The window's flag may have been set before this page was built, so it is picked up here.
  ShowTips(window_.TipsShown());
  OnClick("btn_up", [] {
    BiZuoCtrl::SendBiZuoOperate(DAILY_WORK_OPERA_REQ_TYPE::DW_OPERA_REQ_TYPE_UPLEVEL);
  });
  OnClick("layout_huanhua", [this] {
    // The type is read at the click, so the request carries the image browsed to at that moment.
    BiZuoCtrl::SendBiZuoOperate(DAILY_WORK_OPERA_REQ_TYPE::DW_OPERA_REQ_TYPE_CHARGE_SWORD,
                                window_.DisplayedType());
  });
  OnClick("btn_page_left", [this] { Browse(-1); });
  OnClick("btn_page_right", [this] { Browse(1); });
  OnClick("btn_find", [] { BiZuoCtrl::Instance().OpenFindView(); });
  attrs_ = Place<AttrList>("ph_attr_list");
  const std::optional<SCDailyWorkAllInfo>& info = Data().GetAllInfo();
  // Starts on the image of the current level, or on 0 when the level has none. Without info the
  // window's value is kept.
  if (info) window_.DisplayedType() = Data().GetBiZuoTypeByLevel(info->level).value_or(0);
}

void BiZuoWorkPage::ShowTips(bool shown) { Show("img_bizuo_tips", shown); }

void BiZuoWorkPage::Browse(int step) {
  // At either end a further step changes nothing: from 0 a step of -1 stays at 0. The highest type
  // must not be below 0, as std::clamp needs ordered bounds.
  window_.DisplayedType() = std::clamp(window_.DisplayedType() + step, 0, Data().GetBiZuoMaxType());
  Flush();
}

void BiZuoWorkPage::OnFlush(const FlushRequests& requests) {
  // The frame's redraw reaches the tab shown too; the work tab keeps its list and level as drawn.
  if (requests.Has(BiZuoView::kFlushFrame) && !requests.All()) return;
  const std::optional<SCDailyWorkAllInfo>& info = Data().GetAllInfo();
  if (info) {
    // Browsing snaps back whenever the level reaches a new image.
    const std::optional<int> level_type = Data().GetBiZuoTypeByLevel(info->level);
    // The stored image changes only when the level's does, so browsing survives ordinary redraws.
    // With the level at image 2 and the arrows at 4, a flush keeps 4; once the level reaches image
    // 3, the display goes to 3.
    if (level_type && *level_type != window_.ImageId()) {
      window_.ImageId() = *level_type;
      window_.DisplayedType() = *level_type;
    }
  }
  Button("btn_find").SetEnabled(Data().CheckIfFindData());
  Show("img_find_remind", Data().GetIsCanFind());
  Show("img_up_remind", Data().LevelUpBtnIsVisible());
  if (requests.All()) FlushList();
  // FlushLevel reads the info without checking it, so it must not be reached before a message has
  // come.
  if (!info) return;
  FlushLevel();
  Show("layout_huanhua", false);
  const int unlock_level = Data().GetHuanHuaLevel(window_.DisplayedType());
  // The unlocking level itself counts as unlocked: with 30 needed, level 29 shows the hint naming
  // 30, and level 30 clears it.
  const bool unlocked = info->level >= unlock_level;
  // A look still locked is never the one in use, whatever the flag holds before the first choice:
  // the flag alone would mark the first look worn while its level is still out of reach.
  Show("img_yihuanhua", unlocked && info->old_charge_sword_flag == window_.DisplayedType());
  Rich("rich_bizuo_tips").Set(unlocked ? std::string() : Lang("BiZuo", "Tips", unlock_level));
}

// Only the kinds open at the role's level are listed; the model keeps the others.
void BiZuoWorkPage::FlushList() {
  std::vector<BiZuoWorkItem> shown;
  std::ranges::copy_if(Data().GetCompleteTimesList(), std::back_inserter(shown),
                       [](const BiZuoWorkItem& item) { return item.is_open == 1; });
  list_->SetDataList(std::move(shown));
  list_->JumpToIndex(1);
}

// Expects the info to be present. A level without a row leaves this whole part as last drawn.
void BiZuoWorkPage::FlushLevel() {
  const SCDailyWorkAllInfo& info = *Data().GetAllInfo();
  const DailyWorkLevelRow* row = Data().GetLevelCfgByLevel(info.level);
  if (row == nullptr) return;
  // The sum is made in 64 bits and clamped, so the largest int does not wrap. At the top level
  // there may be no next row, and the pointer is then null.
  const DailyWorkLevelRow* next = Data().GetLevelCfgByLevel(ClampToInt(int64_t{info.level} + 1));
  progress_->SetPercent(Data().LevelPercent(), true);
  // At the top the target label repeats the current level and the button is disabled; with a top
  // of 10, levels 9 and 10 both show "Lv.10" there.
  const bool at_top = info.level >= Data().GetMaxLevel();
  if (at_top) {
    Text("lbl_proess").Set(Lang("Advanced", "SkillManJi"));
    Button("btn_up").SetCaption(Lang("Advanced", "SkillManJi"));
    Text("lbl_max_level").Set(LevelText(info.level));
  } else {
    Text("lbl_proess").Set(Lang("Exchange", "Expend", info.exp, row->need_exp));
    Button("btn_up").SetCaption(Lang("BiZuo", "UpLevel"));
    Text("lbl_max_level").Set(LevelText(ClampToInt(int64_t{info.level} + 1)));
  }
  Button("btn_up").SetEnabled(!at_top);
  Text("lbl_now_level").Set(LevelText(info.level));
  const int type = window_.DisplayedType();
  Text("lbl_mount_name").Set(Data().GetBiZuoName(type).value_or(""));
  FlushImage(type);
  attrs_->FlushAttrView(row, next);
  // Each arrow disappears at the end where Browse could go no further.
  Show("btn_page_left", type != 0);
  Show("btn_page_right", type != Data().GetBiZuoMaxType());
}

void BiZuoWorkPage::FlushImage(int type) {
  // A type without a picture leaves the previous image, scale and position in place.
  const std::optional<int> picture = Data().GetBiZuoEffect(type);
  if (!picture) return;
  const DailyWorkLevelRow* look = Data().GetEffectScaleValue(type);
  // The row's scale multiplies the page's own 0.6, so a row scale of 1.5 gives 0.9.
  image_->SetScale(static_cast<float>(kImageScale * look->scale));
  image_->SetAnimPosition(
      {static_cast<float>(look->adjust_x), static_cast<float>(look->adjust_height)});
  image_->Show(*picture);
}

std::optional<GuideTarget> BiZuoWorkPage::GuideItem(int item) {
  if (item < 0 || !list_) return std::nullopt;
  // The list counts from 1 and the tutorial from 0, so item 0 is row 1. Both the row and its data
  // must exist before the list is scrolled.
  BiZuoItemRender* row = list_->GetItemAt(item + 1);
  const BiZuoWorkItem* data = list_->GetData(item + 1);
  if (row == nullptr || data == nullptr) return std::nullopt;
  list_->JumpToIndex(item + 1);
  return GuideTarget{.node = static_cast<Node*>(row),
                     .action = [work = *data] { BiZuoItemRender::Go(work); }};
}

}  // namespace corvanth
