#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvanth {

class Scope;

inline constexpr int kStandardFaceCount = 40;
inline constexpr int kSpecialFaceCount = 50;
// A channel line that ends with this announces a red packet.
inline constexpr std::string_view kChatMarkerSeparator = "||";
inline constexpr std::string_view kRedPacketMarker = "red";

// A tag's name and fields.
std::vector<std::string> GetSplitData(std::string_view tag);

// Makes what another client sent safe to show. The well-formed tags that a player may send stay;
// all else becomes plain words on one line, of bounded length.
std::string SanitizeChatContent(std::string_view content);
std::string SanitizeChatName(std::string_view name);
// "sound_<time>_<role id>_<tenths of a second>.amr", and nothing else.
bool IsVoiceFileName(std::string_view name);

// For a place that is one low line high.
std::string WithSmallFaces(std::string_view markup);
// Special faces, channel marks, and position links that lead there.
void AddChatTags(Scope& scope);

}  // namespace corvanth
