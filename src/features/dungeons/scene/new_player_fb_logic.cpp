#include "features/dungeons/scene/new_player_fb_logic.h"

#include "features/dungeons/scene/new_player_fb.h"

#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/nine_slice.h"
#include "engine/nodes/sprite.h"
#include "engine/stage/game_scene.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_tables.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/render_unit.h"
#include "ui/text/rich_text.h"
#include "world/logic/auto_battle.h"
#include "world/objects/gather.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The end figures: the first pet child and the first guardian, standing and facing the camera.
constexpr int kFigureId = 1;
constexpr int kFigureDirection = 2;
constexpr int kVariantPetChild = 0;
constexpr int kVariantGuardian = 2;
// Drawing orders inside the end node, and of the node among the scene's objects.
constexpr int kFigureOrder = 10;
constexpr int kBubbleOrder = 20;
constexpr int kWordsOrder = 30;
constexpr int kEndNodeOrder = -600;
// The speech bubble and its words, in pixels from the figure's feet.
constexpr Vec2 kBubbleAt{-40, 130};
constexpr Size kBubbleSize{225, 85};
constexpr Rect kBubbleStretch{60, 10, 10, 30};
constexpr Vec2 kWordsAt{-28, 205};
constexpr Size kWordsSize{200, 30};
constexpr float kWordsFont = 20;
constexpr Vec2 kAnchorTopLeft{0, 1};
// Set this far back, the last walk toward an unseen monster always lies past the battle's limit.
constexpr double kWalkLongAgoSeconds = 3;

}  // namespace

NewPlayerFbSceneLogic::~NewPlayerFbSceneLogic() { RemoveEndFigure(); }

void NewPlayerFbSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  const bool running = dungeon::Running();
  if (running) dungeon::Panels().Open(ScenePanelName::kNewPlayer);
  const NewPlayerFb* fb = NewPlayerFb::TryInstance();
  fb_cfg_ = NewPlayerFb::GetNewPlayerFbCfg(fb != nullptr ? fb->GetNewPlayerFBInfo().fb_type : 0);
  if (!fb_cfg_) audio_done_ = true;
}

void NewPlayerFbSceneLogic::Update(double now, double elapsed) {
  CommonFbLogic::Update(now, elapsed);
  CheckBoss(now);
}

// The boss is looked for every three seconds until its sound has been asked for once. A sound
// that the audio manager skips is not asked for again.
void NewPlayerFbSceneLogic::CheckBoss(double now) {
  if (!Audio_open_time_) Audio_open_time_ = now + kBossCheckSeconds;
  if (*Audio_open_time_ > now || audio_done_) return;
  Audio_open_time_ = now + kBossCheckSeconds;
  if (!fb_cfg_ || Scene::Instance().GetMonstObjByMonstID(fb_cfg_->boss_id) == nullptr) return;
  AudioManager::Instance().PlayEffect(ResPath::GetOtherAudioEffectResPath(fb_cfg_->boss_audio),
                                      AudioInterval::Common);
  audio_done_ = true;
}

void NewPlayerFbSceneLogic::Out(SceneType old_type, SceneType new_type) {
  RemoveEndFigure();
  audio_done_ = false;
  if (dungeon::Running()) dungeon::Panels().Close(ScenePanelName::kNewPlayer);
  CommonFbLogic::Out(old_type, new_type);
}

bool NewPlayerFbSceneLogic::GuaiJiMonsterUpdate(double now, double elapsed) {
  // Walks toward monsters out of view are never held back here.
  Battle().SetNextWalkTime(now - kWalkLongAgoSeconds);
  if (CommonFbLogic::GuaiJiMonsterUpdate(now, elapsed)) return true;
  Gather* gather = Scene::Instance().GetGatherList().FindIf([](const Gather&) { return true; });
  if (gather == nullptr || HudLink::GetTargetObj() != nullptr) return false;
  MoveToObj(*gather, true);
  HudLink::SetTargetObj(gather);
  return true;
}

void NewPlayerFbSceneLogic::AddSceneEffect(int fb_type) {
  if (fb_type != kVariantPetChild && fb_type != kVariantGuardian) return;
  // A second pass notice replaces the figure rather than adding another.
  RemoveEndFigure();
  const bool pet_child = fb_type == kVariantPetChild;
  auto node = std::make_unique<Node>();
  const AnimPath figure = pet_child
                              ? ResPath::GetLingChongAnimPath(kFigureId, "stand", kFigureDirection)
                              : ResPath::GetShouHuAnimPath(kFigureId, "stand", kFigureDirection);
  node->AddChild(RenderUnit::CreateAnimSprite(figure, {.frame_interval = FrameTime::Stand / 2}),
                 kFigureOrder);

  auto bubble = std::make_unique<Sprite>(ResPath::GetCommon("bg_chat_text_bg2"), kBubbleSize);
  StretchInside(*bubble, kBubbleStretch);
  bubble->SetAnchor(kAnchorBottomLeft);
  bubble->SetPosition(kBubbleAt);
  node->AddChild(std::move(bubble), kBubbleOrder);

  const std::vector<std::string> tips = LangList("FuBenPanel", "NewPlayerTip");
  auto words = std::make_unique<RichText>(tips.empty() ? std::string() : tips.front(),
                                          TextStyle{.size = kWordsFont, .color = COLOR3B::WHITE});
  words->SetBox(kWordsSize);
  words->SetAnchor(kAnchorTopLeft);
  words->SetPosition(kWordsAt);
  node->AddChild(std::move(words), kWordsOrder);

  node->SetName("NewPlayerEndFigure");
  node->SetPosition(pet_child ? kPetChildSpot : kGuardianSpot);
  Node& group = HandleRenderUnit().GetCoreScene().RenderGroup(GRQ_SCENE_OBJ);
  end_effect_node_ = group.AddChild(std::move(node), kEndNodeOrder);
}

void NewPlayerFbSceneLogic::RemoveEndFigure() {
  if (Node* node = end_effect_node_.Get()) node->RemoveFromParent();
  end_effect_node_ = nullptr;
}

}  // namespace corvanth
