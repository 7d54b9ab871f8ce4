#include <cstdlib>
#include <functional>
#include <limits>

#include "app/script/enter_step.h"
#include "app/script/monkey.h"
#include "base/json.h"
#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/stage/stage.h"
#include "features/events/light_tower/light_tower_data.h"
#include "framework/game_net.h"
#include "player/role/role_data.h"
#include "protocol/daily_fb.h"
#include "protocol/light_tower.h"
#include "protocol/role.h"
#include "support/client_fixture.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

using Kind = TypeInfo::Kind;

// Fills any message with a mix of plausible, random and extreme values.
class Scrambler {
 public:
  explicit Scrambler(uint64_t seed) : random_(seed) {}

  void Fill(ValueRef value, int depth = 0) {
    const TypeInfo& type = *value.type;
    switch (type.kind) {
      case Kind::kBool:
        value.As<bool>() = random_.Chance(0.5);
        break;
      case Kind::kInteger:
        while (!value.SetInteger(Integer())) continue;
        break;
      case Kind::kReal:
        value.SetReal(random_.Chance(0.1) ? 1e30 : static_cast<double>(Integer()) / 4);
        break;
      case Kind::kString:
        value.As<std::string>() = random_.Pick(kTexts);
        break;
      case Kind::kOptional:
      case Kind::kVector:
      case Kind::kArray:
        type.resize(value.address, Length(depth));
        for (size_t i = 0; i < value.Count(); ++i) Fill(value.Element(i), depth + 1);
        break;
      case Kind::kMap:
        for (size_t left = Length(depth); left > 0; --left) FillEntry(value, depth + 1);
        break;
      case Kind::kRecord:
        for (const FieldInfo& field : type.fields) Fill(value.Field(field), depth);
        break;
      default:
        break;
    }
  }

 private:
  static constexpr const char* kTexts[] = {
      "",
      "Lin",
      "青云剑客",
      "%s%d%n",
      "{",
      "{wordcolor;zz;",
      "{i;0;;}{r;-1;;9}{point;;}{face;999}",
      "<font size='99999'>",
      "../../etc/passwd",
      "\n\n\n",
      "A very long name that no box on any screen was ever made to hold, however wide it may be"};
  // Ids that exist, so that the handlers get past their first check: scenes, items, monsters.
  static constexpr int64_t kKnownIds[] = {101, 102, 107, 100, 1000, 26918, 65534, 10101, 65535};
  static constexpr int64_t kExtremes[] = {-1,
                                          65536,
                                          std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max(),
                                          std::numeric_limits<int64_t>::min(),
                                          std::numeric_limits<int64_t>::max()};

  int64_t Integer() {
    const double kind = random_.Real();
    if (kind < 0.45) return random_.Int(0, 5);
    if (kind < 0.65) return random_.Int(0, 120);
    return kind < 0.8 ? random_.Pick(kKnownIds) : random_.Pick(kExtremes);
  }

  size_t Length(int depth) {
    return random_.Int(0, depth == 0 && random_.Chance(0.1) ? 200 : std::max(0, 4 - depth));
  }

  void FillEntry(ValueRef map, int depth) {
    void* entry = map.type->insert(map.address, [&](void* key) {
      Fill({key, &map.type->key()}, depth);
      return true;
    });
    Fill({entry, &map.type->element()}, depth);
  }

  Random random_;
};

// For a longer hunt, set CORVANTH_HOSTILE_SEEDS to the number of seeds. A hunt also draws what each
// message leaves on the screen, which takes most of its time.
const char* HuntSeeds() { return std::getenv("CORVANTH_HOSTILE_SEEDS"); }
bool IsLongHunt() { return HuntSeeds() != nullptr; }

// A seed's hunt is cut into parts, each a few whole sessions of its messages, so that every case
// does a bounded amount of work. The parameters are the seed and the part.
constexpr int kPartsOfAHunt = 12;

class HostileServerTest : public PracticeTest,
                          public testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  static int Seed() { return std::get<0>(GetParam()); }
  static int Part() { return std::get<1>(GetParam()); }

  void OpenSomeWindows() {
    constexpr int kWindows = 3;
    ViewManager::Instance().CloseAllView();
    const std::vector<std::string> names = Tour::Instance().Names();
    for (int i = 0; i < kWindows; ++i) Tour::Instance().Find(random_.Pick(names))->open();
    Step(5);
  }

  void SendScrambled(const MessageInfo& info) {
    info.with_blank([&](void* blank) {
      const MessageRef message(info, blank);
      scrambler_.Fill(message.Value());
      DebugLog("scrambled %s %s", info.Name(), LogForm(message.Value()));
      GameNet::Instance().Deliver(message);
    });
    Step();
  }

  // Much of what a message leaves in the models is only used later, by a timer or a tap. The
  // monkey takes most of a usual run's time, so only a hunt gives it many inputs.
  void PlayOn() {
    constexpr int kUsualInputs = 10;
    constexpr int kHuntInputs = 60;
    Wait(1);
    const int inputs = IsLongHunt() ? kHuntInputs : kUsualInputs;
    static_cast<void>(RunMonkey(GetDriver(), inputs, "veteran"));
  }

  // Each part draws its own windows and values, from the seed and the part.
  const uint64_t part_seed_ = static_cast<uint64_t>(Seed() * kPartsOfAHunt + Part());
  Random random_{part_seed_};
  Scrambler scrambler_{part_seed_};
};

