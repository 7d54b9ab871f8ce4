/*
 * Plays voice messages through a whole client: recording from the HUD or a held button, upload,
 * the chat line, download and playback. VoiceTest replaces the desktop SDK with one that has a
 * pretend microphone, and a second player, a PracticeBot, stores files as another client would.
 * What is heard is gathered in played_ as file contents, while what is sent is read from the
 * client's messages. Most tests depend on the order of their waits, since lengths, cooldowns and
 * the eight-second limit run on the same clock.
 */
#include "app/client.h"
#include "base/files.h"
#include "base/timers.h"
#include "engine/input/input.h"
#include "engine/sound/sound_device.h"
#include "engine/sound/wave.h"
#include "features/hud/hud.h"
#include "features/login/main_prober.h"
#include "features/social/chat/chat_ctrl.h"
#include "features/social/chat/chat_data.h"
#include "features/social/voice/chat_msg_item_record.h"
#include "features/social/voice/chat_record_button.h"
#include "features/social/voice/chat_record_mgr.h"
#include "features/social/voice/chat_recorder.h"
#include "framework/audio/audio_manager.h"
#include "platform/device_bridge.h"
#include "platform/url.h"
#include "player/society/society_data.h"
#include "protocol/system.h"
#include "support/client_fixture.h"
#include "support/practice_bot.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

// A wave of equal samples. The sample count is what tells two recordings apart: Speech(500) and
// Speech() differ in their bytes, so a test can see which one was played.
std::string Speech(size_t samples = 2000) { return EncodeWave(std::vector<int16_t>(samples, 7)); }

// Answers the start and stop of a recording itself and leaves other calls to DesktopSdk. With the
// microphone unplugged, those two go to DesktopSdk as well.
class SdkWithMicrophone : public DesktopSdk {
 public:
  explicit SdkWithMicrophone(const bool& is_plugged_in) : is_plugged_in_(is_plugged_in) {}

  std::string Call(std::string_view name, const std::string& argument) override {
    if (!is_plugged_in_) return DesktopSdk::Call(name, argument);
    if (name == kStartRecordCall) return "true";
    if (name != kStopRecordCall) return DesktopSdk::Call(name, argument);
    const auto file = DeviceBridge::Instance().CacheFolder() / "recording.wav";
    // The caller gets the path of the finished file, or an empty string when it could not be
    // written.
    return WriteFileAtomically(file, Speech()) ? file.string() : "";
  }

 private:
  // A reference to the fixture's flag, not a copy, so that a test can pull the plug after the
  // client has started. The flag has to outlive the SDK's calls.
  const bool& is_plugged_in_;
};

class VoiceTest : public PracticeTest {
 protected:
  void Configure(ClientOptions& options) override {
    options.platform.make_sdk = [this] { return std::make_unique<SdkWithMicrophone>(has_mic_); };
  }

  void SetUp() override {
    StartClient();
    Play("enter veteran");
    listening_ = SoundDevice::Instance().on_effect.Connect([this](const std::string& path) {
      // The bytes are read while the sound starts, since the file may be gone by the time a test
      // looks. The ending keeps the sounds of the interface out of the list.
      if (path.ends_with(".amr")) played_.push_back(*ReadFile(path));
    });
  }

  // Records for the world channel and lets go after the given time, then leaves a moment for the
  // outcome to show.
  void Speak(double seconds) {
    Hud::Instance().start_voice(VoiceChannel::kWorld);
    Wait(seconds);
    Hud::Instance().finish_voice(true);
    Wait(0.2);
  }

