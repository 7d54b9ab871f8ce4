/*
 * Builds the melee's HUD panel from a title strip and two pages and redraws it from the melee's
 * data object, which it only reads. Init builds the frame through the slide helper, hangs strip
 * and pages on it, picks the info tab and draws once; DestroyTaskView empties the handles and
 * releases the frame. In between, the flush methods copy data into labels and lists, and the tab
 * buttons switch pages before redrawing the one shown. Whether the slide helper holds a frame is
 * the test for being built, so a flush or tab tap outside that span returns early.
 */
#include "features/arenas/qunxian_luandou/qunxian_luandou_view.h"

#include <string>

#include "base/maths.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "qunxian_luandou_ui_cfg";
// The table's first record is the ranking page, its second the info page.
constexpr std::string_view kRankRecord = "layout_rank";
constexpr std::string_view kInfoRecord = "layout_info";
constexpr Size kTabSize = {96, 40};
// The same names serve both row types: ranking rows fill these labels, side rows hide them.
constexpr std::string_view kTemplateLabels[] = {"lbl_rank", "lbl_name", "lbl_integral"};
// The side row's place, name and score stand at these x, the lead tag beside the score.
constexpr float kIndexX = 14;
constexpr float kNameLeft = 32;
constexpr float kScoreRight = 166;
constexpr float kTagX = 198;

// Camps are counted from 1; a side the server sends may be any number.
Color SideColor(int side) { return CAMP_COLOR3B[ClampToInt(int64_t{side} + 1)]; }

// Sides count from 0 here: with three names in the list, side 2 gives the third, while side 3 or
// -1 gives an empty string instead of reading outside the vector.
std::string SideName(int side) {
  const std::vector<std::string> names = LangList("Activity", "QunXianLuanDouSideName");
  if (side < 0 || side >= std::ssize(names)) return {};
  return names[static_cast<size_t>(side)];
}

}  // namespace

// ---- Rows -------------------------------------------------------------------------------------

void QunXianLuanDouRankItemRender::OnFlush() {
  if (!HasData()) return;
  const QunXianLuanDouRankRow& row = GetData();
  // The row's index counts from 0 and the shown place from 1, so index 0 prints 1. Widening to 64
  // bits first keeps the addition from overflowing at the largest int.
  Text("lbl_rank").Set(std::to_string(int64_t{row.index} + 1));
  Text("lbl_name").Set(row.name);
  Text("lbl_integral").Set(std::to_string(row.score));
}

// Hides the labels that the row's template brings and adds its own, all centred on half the row's
// height; OnFlush then has only to fill them.
void QunXianLuanDouSideItemRender::CreateChild() {
  for (std::string_view name : kTemplateLabels) Show(name, false);
  const float y = ContentSize().height / 2;
  // The horizontal anchor decides what x fixes: 0.5 centres the place on 14, 0 lets the name grow
  // rightwards from 32, and 1 makes the score end at 166, so longer numbers grow to the left.
  const auto text = [&](const char* name, float x, float anchor_x) -> Label& {
    Label& label = Add<Label>("", TextStyle{.size = kFontSize, .outline = 1});
    label.SetName(name);
    label.SetAnchor({anchor_x, 0.5F});
    label.SetPosition({x, y});
    return label;
  };
  index_ = text("lbl_side_index", kIndexX, 0.5F);
  name_ = text("lbl_side_name", kNameLeft, 0);
  score_ = text("lbl_side_score", kScoreRight, 1);
  Sprite& tag = Add<Sprite>(ResPath::GetCommon("tag_lingxian"));
  tag.SetName("img_side_lead");
  tag.SetScale(kTagScale);
  tag.SetPosition({kTagX, y});
  tag.SetVisible(false);
  lead_tag_ = tag;
}

