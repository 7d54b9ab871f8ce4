#include "features/dungeons/scene/task_follow_panel.h"

#include <algorithm>
#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/hud/hud.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "ui/controls/progress_bar.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

constexpr float kLineStep = 32;      // Between the tops of two lines.
constexpr float kFirstLineTop = 14;  // Below the page's top edge.
constexpr Size kLineBox{237, 20};
constexpr float kLineX = 10;
constexpr int kColumnX = 5;      // Where a column has no x of its own.
constexpr float kBelowBar = 46;  // From the panel's top to a page's top.
constexpr float kCellScale = 0.85F;
constexpr Size kBarSize{200, 22};
constexpr std::string_view kBarFrame = "prog_107";
constexpr std::string_view kBarMask = "prog_109_mask";
constexpr Size kSlideButton{30, 44};
// A tick of a count-down on a whole second may arrive a hair before it, in floating point.
constexpr double kTickSlack = 1e-6;
constexpr float kTitleY = 23.5F;
constexpr float kTitleSpan = 200;  // Over which the title buttons spread.
constexpr float kTitleLeft = 30;
constexpr float kFirstMarkerShift = 5;
constexpr double kSlideSeconds = 0.3;
constexpr int kSlideInDepth = 999;

HAlign ToHAlign(RichHAlignment alignment) {
  return alignment == RichHAlignment::HA_CENTER ? HAlign::kCenter : HAlign::kLeft;
}

float ToFloat(int value) { return static_cast<float>(value); }

}  // namespace

// ---- One page --------------------------------------------------------------------------------

FuBenTaskFollowItem::FuBenTaskFollowItem()
    : background_(&Add<Sprite>(ResPath::GetCommon("img9_108"), Size{Width, Height})) {
  SetName("FuBenTaskFollowItem");
  SetAnchor({0, 0});
  SetContentSize({Width, Height});
  background_->SetAnchor({0, 0});
  background_->SetZOrder(-1);
}

FuBenTaskFollowItem::~FuBenTaskFollowItem() = default;

std::string FuBenTaskFollowItem::CountDownKey(int page, int line) {
  // Page and line written one after the other, without the separator, would give page 1 line 13
  // and page 11 line 3 the same key, and the later count-down would end the earlier one.
  return Format("fb_follow_%d_%d", page, line);
}

float FuBenTaskFollowItem::PageHeight(size_t lines) {
  const float grown = Height + kLineStep * (static_cast<float>(lines) - 2);
  return std::max(grown, Height);
}

void FuBenTaskFollowItem::SetData(TaskFollowPage page) {
  data_ = std::move(page);
  OnFlush();
}

void FuBenTaskFollowItem::OnFlush() {
  if (!data_) {
    Node::SetVisible(false);
    return;
  }
  for (auto& [line, node] : lines_) node->Set("");
  for (auto& [cell, node] : columns_) node->Set("");
  const float height = PageHeight(data_->text_t.size());
  SetContentSize({Width, height});
  background_->SetContentSize({Width, height});
  // A page hangs from the top of the room below the bar; one taller than that room scrolls.
  if (const Node* room = Parent()) {
    SetPosition({(room->ContentSize().width - Width) / 2, room->ContentSize().height - height});
  }
  for (size_t i = 0; i < data_->text_t.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    count_downs_.erase(line);
    const float top = height - kLineStep * static_cast<float>(i) - kFirstLineTop;
    const TaskFollowText& text = data_->text_t[i];
    if (Split(text.str, kTaskFollowColumns).size() > 1) {
      DrawColumns(line, text, top);
    } else {
      DrawLine(line, text, top);
    }
  }
  // Lines past the page's end count no longer.
  std::erase_if(count_downs_, [this](const auto& entry) {
    return entry.first > static_cast<int>(data_->text_t.size());
  });
  DrawButtons();
  DrawImages();
  DrawChecks();
  DrawBars();
  DrawCells();
}

RichText& FuBenTaskFollowItem::LineNode(int line, const TaskFollowText& text) {
  RichText*& node = lines_[line];
  if (node == nullptr) {
    node = &Add<RichText>("", Theme::Font("rich_small"));
    node->SetName(Format("line_%d", line));
    node->SetBox(kLineBox);
    node->SetAnchor({0, 1});
    // As the line first came: a later page does not move its alignment.
    if (text.alg) node->SetHAlign(ToHAlign(*text.alg));
  }
  return *node;
}

