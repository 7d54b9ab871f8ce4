/*
 * Keeps a row of small icons by the chat strip: the voice button first, then the icons for the
 * tips in Hud::tips. The signals for added and removed tips, connected when the HUD opens, lead to
 * Show and TakeDown, and both lay the row out again. An icon carries a TipRecord with its type and
 * entry, and a tap looks that entry up at that moment, so an icon can serve another tip later with
 * the same handler. The voice button tells a tap from a hold with a delay timer: a tap changes the
 * channel, a hold starts a recording.
 */
#include "features/hud/icons/tip_row.h"

#include "base/maths.h"
#include "base/timers.h"
#include "features/hud/hud_geometry.h"
#include "features/hud/mainui_data.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/scene/party_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Icons 52 wide that stand 58 apart leave a gap of 6 between neighbours.
constexpr Size kTipSize{52, 52};
constexpr Vec2 kFirstPlace{28, 30};
constexpr float kPitch = 58;
constexpr double kHoldSeconds = 0.5;
constexpr float kPressedScale = 1.1F;

MAINUI_TIP_TYPE TypeOf(const MainUiIcon& icon) { return icon.GetData<TipRecord>()->tip_type; }

// The tip is looked up by its entry when the tap comes, so a tip that has ended in the meantime is
// passed over in silence. On a cross server only the two types named here go through; a tap on
// another type just shows a message.
void ClickTipIconHandler(const MainUiIcon& icon) {
  const bool works_abroad = TypeOf(icon) == MAINUI_TIP_TYPE::YEZHANWANGCHENG_TIP ||
                            TypeOf(icon) == MAINUI_TIP_TYPE::LUANDOUBATTLE_TIP;
  if (IS_ON_CROSSSERVER() && !works_abroad) {
    return SysMsgCtrl::ErrorRemind(Lang("Common", "OnCrossServerTip"));
  }
  const auto& tips = Hud::Instance().tips.All();
  const auto tip = tips.find(icon.GetData<TipRecord>()->entry);
  if (tip == tips.end()) return;
  // A copy, because the handler may end the tip, or add another.
  const std::function<void()> on_click = tip->second.on_click;
  if (on_click) on_click();
}

bool IsInTeam() {
  Scene* scene = Scene::TryInstance();
  return scene && PartySeams::Instance().team_index();
}

std::string_view PictureOf(VoiceChannel channel) {
  if (channel == VoiceChannel::kWorld) return "m_btn_record_world";
  return channel == VoiceChannel::kTeam ? "m_btn_record_team" : "m_btn_record_guild";
}

}  // namespace

VoiceButton::VoiceButton() : MainUiIcon(kTipSize) {
  SetName("btn_record");
  SetIconPath(ResPath::GetMainui("record_bg"));
  SetChannel(VoiceChannel::kWorld);
  SetOnTouch([this](const Touch& touch) { OnTouch(touch); });
}

// Lifted on the button after 0.2 seconds, the finger has made a tap, as the timer has not fired
// and has_started_ is still false. Lifted there after 0.8 seconds, it ends a recording and
// finish_voice gets true.
void VoiceButton::OnTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::kBegan) {
    SetScale(kPressedScale);
    has_started_ = false;
    const auto start = [this] {
      has_started_ = true;
      Hud::Instance().start_voice(record_channel_);
    };
    hold_timer_ = GlobalTimerQuest::AddDelayTimer(start, kHoldSeconds);
    return;
  }
  const bool is_on_button = HitTest(ConvertFromScreen(touch.location));
  if (touch.phase == TouchPhase::kMoved && is_on_button) return SetScale(kPressedScale);
  SetScale(1);
  hold_timer_.Reset();
  const bool is_release = touch.phase == TouchPhase::kEnded && is_on_button;
  if (is_release && !has_started_) return OnClickRecordIcon();
  // False also goes out when the finger leaves the button before the timer has fired, so
  // finish_voice must cope with no recording under way.
  Hud::Instance().finish_voice(is_release);
}

// The channel picture is small, so a tap also says where the next message goes, or why it stays.
void VoiceButton::OnClickRecordIcon() {
  // A role with a team and a guild goes from world to team, guild and back to world; without a
  // team it goes between world and guild. With neither, the channel comes out as world again, and
  // comparing it with this copy shows that nothing moved.
  const VoiceChannel before = record_channel_;
  if (record_channel_ == VoiceChannel::kWorld && IsInTeam()) {
    SetChannel(VoiceChannel::kTeam);
  } else {
    const bool to_guild = record_channel_ != VoiceChannel::kGuild && RoleData::Vo().guild_id > 0;
    SetChannel(to_guild ? VoiceChannel::kGuild : VoiceChannel::kWorld);
  }
  if (record_channel_ == before) return SysMsgCtrl::ErrorRemind(Lang("Mainui", "VoiceOnlyWorld"));
  SysMsgCtrl::FloatingLabel(LangAt("Mainui", "VoiceChannel", static_cast<int>(record_channel_)));
}

void VoiceButton::OnTeamInfoChange() {
  // The team channel is dropped on any such call, without asking whether the role is still in a
  // team.
  if (record_channel_ == VoiceChannel::kTeam) SetChannel(VoiceChannel::kWorld);
}