void QunXianLuanDouSideItemRender::OnFlush() {
  if (!HasData()) return;
  const QunXianLuanDouSideVo& row = GetData();
  const Color color = SideColor(row.side);
  // The side's place is printed as it comes, without the 1 that ranking rows add.
  index_->Set(std::to_string(row.index), color);
  name_->Set(SideName(row.side), color);
  score_->Set(std::to_string(row.score), color);
  // Set both ways on each flush, so a row whose side has lost the lead drops its tag.
  lead_tag_->SetVisible(row.islead);
}

// ---- The panel --------------------------------------------------------------------------------

QunXianLuanDouView::~QunXianLuanDouView() { DestroyTaskView(); }

void QunXianLuanDouView::Init() {
  if (IsBuilt()) return;
  MainuiMultiLayout* built = slide_.Build("QunXianLuanDouView", {Width, Height}, kFromTop);
  // Without a frame there is nothing to hang the strip and pages on, so Init stops before the show
  // button is made.
  if (built == nullptr) return;
  MainuiMultiLayout& frame = *built;
  // The show button waits at the frame's resting corner, on the HUD's own layer.
  slide_.AddShowButton(slide_.PanelCornerOnHud(), {.name = "btn_qxld_show",
                                                   .picture = ResPath::GetMainui("task_right"),
                                                   .size = kFollowShowButtonSize});
  BuildStrip(frame);
  BuildPages(frame);
  // Comes after the strip and pages, since it moves the mark and shows or hides both pages. The
  // flush that follows fills the hidden page as well.
  ShowTab(Tab::kInfo);
  FlushQunXianLuanDouView();
}

void QunXianLuanDouView::BuildStrip(MainuiMultiLayout& frame) {
  Sprite& strip = frame.TextureLayout().Add<Sprite>(ResPath::GetMainui("task_bar"));
  strip.SetName("img_qxld_strip");
  strip.SetContentSize({Width, kStripHeight});
  strip.SetAnchor({0, 1});
  // Held by its upper left corner at y 297, the strip covers the frame's top 47 units, from 250 to
  // 297.
  strip.SetPosition({0, Height});
  Sprite& mark = strip.Add<Sprite>(ResPath::GetMainui("task_flag"));
  mark.SetName("img_qxld_flag");
  // The mark is the strip's child, so its place is counted within the strip: x 50 and y 23.5.
  // ShowTab later changes x alone.
  mark.SetPosition({kInfoTabX, kStripHeight / 2});
  tab_mark_ = mark;
  const auto button = [&](const char* name, const char* picture, float x, Size size,
                          void (QunXianLuanDouView::*tap)()) {
    PushButton& made = strip.Add<PushButton>();
    made.SetName(name);
    made.SetPicture(ResPath::GetMainui(picture));
    made.SetContentSize(size);
    made.SetAnchor({0.5, 0.5});
    made.SetPosition({x, kStripHeight / 2});
    // The member pointer is copied into the handler because the tap comes after this helper has
    // returned.
    made.SetOnClick([this, tap] { (this->*tap)(); });
  };
  button("btn_qxld_info", "word_info", kInfoTabX, kTabSize, &QunXianLuanDouView::OnClickInfo);
  button("btn_qxld_rank", "word_rank", kRankTabX, kTabSize, &QunXianLuanDouView::OnClickRank);
  button("btn_qxld_hide", "task_left", kHideX, kFollowShowButtonSize,
         &QunXianLuanDouView::OnClickLeft);
}

void QunXianLuanDouView::BuildPages(MainuiMultiLayout& frame) {
  LayoutPanel& rank = frame.TextureLayout().Add<LayoutPanel>(kLayouts, kRankRecord);
  rank.SetName("layout_qxld_rank");
  rank.SetAnchor({0, 0});
  rank.SetPosition({0, 0});
  // Both pages stand at the same corner of the frame, so just one may be visible; the ranking
  // starts hidden.
  rank.SetVisible(false);
  rank_page_ = rank;
  rank_list_ = rank.Place<ListView<QunXianLuanDouRankItemRender>>("ph_rank_list");

  LayoutPanel& info = frame.TextureLayout().Add<LayoutPanel>(kLayouts, kInfoRecord);
  info.SetName("layout_qxld_info");
  info.SetAnchor({0, 0});
  info.SetPosition({0, 0});
  info_page_ = info;
  side_list_ = info.Place<ListView<QunXianLuanDouSideItemRender>>("ph_side_list");
}

