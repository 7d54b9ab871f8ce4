/*
 * Shows the story chapters as a grid of cards with a strip of page toggles, and plugs this page
 * into the daily window. Grid and strip keep in step both ways: a toggle turns the grid's page,
 * and a page change in the grid lights the toggle. Choosing a card opens that chapter through the
 * daily controller. A tutorial reaches a card through the lookup registered by PlugInto, which
 * finds the page and asks it for the cell.
 */
#include "features/dungeons/daily/juqing/daily_juqing_page.h"

#include "base/format.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/text.h"
#include "engine/nodes/sprite.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_data.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/daily/daily_view_index.h"
#include "features/dungeons/daily/juqing/story_chapter_rules.h"
#include "features/dungeons/daily/pop/story_chapter_source.h"
#include "framework/constants/guide_module_name.h"
#include "framework/resources/ui_folders.h"
#include "player/guide/guide_targets.h"
#include "ui/widgets/radio_button.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "daily_juqing_ui_cfg";
constexpr int kStarsPerReward = 3;
constexpr float kTogglePitch = 35;
constexpr int kSelectZOrder = 10;
// The tutorial's name for a chapter card; its parameter is the card's place in the grid, from 0.
constexpr std::string_view kChapterCellTarget = "DailyJuQingCell";

std::optional<GuideTarget> FindChapterCell(DailyView& view, std::string_view ui_name,
                                           const GuideTargets::Params& params) {
  // The window registers a lookup of its own under the same module name, so names other than the
  // card's are left unanswered here.
  if (ui_name != kChapterCellTarget || params.empty()) return std::nullopt;
  const std::optional<int> position = ParseInt(params.front());
  DailyJuQingFbPage* page = view.FindPage<DailyJuQingFbPage>(DailyViewIndex::JuQing);
  if (!position || !page) return std::nullopt;
  return page->GuideCell(*position);
}

}  // namespace

// ---- Cell ----

Node* DailyJuQingFbTypeRender::CreateSelectEffect() {
  Node* frame = FindNode("img9_frame");
  if (!frame) {
    DebugLog("DailyJuQingFbTypeRender:CreateSelectEffect fail");
    return nullptr;
  }
  // The mark takes the frame's size, position and anchor, so it covers the frame exactly.
  Sprite& mark = Add<Sprite>(ResPath::GetDaily("img9_select"), frame->ContentSize());
  mark.SetPosition(frame->Position());
  mark.SetAnchor(frame->Anchor());
  mark.SetZOrder(kSelectZOrder);
  return &mark;
}

void DailyJuQingFbTypeRender::OnFlush() {
  SetVisible(HasData());
  if (!HasData()) return;
  const StoryChapterRow& row = GetData();
  if (!data_.GetStoryFbData(row.chapter, 0)) return;
  const std::optional<StoryChapterLock> lock = StoryChapterLockOf(data_, row.chapter);
  // A chapter without a lock is open; a locked card takes no touches, so it cannot be chosen by
  // tapping.
  SetTouchEnabled(!lock);
  for (const std::string_view name :
       {"img_not_open_yet", "text_str_need_task", "text_need_task_name"}) {
    // Set both ways, because a reused cell may still show the lock notice of the chapter it held
    // before.
    Show(name, lock.has_value());
  }
  if (lock) {
    Text("text_str_need_task").Set(lock->need);
    Text("text_need_task_name").Set(lock->detail);
  }
  Image("img_bg").SetPicture(ResPath::GetDaily(Format("juqing_card_%d", row.res)));
  Text("text_title").Set(row.chapter_name);
  // Cells are reused from page to page, so a reward that is absent clears its name.
  Text("text_reward_1").Set(row.reward_1_name.value_or(""));
  Text("text_reward_2").Set(row.reward_2_name.value_or(""));
  ShowStars(1, row.rewart_1_star);
  ShowStars(2, row.rewart_2_star);
}

// A reward without a grade leaves its stars as they are.
void DailyJuQingFbTypeRender::ShowStars(int reward, const std::optional<int>& stars) {
  if (!stars) return;
  // All three stars are set each time: a grade of 2 shows stars 1 and 2 and hides star 3, whatever
  // the cell showed before.
  for (int star = 1; star <= kStarsPerReward; ++star) {
    Show(Format("img_star_%d_%d", reward, star), star <= *stars);
  }
}

// ---- Page ----

DailyJuQingFbPage::DailyJuQingFbPage(DailyView* view) : data_(view->Data()) {}