  // As another client would, under the uploader's own name and key.
  void Store(const PracticeBot& uploader, const std::string& name, const std::string& bytes) {
    const TemporaryFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / "voice", bytes));
    const std::string url =
        WithQuery(ChatRecordMgr::GetUrlSoundPath(name),
                  {{"role_id", uploader.GetRole().role_id}, {"key", uploader.GameKey().Reveal()}});
    bool stored = false;
    const Token upload = HttpClient::Upload(url, folder.Path() / "voice",
                                            [&](const HttpReply& reply) { stored = bool(reply); });
    Step(2);
    // A failed ASSERT returns from this helper alone, which is also why it has to return void. The
    // name in the message tells which upload failed.
    ASSERT_TRUE(stored) << name;
  }

  // A voice file of another player's.
  std::string VoiceName(int tenths) const {
    // The length goes into the name in tenths of a second, so 30 stands for 3 seconds.
    return ChatRecordMgr::MakeSoundName(1, stranger_.GetRole().role_id, tenths);
  }

  template <typename T, typename... Args>
  T& PutOnScreen(Args... args) {
    // Replaces the layer of an earlier call, so one thing named "tested" is up at a time. A
    // reference returned before is dead from here on.
    layer_.emplace("VoiceTest", COMMON_CONSTS::PANEL_MAX_ZORDER);
    return layer_->Add<T>("tested", {0.5, 0.7}, args...);
  }

  bool has_mic_ = true;
  PracticeBot stranger_{Server(), "Stranger"};
  std::vector<std::string> played_;
  Token listening_;
  std::optional<ScreenLayer> layer_;
};

TEST_F(VoiceTest, TwoPlayersExchangeVoiceMessages) {
  PracticeBot other(Server(), "Wren");
  Hud::Instance().start_voice(VoiceChannel::kWorld);
  Wait(2.25);
  SaveShot("voice_recording");
  Hud::Instance().finish_voice(true);
  Wait(0.5);
  other.Wait();
  const SCChannelChatAck heard = other.Last<SCChannelChatAck>().value();
  EXPECT_EQ(heard.content_type, CHAT_CONTENT_TYPE::AUDIO);
  EXPECT_EQ(heard.sender.personalize_window_bubble_type, 2) << "the bubble in use goes along";
  // 2.25 seconds are cut down to 22 tenths, not rounded up to 23.
  EXPECT_THAT(heard.content, testing::EndsWith("_22.amr"));
  std::string fetched;
  const Token fetch = HttpClient::Get(ChatRecordMgr::GetUrlSoundPath(heard.content),
                                      [&](const HttpReply& reply) { fetched = *reply; });
  Step(2);
  EXPECT_EQ(fetched, Speech());

  // 57 tenths show as 5〃 in the chat line, as whole seconds with the rest cut off.
  const std::string answer = ChatRecordMgr::MakeSoundName(1, other.GetRole().role_id, 57);
  Store(other, answer, Speech(500));
  // The bot raises its own level to the one for chat writing before it sends its line.
  other.Send(CSGMCommand{"setrolelevel", std::to_string(kChatWritingLevel)});
  other.Send(CSChannelChatReq{CHAT_CONTENT_TYPE::AUDIO, CHANNEL_TYPE::WORLD, answer});
  ChatCtrl::Instance().Open(ChatWindowIndex::World);
  Play("wait 1\ntap ChatWindow/\"5〃\"\nwait 0.5");
  SaveShot("voice_lines");
  EXPECT_THAT(played_, testing::ElementsAre(Speech(500)));
  EXPECT_TRUE(AudioManager::Instance().IsPause());

  // By the end of this wait the first voice, named as 5.7 seconds long, would be only some 3.5
  // seconds in, while the second, of 2.2 seconds, is over. The pause could not have ended yet if
  // the first still held it.
  Play("tap ChatWindow/\"2〃\"\nwait 3");
  EXPECT_THAT(played_, testing::ElementsAre(Speech(500), Speech()));
  EXPECT_FALSE(AudioManager::Instance().IsPause()) << "the second voice ends the first";
}

// Now and then one of the crowd speaks by voice, and the line plays as another player's would.
TEST_F(VoiceTest, TheCrowdSpeaksByVoiceNowAndThen) {
  Wait(420);
  const ChatLines& world = ChatData::Instance().GetChannel(CHANNEL_TYPE::WORLD)->msg_list;
  const auto spoken = std::ranges::find_if(world, &ChatMsgInfo::IsAudio);
  ASSERT_NE(spoken, world.end());
  EXPECT_FALSE((*spoken)->IsOwn());
  ChatCtrl::Instance().Open(ChatWindowIndex::World);
  Play("wait 1\ntap ChatWindow/\"1〃\"\nwait 0.5");
  ASSERT_EQ(played_.size(), 1U);
  EXPECT_TRUE(IsOwnWave(played_[0]));
}