TEST_P(HostileServerTest, NoMessageCrashesTheClient) {
  constexpr int kSendsOfEach = 6;
  constexpr size_t kMessagesPerSession = 25;
  // Wild ids name pictures and rows that do not exist, and the client rightly says so.
  const ExpectedLog anything("");
  Play("enter veteran");
  // Every part of a seed shuffles the messages alike, and takes its own sessions of them.
  std::vector<const MessageInfo*> messages = GameNet::Instance().HandledMessages();
  Random(static_cast<uint64_t>(Seed())).Shuffle(messages);
  const size_t sessions = (messages.size() + kMessagesPerSession - 1) / kMessagesPerSession;
  const auto first_of_part = [&](size_t part) {
    return std::min(part * sessions / kPartsOfAHunt * kMessagesPerSession, messages.size());
  };
  const size_t begin = first_of_part(Part());
  const size_t end = first_of_part(Part() + 1);

  for (size_t i = begin; i < end; ++i) {
    // Some messages end the session, after which the rest would meet an empty client.
    if (i % kMessagesPerSession == 0 || !GameNet::Instance().IsGameServerConnected()) {
      StartClient();
      ASSERT_TRUE(Enter(GetDriver(), "veteran"));
    }
    OpenSomeWindows();
    for (int send = 0; send < kSendsOfEach; ++send) SendScrambled(*messages[i]);
    if (IsLongHunt()) Stage::Instance().BuildFrame();
    if ((i + 1) % kMessagesPerSession == 0 || i + 1 == end) PlayOn();
  }
}

// The sanitizers report the overflows that a plain build lets by, so their run tries more seeds.
#ifdef CORVANTH_SANITIZED
constexpr int kUsualCount = 6;
#else
constexpr int kUsualCount = 2;
#endif

int SeedCount() { return ParseInt(IsLongHunt() ? HuntSeeds() : "").value_or(kUsualCount); }

std::string NameOfHunt(const testing::TestParamInfo<std::tuple<int, int>>& hunt) {
  return Format("Seed%d_Part%d", std::get<0>(hunt.param), std::get<1>(hunt.param));
}

INSTANTIATE_TEST_SUITE_P(Seeds, HostileServerTest,
                         testing::Combine(testing::Range(1, SeedCount() + 1),
                                          testing::Range(0, kPartsOfAHunt)),
                         NameOfHunt);

// Values that a hunt found fatal, pushed into one live session. Most were overflows, which only the
// sanitizer build catches.
class HostileValuesTest : public PracticeTest {};

TEST_F(HostileValuesTest, LeaveTheClientStanding) {
  constexpr int kLowest = std::numeric_limits<int>::min();
  Play("enter veteran");
  const std::vector<std::function<void()>> pushes = {
      // The task list looks up the hunting spot of the role's level.
      [&] {
        RoleVo role = RoleData::Vo();
        role.level = kLowest;
        Push(SCRoleInfoAck{.attr_t = role});
        EXPECT_EQ(RoleData::Level(), kLowest);
      },
      // With that level, the preview of the next feature counts the levels to go.
      [&] {
        Tour::Instance().Find("NoticeDescView")->open();
        Step(5);
        EXPECT_TRUE(IsShown("NoticeDescView/rich_open_need"));
      },
      // The light tower's place, and a draw, past the tower's layers: the walk starts at the
      // first cell and goes nowhere.
      [&] {
        constexpr int kHighest = std::numeric_limits<int>::max();
        Push(SCRALightTowerExploreInfo{.cur_layer = kHighest, .cur_index = 1});
        Push(SCRALightTowerExploreDrawInfo{.reward_count = 1, .reward_list = {{kHighest, 2}}});
        const auto* stop = Tour::Instance().Find("LightTowerView");
        ASSERT_NE(stop, nullptr);
        stop->open();
        Step(5);
        LightTowerData& tower = LightTowerData::Instance();
        EXPECT_EQ(tower.GetSeekResultItemIndex(), std::make_pair(1, 1));
        EXPECT_EQ(tower.GetSeekItemIndex(), LightTowerSeek{});
        EXPECT_TRUE(tower.GetSeekItemListByIndexList().empty());
      },
      // The high dungeon passed to the highest level there is: no level is the next one.
      [&] {
        Push(SCGaozhanFbInfo{.level = std::numeric_limits<int>::max()});
        const auto* stop = Tour::Instance().Find("DailyView.HighChallenge");
        ASSERT_NE(stop, nullptr);
        stop->open();
        Step(5);
        EXPECT_FALSE(IsShown("lbl_now_level"));
      },
  };
  for (const std::function<void()>& push : pushes) {
    push();
    Step();
  }
  EXPECT_TRUE(GameNet::Instance().IsGameServerConnected());
}

}  // namespace
}  // namespace corvanth