RichText& FuBenTaskFollowItem::ColumnNode(int line, size_t column) {
  RichText*& node = columns_[{line, column}];
  if (node == nullptr) {
    node = &Add<RichText>("", Theme::Font("rich_small"));
    node->SetName(Format("line_%d_%d", line, column + 1));
    node->SetBox(kLineBox);
    node->SetAnchor({0, 1});
  }
  return *node;
}

void FuBenTaskFollowItem::DrawLine(int line, const TaskFollowText& text, float y) {
  RichText& node = LineNode(line, text);
  node.SetPosition({kLineX, y});
  if (text.timer) return StartCountDown(line, text, node);
  node.Set(text.str);
}

void FuBenTaskFollowItem::DrawColumns(int line, const TaskFollowText& text, float y) {
  const std::vector<std::string> parts = Split(text.str, kTaskFollowColumns);
  for (size_t j = 0; j < parts.size(); ++j) {
    RichText& node = ColumnNode(line, j);
    const int x = j < text.posx_t.size() ? text.posx_t[j] : kColumnX;
    node.SetPosition({ToFloat(x), y});
    if (j < text.alg_t.size()) node.SetHAlign(ToHAlign(text.alg_t[j]));
    node.Set(parts[j]);
  }
}

void FuBenTaskFollowItem::StartCountDown(int line, const TaskFollowText& text, RichText&) {
  // A line of so many seconds counts them whole, so that a line of 30 seconds first shows 30. One
  // that ends at a server time counts to it by the server's clock, as the HUD's icon does: from
  // the start of the current second it would show up to a second too much.
  const auto timer = static_cast<double>(*text.timer);
  const double total =
      *text.timer > kTaskFollowAbsoluteTime ? timer - TimeCtrl::GetServerTime() : timer;
  UpdateCallBack(line, 0, total);
  if (total <= 0) return;
  count_downs_[line] = CountDownManager::AddCountDown(
      CountDownKey(index_, line),
      {.total_time = total,
       .interval = 1,
       .on_update = [this, line](double elapsed,
                                 double all) { UpdateCallBack(line, elapsed, all); },
       .on_complete = [this, line] { CompleteCallBack(line); }});
}

void FuBenTaskFollowItem::UpdateCallBack(int line, double elapsed, double total) {
  if (!data_ || line < 1 || line > static_cast<int>(data_->text_t.size())) return;
  const auto found = lines_.find(line);
  if (found == lines_.end()) return;
  const double left = std::max(0.0, std::floor(total) - std::floor(elapsed + kTickSlack));
  const std::string time = TimeUtil::FormatSecond(left, TimeUtil::SecondStyle::kMinutes);
  found->second->Set(Format(data_->text_t[static_cast<size_t>(line) - 1].str, time));
}

void FuBenTaskFollowItem::DrawButtons() {
  for (size_t i = 0; i < data_->btns_t.size(); ++i) {
    const TaskFollowButton& spec = data_->btns_t[i];
    if (i == buttons_.size()) {
      PushButton& button = Add<PushButton>("", Theme::Style("button_small"));
      button.SetName(Format("btn_%d", i + 1));
      button.SetPicture(ResPath::GetCommon("btn_118"));
      button.SetPosition({ToFloat(spec.x), ToFloat(spec.y)});
      button.SetOnClick(spec.func);
      buttons_.push_back(&button);
    }
    PushButton& button = *buttons_[i];
    button.SetCaption(spec.txt);
    button.SetEnabled(spec.enable);
    button.Node::SetVisible(spec.visible);
  }
}

void FuBenTaskFollowItem::DrawImages() {
  for (size_t i = 0; i < data_->imgs_t.size(); ++i) {
    const TaskFollowImage& spec = data_->imgs_t[i];
    if (i == images_.size()) {
      Sprite& image = Add<Sprite>();
      image.SetPosition({ToFloat(spec.x), ToFloat(spec.y)});
      images_.push_back(&image);
    }
    images_[i]->SetPicture(spec.path);
  }
}

void FuBenTaskFollowItem::DrawChecks() {
  for (size_t i = checks_.size(); i < data_->check_t.size(); ++i) {
    const TaskFollowCheck& spec = data_->check_t[i];
    CheckBox& box = Add<CheckBox>(spec.txt, Theme::Style("task_follow_check"));
    box.SetName(Format("check_%d", i + 1));
    box.SetAnchor({0, 0.5F});
    box.SetPosition({ToFloat(spec.x), ToFloat(spec.y)});
    box.SetOn(spec.def_sec);
    box.SetOnChange(spec.func);
    checks_.push_back({&box});
  }
}