TEST_F(VoiceTest, SaysWhyNothingWasRecorded) {
  Speak(0.9);
  EXPECT_TRUE(Shows("That was too short."));
  // The SDK reads this flag at its next call, so the client need not be started anew. The 1.5
  // seconds are long enough to pass the length check, which leaves the missing microphone as the
  // thing to report.
  has_mic_ = false;
  Speak(1.5);
  EXPECT_TRUE(Shows("Is a microphone connected?"));
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 0);
  EXPECT_FALSE(AudioManager::Instance().IsPause());
}

TEST_F(VoiceTest, AMessageGoesWhereItWasBegunAndSendsItselfAfterEightSeconds) {
  const int64_t friend_id = SocietyData::Instance().GetFriendList().at(0).user_id;
  ChatTarget target{CHANNEL_TYPE::PRIVATE, friend_id};
  PutOnScreen<ChatRecordButton>([&] { return target; });
  // Two seconds into the hold the button's target changes from the friend to the default one. The
  // message must still go to the friend, and no channel message may be sent.
  const Token change_of_tab = GlobalTimerQuest::AddDelayTimer([&] { target = {}; }, 2);
  Play("hold tested 9");
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 0);
  ASSERT_EQ(Sent().Count<CSSingleChatReq>(), 1);
  EXPECT_EQ(Sent().Last<CSSingleChatReq>()->to_uid, friend_id);
  // The button is held for 9 seconds but the message is 80 tenths long: it ended at the eighth
  // second without waiting for the release.
  EXPECT_NEAR(ChatRecordMgr::GetDuration(Sent().Last<CSSingleChatReq>()->content), 80, 1);
}

// A voice message for the guild panel is told to the telemetry by its sound's name before it is
// sent, as a typed line is, and once more as sent; one from elsewhere only as sent.
TEST_F(VoiceTest, AGuildPanelsVoiceMessageIsReportedBeforeItIsSent) {
  std::vector<std::string> reports;
  const Token watch = MainProber::Instance().on_report.Connect([&reports](const std::string& r) {
    if (r.starts_with("Step3")) reports.push_back(r);
  });
  for (const bool reported : {true, false}) {
    reports.clear();
    const ChatTarget target{.channel = CHANNEL_TYPE::GUILD, .reports_typed = reported};
    PutOnScreen<ChatRecordButton>([&] { return target; });
    Play("hold tested 2");
    Wait(0.5);
    ASSERT_EQ(reports.size(), reported ? 2U : 1U) << reported;
    EXPECT_THAT(reports.front(), testing::HasSubstr(".amr"));
    EXPECT_EQ(Sent().Last<CSChannelChatReq>()->channel_type, CHANNEL_TYPE::GUILD);
    // Waits out the guild channel's cooldown and a second more. Otherwise the button of the next
    // round would take no voice.
    Wait(ChatData::Instance().CoolDownLeft(CHANNEL_TYPE::GUILD) + 1);
  }
}

TEST_F(VoiceTest, SlidingAwayCancelsAndTheWorldCoolsDown) {
  const Node& button = PutOnScreen<ChatRecordButton>([] { return ChatTarget{}; });
  const Vec2 middle = button.BoundsOnScreen().Center();
  // It is the button's first child that grows under the finger, not the button node itself.
  const Node& picture = *button.Children().front();
  Input::Instance().TouchDown(middle);
  Step();
  EXPECT_FLOAT_EQ(picture.Scale().x, 1.03F) << "a held button stands a little larger";
  Input::Instance().TouchUp(middle);
  Step();
  EXPECT_FLOAT_EQ(picture.Scale().x, 1);
  // Holds the button for the two seconds of the drag and lets go the given distance above its
  // middle.
  const auto slide = [&](float up) {
    Play(Format("drag %.0f %.0f %.0f %.0f 2\nwait 0.5", middle.x, middle.y, middle.x,
                middle.y + up));
  };
  // The limit lies between 145 and 155. The cancelled slide has to come first, because the one
  // that sends starts the cooldown.
  slide(155);
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 0);
  slide(145);
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 1);
  EXPECT_EQ(TextOf("tested"), "(9)");
  EXPECT_FALSE(button.IsTouchEnabled()) << "a channel that cools down takes no voice";
  slide(0);
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 1);
}

