/*
 * Runs the pop-up of one story chapter, reading everything through a StoryChapterSource. Each
 * showing loads the chapter's difficulties into the grid and selects the first, and the selection
 * callback keeps that choice and fills the details and rewards. Enter, quick pass and purchase all
 * act on the kept choice and do nothing without one. The chapter must be set before the window is
 * shown, or the showing leaves the grid unfilled.
 */
#include "features/dungeons/daily/pop/daily_ju_qing_fb_view.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/daily/pop/best_time_text.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/time_util.h"
#include "player/guide/guide_targets.h"
#include "player/role/role_data.h"
#include "ui/controls/alert.h"

namespace corvanth {
namespace {

// The chapter's picture stands this much higher than the cell's frame.
constexpr float kBackgroundLift = 6;
constexpr std::string_view kEnterButtonGuide = "DailyJuQingEnterBtn";
constexpr int kFreeEntry = 0;
constexpr int kBoughtEntry = 1;

std::string BackgroundOf(int res) {
  return ResPath::GetBigPainting(Format("dailyfb_itembg_%d", res));
}

}  // namespace

// ---- A difficulty ----

bool DailyJQFbDifficultyRender::IsLocked(const StoryDifficulty& level, int open_chapter,
                                         int open_level) {
  // Progress compares by chapter first, then by difficulty. With chapter 2 and level 1 open,
  // chapter 1 is open at every level, chapter 2 is locked from level 2 up, and chapter 3 is locked
  // whole.
  return level.chapter > open_chapter ||
         (level.chapter == open_chapter && level.level > open_level);
}

void DailyJQFbDifficultyRender::CreateChild() {
  const Node& frame = GetNode("img9_frame");
  // The sprite is sized to the frame, not to its own placeholder, and starts with picture 1 until
  // OnFlush sets the chapter's.
  background_ = GetNode("ph_jq_bg").Add<Sprite>(BackgroundOf(1), frame.ContentSize());
  background_->SetPosition(GetNode("ph_jq_bg").ContentSize().Center() + Vec2{0, kBackgroundLift});
  Image("img_not_open_yet").SetGray(true);
}

Node* DailyJQFbDifficultyRender::CreateSelectEffect() {
  Sprite& mark = Add<Sprite>(ResPath::GetDaily("img9_select"), ContentSize());
  mark.SetPosition(ContentSize().Center());
  // A picture without width is taken as one that failed to load; it is logged and the cell gets no
  // selection mark.
  if (mark.PictureSize().width <= 0) {
    WarningLog("DailyJQFbDifficultyRender:CreateSelectEffect fail");
    return nullptr;
  }
  return &mark;
}

void DailyJQFbDifficultyRender::OnFlush() {
  // A cell without data is hidden: the grid makes three cells, while a chapter may have fewer
  // difficulties.
  SetVisible(HasData());
  if (!HasData()) return;
  const StoryDifficulty& level = GetData();
  background_->SetPicture(BackgroundOf(source_.ChapterRes(level.chapter)));
  // Levels count from 0 and the pictures from 1, so level 0 shows difficulty_1.
  Image("img_difficulty").SetPicture(ResPath::GetDaily(Format("difficulty_%d", level.level + 1)));
  // Bought entries are added to both sides: 1 used of 1 with 1 bought reads 2/2.
  Text("text_num_times")
      .Set(Format("%d/%d", int64_t{level.used_times} + level.buy_times,
                  int64_t{level.day_times} + level.buy_times));
  const bool locked = IsLocked(level, source_.OpenChapter(), source_.OpenLevel());
  // Bought entries do not count here; this is the same test that makes the enter button offer a
  // purchase.
  const bool used_up = level.used_times >= level.day_times;
  // The picture greys for either reason, while the difficulty mark greys for a lock alone, which
  // tells the two states apart.
  background_->SetGray(locked || used_up);
  Image("img_difficulty").SetGray(locked);
  Show("img_not_open_yet", locked);
}

// ---- The window ----

DailyJuQingFbView::DailyJuQingFbView(StoryChapterSource& source)
    : XuiBaseView({.name = "DailyJuQingFbView",
                   .title = Lang("Daily", "Title"),
                   .config_tab = {{"daily_pop_ui_cfg", "layout_juqingfb"}},
                   .is_modal = true,
                   .background_opacity = 0}),
      source_(source) {}

// Kept here because deleting the owned Alert needs its full type, which the header does not
// include.
DailyJuQingFbView::~DailyJuQingFbView() = default;

void DailyJuQingFbView::LoadCallBack(int, int loaded_times) {
  // A later load must not place the widgets, wire the clicks or register the guide again.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetDaily("title"));
  for (size_t i = 0; i < cells_.size(); ++i) {
    cells_[i] = Place<BaseCell>(Format("ph_cell_%d", i + 1));
  }
  grid_ = Place<BaseGrid<DailyJQFbDifficultyRender>>("ph_jq_difficulity_list");
  // The cells need the source in their constructor, so the grid is given a factory that passes it
  // on.
  grid_->SetRowFactory([this] { return std::make_unique<DailyJQFbDifficultyRender>(source_); });
  // A locked difficulty ignores the player's taps; the window's own choice of the first one on
  // showing is made whatever its lock, so the chapter's demands are on view even before it opens.
  grid_->SetSelectFilter([this](const StoryDifficulty& level, int) {
    return choosing_first_ ||
           !DailyJQFbDifficultyRender::IsLocked(level, source_.OpenChapter(), source_.OpenLevel());
  });
  grid_->SetSelectCallBack(
      [this](const StoryDifficulty& level, int) { OnSelectDifficulty(level); });
  grid_->CreateCells(kDifficulties);
  OnClick("btn_quick_pass", [this] { OnClickQuickPass(); });
  OnClick("btn_enter_fb", [this] { OnClickEnter(); });
  OnClick("btn_return", [this] { Close(); });
  OnClick("layout_check_quick", [this] { FlipRecycle(); });
  // Lets the tutorial find the enter and close buttons by name. The registration captures this
  // window, so it is held until release and must not outlast it.
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::Daily,
      [this](std::string_view ui_name, const GuideTargets::Params&) -> std::optional<GuideTarget> {
        // While the window is not open its buttons are no valid targets, so the tutorial gets
        // nothing.
        if (!IsOpen()) return std::nullopt;
        if (ui_name == kEnterButtonGuide) {
          return GuideTarget{.node = FindNode("btn_enter_fb"),
                             .action = [this] { OnClickEnter(); }};
        }
        if (ui_name == GuideUIName::CloseBtn) {
          return GuideTarget{.node = FindNode(kCloseButtonName), .action = [this] { Close(); }};
        }
        return std::nullopt;
      });
}