// Empties the handles before releasing the frame, so nothing can reach a page or list through them
// during the release. The tab goes back to info, the one a new panel starts on. The destructor
// runs this too, whether or not the panel was ever built.
void QunXianLuanDouView::DestroyTaskView() {
  side_list_ = {};
  rank_list_ = {};
  info_page_ = {};
  rank_page_ = {};
  tab_mark_ = {};
  slide_.Release();
  tab_ = Tab::kInfo;
}

void QunXianLuanDouView::FlushQunXianLuanDouView() {
  if (!IsBuilt()) return;
  FlushRoleInfo();
  FlushRank();
}

// The player's record and the side scores are drawn independently: either may be missing, and then
// its widgets keep what they showed.
void QunXianLuanDouView::FlushRoleInfo() {
  LayoutPanel* page = info_page_.Get();
  if (!IsBuilt() || page == nullptr) return;
  if (const std::optional<QunXianLuanDouUserRecord>& info = data_.GetBaseInfo()) {
    page->Text("lbl_jisha").Set(std::to_string(info->kills));
    page->Text("lbl_zhugong").Set(std::to_string(info->assists));
    // One score value feeds both the score label and the search for the next honour step, so the
    // two lines agree.
    const int score = data_.GetRoleScore();
    page->Text("lbl_ingetar").Set(std::to_string(score));
    if (const auto step = data_.GetNextHonorForScore(score)) {
      page->Text("lbl_reward")
          .Set(Lang("Activity", "JiFenToRongYu", step->need_score, step->reward_honor));
    }
  }
  if (const auto& sides = data_.GetSideInfo()) {
    if (auto* list = side_list_.Get()) list->SetDataList(*sides);
  }
}

void QunXianLuanDouView::FlushRank() {
  if (!IsBuilt()) return;
  const std::vector<QunXianLuanDouRankRow>* ranks = data_.GetRankList();
  auto* list = rank_list_.Get();
  // A null ranking leaves the rows as they are, whereas an empty one is handed on to the list.
  if (ranks == nullptr || list == nullptr) return;
  // The list keeps where the player scrolled it; it starts at the top when built.
  list->SetDataList(*ranks);
}

// Records the tab and then touches each widget only if its handle still holds one.
void QunXianLuanDouView::ShowTab(Tab tab) {
  tab_ = tab;
  const bool info = tab == Tab::kInfo;
  if (Sprite* mark = tab_mark_.Get()) {
    mark->SetPosition({info ? kInfoTabX : kRankTabX, mark->Position().y});
  }
  if (LayoutPanel* page = info_page_.Get()) page->SetVisible(info);
  if (LayoutPanel* page = rank_page_.Get()) page->SetVisible(!info);
}

void QunXianLuanDouView::OnClickInfo() {
  if (!IsBuilt()) return;
  ShowTab(Tab::kInfo);
  FlushRoleInfo();
}

// Draws from the ranking already held in the data; the tap itself sends no request.
void QunXianLuanDouView::OnClickRank() {
  if (!IsBuilt()) return;
  ShowTab(Tab::kRank);
  FlushRank();
}

// The frame's layers slide left by its width; once there, the frame hides behind its button.
void QunXianLuanDouView::OnClickLeft() { slide_.SlideOut(); }

void QunXianLuanDouView::OnClickRight() { slide_.SlideIn(); }

void QunXianLuanDouView::SetVisible(bool visible) { slide_.SetVisible(visible); }

bool QunXianLuanDouView::GetVisible() const { return slide_.GetVisible(); }

}  // namespace corvanth
