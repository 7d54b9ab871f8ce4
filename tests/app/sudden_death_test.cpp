#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include "base/files.h"
#include "base/random.h"
#include "base/text.h"
#include "platform/key_value_store.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

constexpr int kKills = 25;
// Makes the files long, so that many of the kills come in the middle of writing one.
constexpr size_t kBallastBytes = 100'000;

// Kills a process that does nothing but save ever higher numbers.
class SuddenDeathTest : public testing::Test {
 protected:
  SuddenDeathTest()
      : saved_(new(mmap(nullptr, sizeof *saved_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS,
                        -1, 0)) std::atomic<int>) {}
  ~SuddenDeathTest() override { munmap(saved_, sizeof *saved_); }

  // `keep_saving` runs in a process of its own, and sets `saved_` after each save.
  void KillWhile(const std::function<void()>& keep_saving) {
    const int saved_before = *saved_;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      keep_saving();
      _exit(1);
    }
    int status = 0;
    while (*saved_ == saved_before) {
      ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "it ended by itself";
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random_.Int(0, 20'000)));
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }

  // What the kills left in the folder besides `file`.
  std::vector<std::string> LeftBeside(const std::filesystem::path& file) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
      const bool is_lock = entry.path() == file.string() + ".lock";
      if (entry.path() != file && !is_lock) names.push_back(entry.path().filename().string());
    }
    return names;
  }

  std::atomic<int>* saved_;
  TemporaryFolder folder_;
  Random random_;
};

TEST_F(SuddenDeathTest, TheClientKeepsWhatItHadStored) {
  const std::filesystem::path file = folder_.Path() / "cookies.json";
  const std::string ballast(kBallastBytes, 'x');
  KeyValueStore(file).Set("ballast", ballast);
  for (int kills = 0; kills < kKills; ++kills) {
    ASSERT_NO_FATAL_FAILURE(KillWhile([&] {
      KeyValueStore store(file);
      for (int number = *saved_ + 1;; *saved_ = number++) store.Set("number", Format("%d", number));
    }));
    const KeyValueStore store(file);
    ASSERT_GE(ParseInt(store.Get("number")).value_or(0), *saved_);
    ASSERT_TRUE(store.Get("ballast") == ballast);
    ASSERT_EQ(LeftBeside(file), std::vector<std::string>());
  }
}

struct Tally {
  static constexpr std::string_view kSaveName = "tally";
  int number = 0;
  std::string ballast = std::string(kBallastBytes, 'x');
  FIELDS(number, ballast)
};

TEST_F(SuddenDeathTest, ThePracticeServerKeepsWhatItHadSaved) {
  const practice::ServerOptions options{.save_file = folder_.Path() / "save.json",
                                        .add_features = [](practice::Server&) {}};
  practice::Database made(options.save_file);
  made.CreateRole("ann", {.role_name = "Ann"});
  made.Save();
  for (int kills = 0; kills < kKills; ++kills) {
    ASSERT_NO_FATAL_FAILURE(KillWhile([&] {
      const auto server = StartPracticeServer(options);
      for (int number = *saved_ + 1;; *saved_ = number++) {
        server->Shared<Tally>().number = number;
        server->Advance(1);
      }
    }));
    practice::Database found(options.save_file);
    ASSERT_GE(found.SharedRecords().Get<Tally>([](Tally&) {}).number, *saved_);
    ASSERT_NE(found.FindRoleByName("Ann"), nullptr);
    ASSERT_EQ(LeftBeside(options.save_file), std::vector<std::string>());
  }
}

// A draft that a kill left behind is never read, with or without the save beside it, and the
// next start deletes it.
TEST_F(SuddenDeathTest, ADraftLeftByAKillIsNeverTakenForTheSave) {
  const std::filesystem::path file = folder_.Path() / "save.json";
  const std::string draft = file.string() + std::string(kDraftMark) + "k1LLed";
  const std::string other = file.string() + ".damaged";
  for (const bool has_save : {true, false}) {
    std::filesystem::remove(file);
    if (has_save) KeyValueStore(file).Set("name", "saved");
    ASSERT_TRUE(WriteFileAtomically(draft, R"({"name": "drafted"})"));
    ASSERT_TRUE(WriteFileAtomically(other, "kept"));
    const KeyValueStore store(file);
    EXPECT_EQ(store.Get("name"), has_save ? "saved" : "");
    EXPECT_FALSE(std::filesystem::exists(draft));
    EXPECT_TRUE(std::filesystem::exists(other)) << "only drafts go";
  }
  ASSERT_TRUE(WriteFileAtomically(draft, "{\"roles\": [{\"account\": \"eve\"}]}"));
  practice::Database found(file);
  EXPECT_EQ(found.Roles().size(), 0U);
  EXPECT_FALSE(std::filesystem::exists(draft));
}

// Two clients may share a save folder: one's start leaves the other's drafts alone, as it may be
// writing them, and deletes only its own and those of writers that have ended.
TEST_F(SuddenDeathTest, AStartDeletesOnlyTheDraftsOfWritersThatCannotBeWriting) {
  const pid_t ended = fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const std::filesystem::path file = folder_.Path() / "settings.json";
  const auto draft_of = [&](pid_t writer) {
    return Format("%s%s%d-a1b2c3", file.string(), kDraftMark, writer);
  };
  const pid_t always_running = 1;
  const struct {
    std::string draft;
    bool stays;
  } cases[] = {
      {draft_of(always_running), true}, {draft_of(getpid()), false}, {draft_of(ended), false}};
  for (const auto& one : cases) ASSERT_TRUE(WriteFileAtomically(one.draft, "{}"));
  const KeyValueStore store(file);
  for (const auto& one : cases)
    EXPECT_EQ(std::filesystem::exists(one.draft), one.stays) << one.draft;
}

}  // namespace
}  // namespace corvanth
