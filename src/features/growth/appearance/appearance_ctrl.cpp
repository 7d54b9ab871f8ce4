/*
 * Ties the looks window and the new-look pop-up to the rest of the game. The constructor registers
 * reminders, routes, the icon and the tour, and keeps the registrations in scope_. From then on a
 * line's change event redraws that line's tab and asks for its red dot again, which leads back to
 * CheckAppearanceRemind and the model's count. The pop-up is filled through OpenNewImageView,
 * whether from a finished record or from a line and grade looked up first.
 */
#include "features/growth/appearance/appearance_ctrl.h"

#include <charconv>

#include "features/growth/appearance/appearance_view.h"
#include "features/growth/appearance/image_line_looks.h"
#include "features/growth/mount_lines/mount_ling_chong_data.h"
#include "features/hud/hud.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/constants/guide_module_name.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

namespace Line = MOUTN_LINGCHONG_APPE_TYPE;

// The look that a line's grade brings plays at this rate in the pop-up.
constexpr double kNewImageFrameSeconds = 0.15;
// The tour shows the mount's look of this grade.
constexpr int kTourGrade = 3;

// "3" is row 3, "0" and nothing leave the pending row alone, and anything else drops it.
void ApplyListRow(AppearanceView& view, const std::string& to_ui_param) {
  if (to_ui_param.empty() || to_ui_param == "0") return;
  int row = 0;
  const char* end = to_ui_param.data() + to_ui_param.size();
  const auto [stop, error] = std::from_chars(to_ui_param.data(), end, row);
  // Parsing stops at the first character that is no digit, so "3a" yields 3 but does not reach the
  // end and drops the row, as does a number too large for an int.
  view.SetLsitSelectIndex(error == std::errc{} && stop == end ? std::optional(row) : std::nullopt);
}

}  // namespace

AppearanceCtrl::AppearanceCtrl()
    : view_(std::make_unique<AppearanceView>(data_)),
      new_image_view_(std::make_unique<AppearanceNewImageView>()) {
  RegisterProtocol<CSOnOpenView>();
  RegisterReminders();
  scope_ += Bind(MountLineEvents::MOUNT_LINE_CHANGED, &AppearanceCtrl::OnLineChanged);
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::Appearance,
      [this](std::optional<int> tab, const RouteParams& params) { Open(tab, params); });
  // The pop-up's route ignores the tab and parameters it is given and shows the same mount look as
  // the tour.
  scope_ += FunOpen::Instance().RegisterRoute(new_image_view_->Name(),
                                              [this](std::optional<int>, const RouteParams&) {
                                                OpenNewImageOfLine(Line::MOUNT, kTourGrade);
                                              });
  scope_ += Hud::AddIcon({.name = MainuiIconName::Appearance,
                          .order = 7,
                          .route = GuideModuleName::Appearance,
                          .remind_group = RemindGroupId::Appearance});
  scope_ += Tour::Add(*view_);
  scope_ += Tour::Add(*new_image_view_, [this] { OpenNewImageOfLine(Line::MOUNT, kTourGrade); });
}

// Defined here because the header only declares AppearanceView, and destroying the unique_ptr
// needs the whole type.
AppearanceCtrl::~AppearanceCtrl() = default;

void AppearanceCtrl::RegisterReminders() {
  for (const int tab : AppearanceTabs::kImageTabs) {
    const std::string_view id = AppearanceTabs::RemindIdOfTab(tab);
    // The callback keeps its own string, since it outlives this loop and a view would depend on
    // whoever owns the text.
    scope_ += Remind::Instance().RegisterOneRemind(
        id, [this, id = std::string(id)] { return CheckAppearanceRemind(id); });
  }
}

void AppearanceCtrl::Open(std::optional<int> tab, const RouteParams& params) {
  // Stored before the window opens, so the row is already pending when a page asks for it.
  ApplyListRow(*view_, params.to_ui_param);
  view_->Open(tab);
}

void AppearanceCtrl::FlushView(int tab, std::string_view key) { view_->Flush(tab, key); }

void AppearanceCtrl::FlushOpenView() {
  if (view_->IsOpen()) view_->Flush(view_->GetShowIndex());
}

Signal<>& AppearanceCtrl::ViewOpened() { return view_->Opened(); }

std::optional<int> AppearanceCtrl::TakeLsitSelectIndex() { return view_->TakeLsitSelectIndex(); }

// Goes from id to tab to line; an id that leads to no image tab or no line counts as 0.
int AppearanceCtrl::CheckAppearanceRemind(std::string_view remind_id) const {
  const std::optional<int> tab = AppearanceTabs::TabOfRemindId(remind_id);
  const std::optional<int> line = tab ? AppearanceTabs::LineOfTab(*tab) : std::nullopt;
  return line ? data_.GetMountLingChongImageRemind(*line) : 0;
}

// The line's tab redraws, and its red dot follows the bag from the line's first report on.
void AppearanceCtrl::OnLineChanged(const MountLineChange& change) {
  const std::optional<int> tab = AppearanceTabs::TabOfLine(change.line);
  if (!tab) return;
  FlushView(*tab);
  const std::string_view remind_id = AppearanceTabs::RemindIdOfTab(*tab);
  // The first line takes slot 0. A line below it would turn into a huge unsigned number, which the
  // size check rejects along with lines past the end.
  const auto slot = static_cast<size_t>(change.line - Line::kFirstLine);
  // Later reports find the token active and skip this, so the bag watch is registered once for
  // each line.
  if (slot < item_reminders_.size() && !item_reminders_[slot].Active()) {
    item_reminders_[slot] = Remind::Instance().RegisterOneItemRemind(
        data_.GetMountLingChongImageRemindItem(change.line), remind_id);
  }
  // The count depends on the line's record as well as on the bag, so a report has to prompt it
  // even when no item has moved.
  Remind::Instance().DoRemind(remind_id);
}

void AppearanceCtrl::OpenNewImageView(const NewImageRecord& record) {
  // The look on show is closed before the new record goes in, so its closing cannot touch the new
  // one.
  if (new_image_view_->IsOpen()) new_image_view_->OnCloseHander();
  new_image_view_->SetData(record);
}

// Shows nothing when the line has no look, the grade has no image row or the mount line data does
// not exist yet.
void AppearanceCtrl::OpenNewImageOfLine(int line, int grade, std::optional<int> image_id) {
  const MountLingChongData* lines = MountLingChongData::TryInstance();
  const std::optional<ImageLineLook> look = LookOfLine(line);
  const MountLineImageRow* row = lines ? lines->GetBaseImageInfoByGrade(line, grade) : nullptr;
  if (!look || !row) return;
  const ModelPlacement placement = ParseScaleXY(row->scale_x_y);
  // One id picks both the model and its name picture, so a given image_id changes the two together
  // while the placement stays that of the grade's row.
  const int id = image_id.value_or(row->appe_image_id);
  OpenNewImageView({.path = look->path,
                    .x = placement.x,
                    .y = placement.y,
                    .dir = look->direction,
                    .scale = placement.scale,
                    .time = kNewImageFrameSeconds,
                    .id = id,
                    .name_path = look->NamePath(id),
                    .grade_num = grade});
}

void AppearanceCtrl::SendOnOpenView(OPEN_VIEW_TYPE view_type) { Send(CSOnOpenView{view_type}); }

REGISTER_CONTROLLER(AppearanceCtrl);

}  // namespace corvanth
