#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "base/random.h"
#include "practice/features/character/roles.h"
#include "practice/features/social/marriage/marry_state.h"
#include "practice/features/social/society.h"
#include "protocol/game_enum.h"
#include "protocol/marry.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

// A few by default, to stay quick; CORVANTH_KILLS asks for more (the audit's run takes 30).
int Kills() {
  const char* asked = std::getenv("CORVANTH_KILLS");
  return asked ? std::max(1, std::atoi(asked)) : 6;
}
constexpr int kMarryLevel = 80;
constexpr int kWeddingKind = 1;
constexpr int64_t kWeddingGold = 520;
constexpr int64_t kDivorceCoins = 250'000;
constexpr int64_t kStartGold = kWeddingGold * 10'000;
constexpr int64_t kStartCoins = kDivorceCoins * 10'000;
constexpr int kMostSteps = 40;

// Ann and Bo as a saved server knows them: married to each other or not, and what Bo has paid.
struct Couple {
  int64_t ann_lover = 0;
  int64_t bo_lover = 0;
  int64_t bo_gold = 0;
  int64_t bo_coins = 0;
  int64_t ann_id = 0;
  int64_t bo_id = 0;
};

class MarriageCrashTest : public testing::Test {
 protected:
  void TearDown() override {
    std::filesystem::remove(file_);
    std::filesystem::remove(file_.string() + ".lock");
  }

  // Weds and divorces Ann and Bo over and over, the spouse away for every other divorce, and
  // writes a byte down `steps` after each step, until it is killed. Never returns.
  [[noreturn]] void Play(int steps) {
    std::unique_ptr<Server> server = StartPracticeServer({.save_file = file_});
    std::optional<PracticeBot> ann(std::in_place, *server, "ann");
    PracticeBot bo(*server, "bo");
    const int64_t ann_id = ann->GetRole().role_id;
    const int64_t bo_id = bo.GetRole().role_id;
    Roles& roles = server->Use<Roles>();
    Society& society = server->Use<Society>();
    if (society.IntimacyOf(ann_id, bo_id) == 0) {
      ann->GetRole().sex = GameEnum::FEMALE;
      for (const int64_t id : {ann_id, bo_id}) roles.SetLevel(*server->FindPlayer(id), kMarryLevel);
      Player& payer = *server->FindPlayer(bo_id);
      roles.Give(payer, Money::kGold, kStartGold - Roles::Balance(payer, Money::kGold));
      roles.Give(payer, Money::kCoin, kStartCoins - Roles::Balance(payer, Money::kCoin));
      society.SetIntimacy(ann_id, bo_id, 999);
    }
    bo.Wait(1.5);  // Saved before the first step.
    const auto step = [&] {
      bo.Wait(0.3);
      [[maybe_unused]] const ssize_t written = write(steps, "s", 1);
    };
    for (int round = 0;; ++round) {
      if (!ann) {
        ann.emplace(*server, "ann");
        step();
      }
      bo.Post(CSMarryReq{.marry_type = kWeddingKind, .target_uid = ann_id});
      step();
      ann->Post(CSMarryRet{.marry_type = kWeddingKind, .req_uid = bo_id, .is_accept = 1});
      step();
      if (round % 2 == 1) {
        ann.reset();
        step();
      }
      bo.Post(CSQingyuanDivorceReqCS{});
      step();
    }
  }

  Couple Saved() {
    std::unique_ptr<Server> server = StartPracticeServer({.save_file = file_});
    Role* ann = server->Db().FindRoleByName("ann");
    Role* bo = server->Db().FindRoleByName("bo");
    if (!ann || !bo) return {};
    // Read before anybody enters, as the file holds them.
    Couple couple{.ann_lover = StateOf<MarryState>(*ann, *server).lover_uid,
                  .bo_lover = StateOf<MarryState>(*bo, *server).lover_uid,
                  .ann_id = ann->role_id,
                  .bo_id = bo->role_id};
    PracticeBot bo_bot(*server, "bo");
    Player& player = *server->FindPlayer(bo->role_id);
    couple.bo_gold = Roles::Balance(player, Money::kGold);
    couple.bo_coins = Roles::Balance(player, Money::kCoin);
    return couple;
  }

  std::filesystem::path file_ =
      std::filesystem::temp_directory_path() /
      ("corvanth_crash_" + std::to_string(getpid()) + "_" +
       std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json");
};

// A server killed at any moment of a wedding or a divorce comes back with both records telling
// one story, and with every wedding and divorce that it kept paid for once.
TEST_F(MarriageCrashTest, AServerKilledAmidMarriagesKeepsBothRecordsAndEachPaymentOnce) {
  Random random(7);
  int married_at_kill = 0;
  int weddings = 0;
  const int kills = Kills();
  for (int round = 0; round < kills; ++round) {
    int steps[2];
    ASSERT_EQ(pipe(steps), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(steps[0]);
      Play(steps[1]);
    }
    close(steps[1]);
    // Killed a few steps in, in the midst of whatever it does then.
    const int wait_for = random.Int(1, kMostSteps);
    bool played = true;
    char byte = 0;
    for (int k = 0; k < wait_for && played; ++k) played = read(steps[0], &byte, 1) == 1;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(steps[0]);
    ASSERT_TRUE(played) << "the server fell over by itself";

    const Couple couple = Saved();
    ASSERT_NE(couple.bo_id, 0) << "the save was lost";
    const int64_t paid = kStartGold - couple.bo_gold;
    const int64_t divorce_coins = kStartCoins - couple.bo_coins;
    ASSERT_EQ(paid % kWeddingGold, 0) << "kill " << round;
    ASSERT_EQ(divorce_coins % kDivorceCoins, 0) << "kill " << round;
    const bool married = couple.bo_lover == couple.ann_id;
    EXPECT_EQ(couple.ann_lover, married ? couple.bo_id : 0) << "kill " << round;
    EXPECT_EQ(couple.bo_lover, married ? couple.ann_id : 0) << "kill " << round;
    EXPECT_EQ(paid / kWeddingGold - divorce_coins / kDivorceCoins, married ? 1 : 0)
        << "kill " << round << ": each wedding paid once and each divorce once";
    married_at_kill += married ? 1 : 0;
    weddings = static_cast<int>(paid / kWeddingGold);
  }
  RecordProperty("married_at_kill", married_at_kill);
  RecordProperty("weddings", weddings);
  std::printf("%d kills, %d with the couple married, %d weddings kept in all\n", kills,
              married_at_kill, weddings);
}

}  // namespace
}  // namespace corvanth::practice