void FuBenTaskFollowItem::DrawBars() {
  for (size_t i = 0; i < data_->prog_t.size(); ++i) {
    const TaskFollowBar& spec = data_->prog_t[i];
    if (i == bars_.size()) {
      const Vec2 at{ToFloat(spec.x), ToFloat(spec.y)};
      // The frame behind the bar, and the mask over it.
      Add<Sprite>(ResPath::GetCommon(kBarFrame), kBarSize).SetPosition(at);
      ProgressBar& bar = Add<ProgressBar>(spec.p);
      bar.SetName(Format("prog_%d", i + 1));
      bar.SetContentSize(kBarSize);
      bar.SetAnchor({0.5F, 0.5F});
      bar.SetPosition(at);
      bar.SetTrackVisible(false);
      Add<Sprite>(ResPath::GetCommon(kBarMask), kBarSize).SetPosition(at);
      bars_.push_back({&bar});
    }
    ProgressBar& bar = *bars_[i].bar;
    bar.SetPercent(std::clamp(spec.per, 0, 100));
    bar.SetText(spec.txt);
  }
}

void FuBenTaskFollowItem::DrawCells() {
  for (size_t i = 0; i < data_->item_t.size(); ++i) {
    const TaskFollowItem& spec = data_->item_t[i];
    if (i == cells_.size()) {
      std::unique_ptr<BaseCell> made =
          spec.itemRender ? spec.itemRender() : std::make_unique<BaseCell>();
      BaseCell& cell = AddChild(std::move(made));
      cell.SetAnchor({0, 0});
      cell.SetScale(kCellScale);
      cell.SetPosition({ToFloat(spec.x) * kCellScale, ToFloat(spec.y)});
      cells_.push_back(&cell);
    }
    cells_[i]->SetData(spec.item_data);
  }
}

// ---- The panel -------------------------------------------------------------------------------

FuBenTaskFollow::FuBenTaskFollow(std::function<TaskFollowPages()> pages)
    : source_(std::move(pages)),
      panel_(Add<Node>()),
      pages_(panel_.Add<ScrollView>()),
      bar_(panel_.Add<Node>()),
      bar_image_(bar_.Add<Sprite>()),
      slide_out_(bar_.Add<PushButton>("", Theme::Style("button_picture"))),
      slide_in_(Add<PushButton>("", Theme::Style("button_picture"))) {
  SetName("FuBenTaskFollow");
  panel_.SetName("layout_task_follow");
  panel_.SetContentSize({Width, Height});
  pages_.SetName("scroll_pages");
  pages_.SetAnchor({0, 0});
  pages_.SetContentSize({Width, Height - kBelowBar});
  pages_.SetBounce(false);
  pages_.SetShowsScrollBar(true);
  bar_.SetName("layout_bar");
  bar_.SetContentSize({Width, BarHeight});
  bar_.SetPosition({0, Height - BarHeight});
  bar_image_.SetName("img_bar");
  bar_image_.SetFit(Sprite::Fit::kStretch);
  bar_image_.SetAnchor({0, 0});
  bar_image_.SetContentSize({Width, BarHeight});
  slide_out_.SetName("btn_slide_out");
  slide_out_.SetPicture(ResPath::GetMainui("top2_show"));
  slide_out_.SetContentSize(kSlideButton);
  slide_out_.SetAnchor({1, 0.5F});
  slide_out_.SetPosition({Width, BarHeight / 2});
  slide_out_.SetOnClick([this] { OnClickLeft(); });
  slide_out_.Node::SetVisible(false);
  slide_in_.SetName("btn_slide_in");
  slide_in_.SetPicture(ResPath::GetMainui("top2_hide"));
  slide_in_.SetContentSize(kSlideButton);
  slide_in_.SetAnchor({0, 0.5F});
  slide_in_.SetZOrder(kSlideInDepth);
  slide_in_.SetOnClick([this] { OnClickRight(); });
  slide_in_.Node::SetVisible(false);
  // A scene that has no pages to show shows no panel.
  SetVisible(false);
  OnFlush();
}

FuBenTaskFollow::~FuBenTaskFollow() = default;

void FuBenTaskFollow::OnResize() {
  const float top = ContentSize().height;
  panel_.SetPosition({panel_.Position().x, top - Height});
  slide_in_.SetPosition({0, top - BarHeight / 2});
}

