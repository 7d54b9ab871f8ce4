/*
 * Checks the wire format from single values up to a stream of frames. Values are encoded and
 * decoded through their FIELDS lists, and a fault is reported as text that starts with the path of
 * the field, where there is one. Above that, a frame reader cuts the stream into frames and the
 * pool decodes those whose type it knows, dropping a bad frame without losing the next.
 */
#include "protocol/codec.h"

#include <gmock/gmock.h>

#include <limits>

#include "base/color.h"
#include "base/json.h"
#include "base/random.h"
#include "protocol/frame.h"
#include "protocol/protocol_pool.h"
#include "support/expected_log.h"

namespace corvanth {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

enum class Mood : uint8_t { kCalm, kWild };

// Contains itself, so the incoming bytes and not the type decide how deep decoding goes.
struct Branch {
  std::string name;
  std::vector<Branch> twigs;
  FIELDS(name, twigs)
};

struct SCEverything {
  static constexpr MessageType kType = MessageBlock::kTests + 1;
  bool flag = false;
  int16_t small = 0;
  int64_t big = 0;
  Mood mood = Mood::kCalm;
  float ratio = 0;
  Secret key;
  Color tint;
  Json extra;
  std::optional<int> maybe;
  std::array<int, 2> pair{};
  // Starts filled so that the round trip shows decoding replaces a list: the sample's {9} must not
  // come back as {7, 7, 7, 9}.
  std::vector<int> preset = {7, 7, 7};
  std::map<int, std::string> names;
  Branch tree;
  FIELDS(flag, small, big, mood, ratio, key, tint, extra, maybe, pair, preset, names, tree)
};

struct SCPlain {
  static constexpr MessageType kType = MessageBlock::kTests + 2;
  int16_t number = 0;
  std::vector<std::string> words;
  FIELDS(number, words)
};

// Shares its number with SCPlain on purpose, for the clash test at the end.
struct SCRival {
  static constexpr MessageType kType = SCPlain::kType;
  FIELDS()
};

// Values differ from the defaults, so a field that was skipped would show. The optional holds 0,
// which must stay distinct from being empty.
SCEverything Sample() {
  return {.flag = true,
          .small = -2,
          .big = int64_t{1} << 60,
          .mood = Mood::kWild,
          .ratio = 0.25,
          .key = Secret("k"),
          .tint = Color::Rgb(0x102030),
          .extra = Json::Array{1, "two"},
          .maybe = 0,
          .pair = {3, 4},
          .preset = {9},
          .names = {{1, "修罗"}, {-5, ""}},
          .tree = {"root", {{"leaf"}}}};
}

template <typename T>
std::string Encoded(const T& value) {
  std::string bytes;
  EXPECT_TRUE(EncodeValue(ValueRef::Of(value), bytes));
  return bytes;
}

// Gives an empty string when the bytes decode, so a test can compare directly with the expected
// fault.
template <typename T>
std::string DecodeFault(std::string_view bytes) {
  T value{};
  const Result<> decoded = DecodeValue(bytes, ValueRef::Of(value));
  return decoded ? "" : decoded.Message();
}

TEST(Codec, EveryKindOfFieldComesBackAsItWent) {
  SCEverything decoded;
  ASSERT_TRUE(DecodeValue(Encoded(Sample()), ValueRef::Of(decoded)));
  EXPECT_EQ(ToJson(decoded).Dump(), ToJson(Sample()).Dump());
}

TEST(Codec, FramesAreLaidOutAsDocumented) {
  // The length 12 counts the body alone: 2 bytes of number, 4 of word count, 4 of text length and
  // 2 of text. After it come the version byte 1 and the type 65002 as ea fd, low byte first. The s
  // suffix keeps the zero bytes in the literal.
  EXPECT_EQ(EncodeFrame(SCPlain{.number = -2, .words = {"hi"}}),
            "\x0c\0\0\0\x01\xea\xfd\xfe\xff\x01\0\0\0\x02\0\0\0hi"s);
}

TEST(Codec, MalformedBodiesNameTheirField) {
  EXPECT_EQ(DecodeFault<SCPlain>("\x01"), "number: the message ends early");
  // Two words are announced but only one, an empty one, follows, so the fault names index 1.
  EXPECT_EQ(DecodeFault<SCPlain>("\0\0\x02\0\0\0\0\0\0\0"s), "words[1]: the message ends early");
  EXPECT_EQ(DecodeFault<SCPlain>("\0\0\x01\0\0\0\x01\0\0\0\xff"s),
            "words[0]: the text is not UTF-8");
  EXPECT_THAT(DecodeFault<SCPlain>("\0\0\xff\xff\xff\xff"s), HasSubstr("entries are too many"));
  EXPECT_EQ(DecodeFault<SCPlain>("\0\0\0\0\0\0!!"s), "2 bytes follow the last field");
  EXPECT_EQ(DecodeFault<bool>("\x02"), "neither 0 nor 1");
  EXPECT_EQ(DecodeFault<float>("\0\0\xc0\x7f"s), "not a finite number");
  EXPECT_EQ(DecodeFault<Color>(Encoded("mauve"s)), "not a valid value");
  EXPECT_EQ((DecodeFault<std::map<char, char>>("\x02\0\0\0kvkw"s)), "[1]: the key is repeated");

  std::string endless;
  // Each 8 bytes are an empty name and a list of one twig, so the text describes 100,000 levels.
  // Decoding must end in a fault before recursion uses up the stack.
  for (int i = 0; i < 100'000; ++i) endless += "\0\0\0\0\x01\0\0\0"s;
  EXPECT_THAT(DecodeFault<Branch>(endless), HasSubstr("nested too deeply"));
}

TEST(Codec, NoTruncationPassesAndWhateverPassesCanBeSentOn) {
  const std::string sound = Encoded(Sample());
  for (size_t size = 0; size < sound.size(); ++size) {
    EXPECT_NE(DecodeFault<SCEverything>(sound.substr(0, size)), "") << size;
  }
  Random random;
  for (int round = 0; round < 3000; ++round) {
    std::string damaged = sound;
    random.Pick(damaged) = static_cast<char>(random.Next());
    SCEverything decoded;
    // Damage may still give a valid message. Encoded carries its own expectation, so this call
    // fails the test if something accepted cannot be encoded again.
    if (DecodeValue(damaged, ValueRef::Of(decoded))) Encoded(decoded);
  }
}

TEST(Codec, AMessageThatBreaksTheRulesIsNotSent) {
  const ExpectedLog infinite("cannot send SCEverything: ratio: not a finite number");
  EXPECT_EQ(EncodeFrame(SCEverything{.ratio = std::numeric_limits<float>::infinity()}), "");
  const ExpectedLog long_text("cannot send SCPlain: words[0]: the text is too long");
  EXPECT_EQ(EncodeFrame(SCPlain{.words = {std::string(kMaxTextBytes + 1, 'x')}}), "");
}

TEST(ProtocolPool, BadFramesAreDroppedWholeAndTheStreamGoesOn) {
  const std::string good = EncodeFrame(SCPlain{.number = 7});
  std::string newer = good;
  // Byte 4, right after the length, is the protocol version.
  newer[4] = 2;
  std::string lying = good;
  // Raises the word count from 0 to 1 with no word behind it. The header still tells the true
  // length, so the next frame is found.
  lying[kFrameHeaderBytes + 2] = 1;
  std::string oversized;
  AppendLittleEndian(oversized, kMaxBodyBytes + 1, 4);
  oversized += good.substr(4, 3) + std::string(kMaxBodyBytes + 1, '\x01');
  const std::string stream = EncodeFrame(Sample()) + newer + lying + good + oversized + good;

  const ExpectedLog unknown("unknown type 65001");
  const ExpectedLog version("dropped SCPlain: protocol version 2");
  const ExpectedLog field("dropped SCPlain: words[0]: the message ends early");
  ProtocolPool pool;
  pool.Register(kMessageInfo<SCPlain>);
  FrameReader reader;
  std::vector<int> numbers;
  // Feeds 1000 bytes at a time, so the oversized frame arrives in many pieces, and takes out every
  // complete frame before feeding more.
  for (size_t at = 0; at < stream.size(); at += 1000) {
    reader.Feed(stream.substr(at, 1000));
    while (const auto frame = reader.Next()) {
      pool.Decode(*frame, [&](MessageRef got) { numbers.push_back(got.As<SCPlain>()->number); });
    }
  }
  // The stream holds two good frames, but the second follows the oversized one, where the reader
  // has already given up.
  EXPECT_THAT(numbers, testing::ElementsAre(7)) << "nothing is read past a length over the cap";
  EXPECT_EQ(reader.Broken(), "a frame of type 65002 claims 1048577 bytes");
}

TEST(ProtocolPool, ANumberHasOneMessage) {
  ProtocolPool pool;
  EXPECT_EQ(pool.Register(kMessageInfo<SCPlain>), SCPlain::kType);
  // Registering the same message again is no clash and returns the same number; only a different
  // message under that number gets a negative result.
  EXPECT_EQ(pool.Register(kMessageInfo<SCPlain>), SCPlain::kType);
  const ExpectedLog clash("SCPlain and SCRival are both type 65002");
  EXPECT_LT(pool.Register(kMessageInfo<SCRival>), 0);
}

}  // namespace
}  // namespace corvanth
