/*
 * Presents one gained look in a modal window and closes by itself after six seconds. SetData keeps
 * the look, showing the window pauses automatic tasking and starts the countdown, and OnFlush
 * dresses the titles and the model from the kept data. The button and the countdown both end in
 * OnCloseHander, and closing lets tasking go on.
 */
#include "features/guidance/popups/notice_two_view.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/maths.h"
#include "features/common/model_animate.h"
#include "features/guidance/guide/function_guide.h"
#include "features/guidance/tasks/task_guide.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/unlock/fun_open.h"
#include "ui/render_unit.h"
#include "ui/windows/popup_queue.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr double kShownSeconds = 6;
constexpr int kHaloEffect = 10026;
// Over the model: the halo rings the gift rather than glowing behind it.
constexpr int kHaloZOrder = 2;
constexpr std::string_view kDestiny = "tianming";
// The destiny tutorial's trigger parameter in function_guide_auto.
constexpr int kDestinyGuide = 440;

// How one kind of look is drawn. Fields that a row leaves out take the defaults here: the mount
// faces right at 1.5 times its size, while fabao faces down at its own size.
struct Showcase {
  std::string_view name;
  ModelAnimate::PathFunc paths;
  int direction = GameMath::DirDown;
  double frame_interval = FrameTime::ModuleEffect;
  float scale = 1;
  // Each sheet is drawn about its own centre in the model's place, so the base points that other
  // sheets need to stand in the middle are not kept here.
};

// The name is the key that NoticeTwoData carries, and OnFlush also builds the two title pictures'
// names from it, so a new kind needs its row here and its pictures under the same name.
constexpr Showcase kShowcases[] = {
    {"mount", ResPath::GetMountAnimPath, GameMath::DirRight, FrameTime::MountStand, 1.5F},
    {"fabao", ResPath::GetFaBaoAnimPath},
    {"chibang", ResPath::GetChibangAnimPath, GameMath::DirDown, FrameTime::ModuleEffect, 1.5F},
    {"shenwu", ResPath::GetShowWuqiAnimPath},
    {"showlingchong", ResPath::GetShowLingChongAnimPath},
    {"showlinggong", ResPath::GetShowLingGongnimPath},
    {"showlingqi", ResPath::GetLingQiAnimPath},
    {"showlingyi", ResPath::GetLingYiAnimPath},
    {kDestiny, ResPath::GetEffectAnimPath},
};

}  // namespace

NoticeTwoView::NoticeTwoView()
    : XuiBaseView({.view_name = std::string(GuideModuleName::NoticeTwo),
                   .config_tab = {{"notice_ui_cfg", "layout_notice"}},
                   .texture_path_list = {"res/xui/notice.png"},
                   .is_modal = true,
                   .background_opacity = 200,
                   .zodaer = 9999}) {
  PopupQueue::Enlist(*this);
}

void NoticeTwoView::SetData(NoticeTwoData data) {
  // The data is stored before Open because the callbacks of the showing read it.
  data_ = std::move(data);
  Open();
}

void NoticeTwoView::LoadCallBack(int, int) {
  RenderUnit::CreateEffect(kHaloEffect, GetNode("ph_model"), {.z_order = kHaloZOrder});
  model_ = Place<ModelAnimate>("ph_model", ResPath::GetFaBaoAnimPath);
  OnClick("btn_receive", [this] { OnCloseHander(); });
  RenderUnit::CreateButtonEffect(Button("btn_receive"));
}

void NoticeTwoView::ShowIndexCallBack(int) {
  // Paired with StartGuide in CloseCallBack; without the pause, automatic tasking would carry on
  // behind the modal window.
  TaskGuide::Instance().StopGuide();
  Scene::Instance().GetMainRole().ChangeToCommonState();
  const auto show_time = [this](double elapsed, double total) {
    // Rounding absorbs a tick that comes slightly late: 1.02 seconds elapsed of 6 leaves 4.98,
    // shown as 5, where a plain cast would show 4.
    const int seconds = static_cast<int>(std::lround(total - elapsed));  // Ticks are whole.
    Text("lbl_timer").Set(Lang("Guide", "TimeAutoReward", seconds));
  };
  // Fills the label at once with 6, rather than leaving it as it was until the first tick.
  show_time(0, kShownSeconds);
  UntilClose() += CountDownManager::AddCountDown("notice_two_countdown",
                                                 {.total_time = kShownSeconds,
                                                  .on_update = show_time,
                                                  .on_complete = [this] { OnCloseHander(); }});
}

void NoticeTwoView::OnFlush(const FlushRequests&, int) {
  Image("img_title_name").SetPicture(ResPath::GetNotice("title_name_" + data_.name));
  Image("img_title_label").SetPicture(ResPath::GetNotice("title_label_" + data_.name));
  // A name outside the table gives null: the model then keeps the path function it has, which
  // after loading is that of fabao.
  const Showcase* showcase = FindBy(kShowcases, &Showcase::name, data_.name);
  if (showcase) model_->SetPathFunc(showcase->paths);
  // Direction, interval and scale are set for unlisted names too, or the same model would keep,
  // say, the 1.5 scale of a mount shown before.
  model_->SetDirection(showcase ? showcase->direction : GameMath::DirDown);
  model_->SetFrameInterval(showcase ? showcase->frame_interval : FrameTime::ModuleEffect);
  model_->SetScale(showcase ? showcase->scale : 1);
  model_->Show(data_.res_id);
}

// The reason is ignored: however the window closes, tasking must resume.
void NoticeTwoView::CloseCallBack(CloseReason) { TaskGuide::Instance().StartGuide(); }

void NoticeTwoView::OnCloseHander() {
  // Only this look leads on to another window. As the countdown also comes through here, waiting
  // it out has the same effect as pressing the button.
  if (data_.name == kDestiny) {
    FunOpen::Instance().OpenViewByName(GuideModuleName::Destiny);
    // Without such a tutorial, whichever one runs ends: the player is elsewhere now.
    FunctionGuide& guide = FunctionGuide::Instance();
    guide.SetCurrentGuideCfg(guide.GetGuideCfgByTrigger(GuideTriggerType::TianMing, kDestinyGuide));
  }
  Close();
}

}  // namespace corvanth