void FuBenTaskFollow::OnFlush() {
  if (source_) SetTaskFollowData(source_());
}

float FuBenTaskFollow::TitleX(int page, size_t pages) {
  return kTitleSpan / static_cast<float>(pages) * (static_cast<float>(page) - 0.5F) + kTitleLeft;
}

float FuBenTaskFollow::MarkerX(int page, size_t pages) {
  const float x = kTitleSpan / static_cast<float>(pages) * (static_cast<float>(page) - 0.5F);
  return page == 1 ? x + kFirstMarkerShift : x;
}

void FuBenTaskFollow::SetTaskFollowData(TaskFollowPages pages) {
  if (pages.empty()) return;
  slide_out_.Node::SetVisible(true);
  last_count_ = pages.size();
  bar_image_.SetPicture(ResPath::GetMainui(pages.size() > 1 ? "task_bar" : "task_bar2"));
  for (size_t i = 0; i < pages.size(); ++i) {
    const int page = static_cast<int>(i) + 1;
    TaskFollowPage& record = pages[i];
    if (!titles_.contains(page)) {
      PushButton& title = bar_.Add<PushButton>("", Theme::Style("button_picture"));
      title.SetName(Format("btn_title_%d", page));
      title.SetPicture(ResPath::GetMainui(record.tab_img));
      title.SetAnchor({0.5F, 0.5F});
      title.SetPosition({TitleX(page, pages.size()), kTitleY});
      title.SetOnClick([this, page] { OnSelectTittleButton(page); });
      titles_[page] = &title;
    }
    if (!items_.contains(page)) {
      std::unique_ptr<FuBenTaskFollowItem> made =
          record.render ? record.render() : std::make_unique<FuBenTaskFollowItem>();
      FuBenTaskFollowItem& item = pages_.Inner().AddChild(std::move(made));
      item.SetName(Format("page_%d", page));
      item.SetIndex(page);
      items_[page] = &item;
    }
    items_[page]->SetData(std::move(record));
  }
  OnSelectTittleButton(cur_page_);
  if (!IsVisible()) {
    SetVisible(true);
    Hud::Refresh();
  }
}

void FuBenTaskFollow::OnSelectTittleButton(int page) {
  for (auto& [index, item] : items_) item->Node::SetVisible(index == page);
  cur_page_ = page;
  FitShownPage();
  if (items_.size() <= 1) return;
  if (marker_ == nullptr) {
    marker_ = &bar_.Add<Sprite>(ResPath::GetMainui("task_flag"));
    marker_->SetName("img_task_flag");
  }
  marker_->SetPosition({MarkerX(page, last_count_), kTitleY});
}

// The room scrolls over the shown page's length, and every page hangs from the room's top. A
// redraw of the same length keeps the offset where the player scrolled it. The plain rule would
// hang a page of any length from under the bar with nothing to hold it, so a long one (the
// arena's ranking with its reward cells) reaches far below the panel, over the joystick, and
// takes the touches meant for it: here a page stops at the panel's bottom and scrolls instead.
void FuBenTaskFollow::FitShownPage() {
  const auto shown = items_.find(cur_page_);
  const float length = shown == items_.end() ? 0 : shown->second->ContentSize().height;
  pages_.SetInnerLength(length);
  Node& room = pages_.Inner();
  for (auto& [index, item] : items_) {
    item->SetPosition({(room.ContentSize().width - FuBenTaskFollowItem::Width) / 2,
                       room.ContentSize().height - item->ContentSize().height});
  }
}

void FuBenTaskFollow::OnClickLeft() {
  const float y = panel_.Position().y;
  panel_.StopAllActions();
  panel_.RunAction(
      actions::Sequence({actions::MoveTo(kSlideSeconds, {-Width, y}), actions::Call([this] {
                           slide_in_.Node::SetVisible(true);
                           panel_.SetVisible(false);
                         })}));
}

void FuBenTaskFollow::OnClickRight() {
  slide_in_.Node::SetVisible(false);
  panel_.StopAllActions();
  panel_.SetVisible(true);
  panel_.RunAction(actions::MoveTo(kSlideSeconds, {0, panel_.Position().y}));
}

void FuBenTaskFollow::SetPanelVisible(bool visible) { panel_.SetVisible(visible); }

bool FuBenTaskFollow::GetPanelVisible() const { return panel_.IsVisible(); }

}  // namespace corvanth