TEST_F(VoiceTest, AStrangersNameOrFileGetsNowhere) {
  // The names climb out of the folder, add a path or a query to a good name, are absolute or are
  // empty. None may yield an address or a cache path.
  for (const char* name : {"../../save.json", "sound_1_2_3.amr/../x", "sound_../_2_3.amr",
                           "sound_1_2_3.amr?x=1", "/etc/passwd", ""}) {
    EXPECT_EQ(ChatRecordMgr::GetUrlSoundPath(name), "") << name;
    EXPECT_TRUE(ChatRecordMgr::GetCacheSoundPath(name).empty()) << name;
  }
  // The length in a name is capped at 600 tenths, one minute, whatever number the sender wrote.
  EXPECT_EQ(ChatRecordMgr::GetDuration("sound_1_2_999999999.amr"), 600);

  const std::string name = VoiceName(30);
  // The extra bytes in front mean that the file no longer begins as a wave. It is refused after
  // the download, and its cached copy is removed.
  Store(stranger_, name, "OggS" + Speech());
  PutOnScreen<ChatMsgItemRecord>(name, false, false);
  Play("tap tested\nwait 0.2");
  EXPECT_TRUE(Shows("cannot be played"));
  EXPECT_TRUE(played_.empty());
  EXPECT_FALSE(std::filesystem::exists(ChatRecordMgr::GetCacheSoundPath(name)));
}

TEST_F(VoiceTest, ADownloadIsCappedAndItsFileGoesWithTheBubble) {
  const std::string huge = VoiceName(40);
  // 600,000 samples of two bytes make about 1.2 million bytes, which is past the cap on a
  // download.
  Store(stranger_, huge, Speech(600'000));
  PutOnScreen<ChatMsgItemRecord>(huge, false, false);
  {
    const ExpectedLog refusal("the reply is too large");
    Play("tap tested\nwait 0.2");
  }
  EXPECT_FALSE(std::filesystem::exists(ChatRecordMgr::GetCacheSoundPath(huge)));

  const std::string name = VoiceName(30);
  const auto file = ChatRecordMgr::GetCacheSoundPath(name);
  Store(stranger_, name, Speech());
  Node& bubble = PutOnScreen<ChatMsgItemRecord>(name, false, false);
  Play("tap tested\nwait 0.2");
  EXPECT_TRUE(std::filesystem::exists(file));
  // The bubble goes while its voice of 3 seconds is still playing. The 4 seconds that follow
  // outlast the voice, and the file must be gone by then.
  bubble.RemoveFromParent();
  Wait(4);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(VoiceTest, TheWavesOfAPlayingLineFaceAwayFromItsSpeaker) {
  const std::string name = VoiceName(30);
  Store(stranger_, name, Speech());
  // The way a node is drawn on screen: -1 when it comes out mirrored.
  const auto facing = [](const Node& node) {
    float scale = 1;
    // Scales multiply down the tree, so a mirrored node under a mirrored parent comes out the
    // right way round: -1 times -1 is 1. Looking at the node's own scale would miss that.
    for (const Node* at = &node; at; at = at->Parent()) scale *= at->Scale().x;
    return scale < 0 ? -1 : 1;
  };
  for (const bool is_own : {true, false}) {
    Node& bubble = PutOnScreen<ChatMsgItemRecord>(name, is_own, false);
    Play("tap tested\nwait 0.2");
    ASSERT_TRUE(IsShown("tested/img_waves")) << is_own;
    EXPECT_EQ(facing(*FindNode("tested/img_waves")), is_own ? 1 : -1) << is_own;
    EXPECT_EQ(facing(*FindNode("tested/layout_speaker")), is_own ? -1 : 1) << is_own;
    bubble.RemoveFromParent();
    layer_.reset();
    Wait(0.2);
  }
}
}  // namespace
}  // namespace corvanth
