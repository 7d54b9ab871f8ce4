#include "platform/platform_services.h"

#include "base/base_services.h"
#include "base/files.h"
#include "base/log.h"
#include "platform/digests.h"
#include "platform/sdk_bridge.h"

namespace corvanth {
namespace {

TEST(Digests, MatchThePublishedVectors) {
  EXPECT_EQ(UtilEx::md5Data(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(UtilEx::md5Data("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Base64(""), "");
  EXPECT_EQ(Base64("fo"), "Zm8=");
  EXPECT_EQ(Base64("foobar"), "Zm9vYmFy");
}

TEST(NativeBridge, WideCharactersCountDoubleAndAreNeverSplit) {
  EXPECT_EQ(NativeBridge::utf8FontCount("aé名"), 4);
  EXPECT_EQ(NativeBridge::utf8TruncateByFontCount("a名字b", 4), "a名");
  EXPECT_EQ(NativeBridge::utf8TruncateByFontCount("名", 1), "");
  EXPECT_EQ(NativeBridge::utf8CharCount("一二三四五六"), 6);
  EXPECT_EQ(NativeBridge::utf8CharCount("abc"), 2);
}

TEST(PlatformServices, StoresOutliveTheProgramButTheDataCacheDoesNot) {
  const TemporaryFolder folder;
  const BaseServices base;
  std::optional<PlatformServices> platform(PlatformOptions{.save_folder = folder.Path()});
  const std::string device = DeviceBridge::Instance().UniqueId();
  CookieStore::Instance().Set("kept", "名\n");
  CookieStore::Instance().Set("dropped", "1");
  CookieStore::Instance().Remove("dropped");
  NativeBridge::setDataCache("key", "secret");

  platform.emplace(PlatformOptions{.save_folder = folder.Path()});
  EXPECT_EQ(DeviceBridge::Instance().UniqueId(), device);
  EXPECT_EQ(CookieStore::Instance().Get("kept"), "名\n");
  EXPECT_EQ(CookieStore::Instance().Get("dropped"), "");
  EXPECT_EQ(NativeBridge::getDataCache("key"), "");
}

// Two clients on one save folder: each change is made to what the file holds, so neither
// client's keys are lost to the other's next write.
TEST(KeyValueStore, TwoProgramsOnOneFileKeepEachOthersKeys) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "device.json";
  KeyValueStore first(file);
  KeyValueStore second(file);
  first.Set("last_account", "ann");
  second.Set("music", "off");
  first.Set("sound", "on");
  second.Remove("sound");
  const KeyValueStore later(file);
  EXPECT_EQ(later.Get("last_account"), "ann");
  EXPECT_EQ(later.Get("music"), "off");
  EXPECT_EQ(later.Get("sound"), "");
  EXPECT_EQ(first.Get("music"), "off") << "a change reads what the other wrote";
}

TEST(KeyValueStore, EveryDamagedFileIsSetAside) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "store.json";
  for (const char* damage : {"{\"a\": ", "7"}) {
    ASSERT_TRUE(WriteFileAtomically(file, damage));
    KeyValueStore(file).Set("a", "b");
  }
  EXPECT_EQ(KeyValueStore(file).Get("a"), "b");
  EXPECT_EQ(*ReadFile(folder.Path() / "store.json.damaged"), "{\"a\": ");
  EXPECT_EQ(*ReadFile(folder.Path() / "store.json.damaged2"), "7");
}

TEST(DesktopSdk, AMachineWithoutAMicrophoneSaysSoOnce) {
  const BaseServices base;
  DesktopSdk sdk;
  int warnings = 0;
  const Token count = AddLogSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::kWarning && line.find("cannot record") != line.npos) ++warnings;
  });
  for (int attempt = 0; attempt < 3; ++attempt) {
    EXPECT_EQ(sdk.Call(SdkBridge::kStartRecordCall, ""), "false");
  }
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace corvanth
