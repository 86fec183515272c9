#pragma once
// The three channels of a connection and the delivery each one gives: control messages and
// reliable relay frames are resent until delivered; sequenced frames are not resent, and an older
// one arriving after a newer one is dropped.

#include <cstdint>

namespace protocol {

enum class Channel : std::uint8_t { Control = 0, Reliable = 1, UnreliableSequenced = 2 };
inline constexpr std::uint8_t ChannelCount = 3;

constexpr bool IsReliable(Channel channel) { return channel != Channel::UnreliableSequenced; }
constexpr bool IsRelayChannel(Channel channel) {
    return channel == Channel::Reliable || channel == Channel::UnreliableSequenced;
}

}  // namespace protocol