Token DailyJuQingFbPage::PlugInto(DailyView& view) {
  using DailyViewIndex::JuQing;
  // The callbacks registered below hold the view by reference, so the returned token must end
  // before the view does.
  auto tokens = std::make_shared<Scope>();
  *tokens += TabRegistry::AddPage(view.GetViewName(),
                                  {.index = JuQing,
                                   .label = DailyView::TabLabel(JuQing),
                                   .page = PageOf<DailyJuQingFbPage>(&view),
                                   .config_tab = {{std::string(kLayouts), "layout_panel_juqing"}}});
  *tokens += Tour::Add(
      "DailyJuQingFbPage", [&view] { view.Open(JuQing); }, 0, [&view] { view.Close(); });
  *tokens += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::Daily,
      [&view](std::string_view ui_name, const GuideTargets::Params& params) {
        return FindChapterCell(view, ui_name, params);
      });
  return Token::OnEnd([tokens] { tokens->Clear(); });
}

void DailyJuQingFbPage::LoadCallBack() {
  juqing_grid_radio_ = Radio("radio_jq_grid_page");
  juqing_grid_radio_->SetSelectCallback([this](int page) { OnJuQingRadioPageCallback(page); });
  // One cell for each chapter number from 0 up to the highest: a highest chapter of 7 gives 8
  // cells.
  const int cells = DailyData::GetStoryFbCfgMaxChapter() + 1;
  fb_juqing_grid_ = Place<BaseGrid<DailyJuQingFbTypeRender>>("ph_fbpage");
  fb_juqing_grid_->SetRowFactory(
      [this] { return std::make_unique<DailyJuQingFbTypeRender>(data_); });
  fb_juqing_grid_->SetSelectCallBack(
      [this](const StoryChapterRow& row, int) { OnSelectJuQingGridCell(row); });
  fb_juqing_grid_->SetPageChangeCallBack(
      [this](int page) { juqing_grid_radio_->ShowSelected(page); });
  fb_juqing_grid_->CreateCells(cells);
  // Must come after the strip is fetched, since it reads the strip's width and lights its first
  // page.
  InitJuQingGridToggleBtn(cells);
}

void DailyJuQingFbPage::OnFlush(const FlushRequests&) {
  fb_juqing_grid_->SetDataMap(data_.GetStoryClientGridCfg());
}

void DailyJuQingFbPage::ReleaseCallBack() {
  // GuideCell tests this handle, so once it is emptied a tutorial gets no target instead of a cell
  // of the released page.
  fb_juqing_grid_ = {};
  juqing_grid_radio_ = {};
}

void DailyJuQingFbPage::InitJuQingGridToggleBtn(int cells) {
  // Rounds up, so a last page that is only partly filled still counts: if a page held 4 chapters,
  // 9 cells would give (9 + 3) / 4 = 3 pages.
  const int pages = cells > 0 ? (cells + kChaptersPerPage - 1) / kChaptersPerPage : 0;
  RadioButton& strip = *juqing_grid_radio_;
  const float middle = strip.ContentSize().width / 2;
  const int shown = std::min(pages, kMostToggles);
  // Goes through the whole set of toggle nodes, not just those shown, so that the spare ones are
  // hidden.
  for (int toggle = 0; toggle < kMostToggles; ++toggle) {
    Node& node = GetNode(Format("toggle_radio%d", toggle));
    node.SetVisible(toggle < shown);
    // Centres the visible toggles on the strip. Three stand at -35, 0 and +35 from the middle, two
    // at -17.5 and +17.5; dividing by 2.0F rather than 2 keeps that half step.
    const float x = middle + (toggle - (shown - 1) / 2.0F) * kTogglePitch;
    node.SetPosition({x, node.Position().y});
  }
  strip.ShowSelected(1);
}

void DailyJuQingFbPage::OnJuQingRadioPageCallback(int page) { fb_juqing_grid_->ChangeToPage(page); }

void DailyJuQingFbPage::OnSelectJuQingGridCell(const StoryChapterRow& row) {
  DailyCtrl::Instance().OpenJuQingFbView(
      {.chapter = row.chapter, .chapter_name = row.chapter_name});
}

void DailyJuQingFbPage::AutoChangePage() {
  // Works on the grid directly, so it may be called only while the page is loaded; the same holds
  // for CurrentPage.
  fb_juqing_grid_->ChangeToPage(StoryPageToResume(data_, kChaptersPerPage));
}

std::optional<GuideTarget> DailyJuQingFbPage::GuideCell(int position) {
  if (!fb_juqing_grid_) return std::nullopt;
  DailyJuQingFbTypeRender* cell = fb_juqing_grid_->GetItemAt(position);
  // A position without a cell gives the tutorial no target.
  if (!cell) return std::nullopt;
  // The action keeps its own copy of the handle instead of the page, and tests it when it runs,
  // because the tap may come after the page has been released.
  Handle<BaseGrid<DailyJuQingFbTypeRender>> grid = fb_juqing_grid_;
  return GuideTarget{.node = cell, .action = [grid, position] {
                       if (grid) grid->SelectIndex(position);
                     }};
}

int DailyJuQingFbPage::CurrentPage() const { return fb_juqing_grid_->GetCurPageIndex(); }

}  // namespace corvanth