void VoiceButton::SetChannel(VoiceChannel channel) {
  record_channel_ = channel;
  SetBottomImg(ResPath::GetMainui(PictureOf(channel)));
}

// The button is added to row_, so row_ has to stay declared before voice_. As the first child it
// also takes the first place in the layout.
TipRow::TipRow() : row_(Add()), voice_(row_.Add<VoiceButton>()) { row_.SetName("layout_tips"); }

// A row that the scene's rules keep down ends hidden after its fade, not shown at no opacity,
// where its icons would still take taps that nobody can see the reason for.
void TipRow::Refresh() {
  // Without a provider for recording the button is hidden, and the layout below closes its gap.
  voice_.SetVisible(Hud::Instance().start_voice.Provided());
  FadeShown(row_, MainuiData::CanShowSmallParts() && !MainuiData::Instance().is_npc_dialog_open);
  UpdateTipIconPos();
}

void TipRow::OnResize() {
  const Rect chat = HudGeometry::PlaceOf(HudSlot::kChat, ContentSize()).frame;
  // Until UpdateAllTipIconPos has given an offset, the row stands one chat height from the slot's
  // corner.
  row_.SetPosition(chat.Corner() + in_chat_slot_.value_or(Vec2{0.0F, chat.height}));
}

void TipRow::UpdateAllTipIconPos(Vec2 in_chat_slot) {
  in_chat_slot_ = in_chat_slot;
  OnResize();
}

void TipRow::OpenCallback() {
  auto& tips = Hud::Instance().tips;
  GetScope() += tips.added.Connect([this](int entry) { Show(entry); });
  GetScope() += tips.removed.Connect([this](int entry) { TakeDown(entry); });
  // Tips may have come and gone while the HUD was closed.
  for (MainUiIcon* icon : tip_icon_list_) {
    if (!tips.All().contains(icon->GetData<TipRecord>()->entry)) icon->SetVisible(false);
  }
  // Show passes over an entry whose icon is still up, so tips that lasted are not doubled.
  for (const auto& [entry, spec] : tips.All()) Show(entry);
}

void TipRow::Show(int entry) {
  const HudTipSpec& spec = Hud::Instance().tips.All().at(entry);
  const auto shows = [entry](const MainUiIcon* tip) {
    // A hidden icon keeps the record of its last tip, so the entry alone does not prove that the
    // tip is on show.
    return tip->IsVisible() && tip->GetData<TipRecord>()->entry == entry;
  };
  if (FindIf(tip_icon_list_, shows)) return;
  const std::vector<MainUiIcon*> of_type = GetTipIconList(spec.type);
  // Until a type has all its icons, each new tip gets a fresh one at the end of the row; only then
  // are its hidden icons used again.
  const auto hidden = FindIf(of_type, [](const MainUiIcon* tip) { return !tip->IsVisible(); });
  // With most at 2, the first two tips of a type get new icons even if the first was hidden by
  // then; the third takes over a hidden one. If none is hidden, a new icon is made whatever the
  // count.
  const bool reuses = hidden && std::ssize(of_type) >= spec.most;
  MainUiIcon& icon = reuses ? **hidden : CreateIcon(spec);
  icon.SetVisible(true);
  // The new record is what points a reused icon's click handler at this tip.
  icon.SetData(TipRecord{.tip_type = spec.type, .entry = entry});
  UpdateTipIconPos();
}

void TipRow::TakeDown(int entry) {
  for (MainUiIcon* icon : tip_icon_list_) {
    if (icon->GetData<TipRecord>()->entry == entry) icon->SetVisible(false);
  }
  UpdateTipIconPos();
}

MainUiIcon& TipRow::CreateIcon(const HudTipSpec& spec) {
  const MAINUI_TIP_TYPE type = spec.type;
  MainUiIcon& icon = row_.Add<MainUiIcon>(kTipSize);
  icon.SetName(Format("tip_%d", type));
  icon.SetIconPath(ResPath::GetMainui(icon.Name()));
  icon.PlayIconEffect(spec.effect_id, spec.effect_position);
  // GetTipIconList reads the type from this record, so it must be there before the icon joins the
  // list; Show fills in the entry.
  icon.SetData(TipRecord{.tip_type = type});
  icon.AddClickEventListener([&icon] { ClickTipIconHandler(icon); });
  tip_icon_list_.push_back(&icon);
  return icon;
}

std::vector<MainUiIcon*> TipRow::GetTipIconList(MAINUI_TIP_TYPE type) const {
  std::vector<MainUiIcon*> of_type = tip_icon_list_;
  std::erase_if(of_type, [type](MainUiIcon* icon) { return TypeOf(*icon) != type; });
  return of_type;
}

void TipRow::UpdateTipIconPos() {
  Vec2 place = kFirstPlace;
  // Going through the row's children rather than tip_icon_list_ counts the voice button too. Three
  // visible icons stand at x 28, 86 and 144, and a hidden one takes no place.
  for (const auto& icon : row_.Children()) {
    if (!icon->IsVisible()) continue;
    icon->SetPosition(place);
    place.x += kPitch;
  }
}

}  // namespace corvanth