// Runs on each showing, so the texts, entry counts and hook are read anew even when the widgets
// were loaded before.
void DailyJuQingFbView::ShowIndexCallBack(int) {
  if (!record_) return;
  Text("text_fb_name").Set(record_->chapter_name);
  grid_->SetDataList(source_.Levels(record_->chapter));
  Show("img_hook_quick", source_.IsAutoToNvwashi());
  // The old choice is dropped before a new one is made. If the chapter has no difficulties it
  // stays empty, and the enter and quick pass buttons then do nothing.
  selected_.reset();
  if (!grid_->GetData(0)) return;
  // The flag lets this one selection through the filter. It covers just this call and is cleared
  // straight after, so that the player's taps are filtered again.
  choosing_first_ = true;
  grid_->SelectIndex(0);
  choosing_first_ = false;
}

// The chapter record is kept, so a later showing without new chapter data uses the same chapter
// again.
void DailyJuQingFbView::ReleaseCallBack() {
  grid_ = {};
  cells_ = {};
  buy_alert_.reset();
  selected_.reset();
}

void DailyJuQingFbView::OnSelectDifficulty(const StoryDifficulty& level) {
  // Held as a copy, so the choice does not depend on the grid's rows, which are replaced on the
  // next showing.
  selected_ = level;
  Text("lbl_level").Set(RoleData::GetLevelString(level.role_level));
  Text("lbl_capability").Set(Format("%d", level.capability));
  Text("lbl_three_star")
      .Set(TimeUtil::FormatSecond2Str(level.sec_3_star) + Lang("Daily", "TongGuan"));
  Text("lbl_best_name").Set(level.winner_name);
  Text("lbl_best_time").Set(BestTimeText(level.global_min_time));
  Text("lbl_self_time").Set(BestTimeText(level.min_time));
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (level.drops[i]) {
      cells_[i]->SetData(*level.drops[i]);
    } else {
      // Clearing matters when the choice moves to a difficulty with fewer rewards, as the cells
      // are shared by all three.
      cells_[i]->ClearData();
    }
  }
}

void DailyJuQingFbView::FlipRecycle() {
  source_.SetIsAutoToNvwashi(!source_.IsAutoToNvwashi());
  // The hook is drawn from the source after the change, not from a local guess, so it shows the
  // value actually stored.
  Show("img_hook_quick", source_.IsAutoToNvwashi());
}

void DailyJuQingFbView::OnClickQuickPass() {
  if (!selected_) return;
  // The recycle setting is read at the moment of the click and sent as 1 or 0.
  dungeon::SendStoryFBAutoReq(selected_->chapter, selected_->level,
                              source_.IsAutoToNvwashi() ? 1 : 0);
}

void DailyJuQingFbView::OnClickEnter() {
  if (!selected_) return;
  // Only the day's own entries are compared: with 2 a day, the third press has none left and leads
  // to the purchase.
  if (selected_->used_times < selected_->day_times) {
    dungeon::SendEnterStoryFb(selected_->chapter, selected_->level, kFreeEntry);
    return;
  }
  AskToBuy();
}

void DailyJuQingFbView::AskToBuy() {
  if (!buy_alert_) buy_alert_ = std::make_unique<Alert>();
  // The price grows with each entry bought today: at a base of 10 the first costs 10 and, after
  // two purchases, the third costs 10 * (2 + 1) = 30. The count is widened before adding so the
  // sum is done in 64 bits.
  const int64_t price = source_.BuyTimesCostAddGold() * (int64_t{selected_->buy_times} + 1);
  buy_alert_->SetLableString(Lang("Daily", "BuyTimesCostAddGold", price));
  // The entry bought is the difficulty chosen when the player agrees.
  buy_alert_->SetOkFunc([this] {
    // The choice is read when the player agrees and may have been cleared by then, hence the
    // second test.
    if (selected_) dungeon::SendEnterStoryFb(selected_->chapter, selected_->level, kBoughtEntry);
  });
  buy_alert_->Open();
}

}  // namespace corvanth
