#pragma once

#include <cstddef>
#include <new>
#include <utility>

#include "platform/tween/TweenChannel.hpp"

namespace gv {

// Holds the channel of one tween, inside the tween's record when it is small (all channels of
// this package are), so a step reads the record and its channel from neighbouring memory and
// creating a tween allocates nothing for it.
class TweenChannelSlot {
 public:
  static constexpr size_t kInlineBytes = 64;

  TweenChannelSlot() = default;
  ~TweenChannelSlot() { Reset(); }
  TweenChannelSlot(const TweenChannelSlot&) = delete;
  TweenChannelSlot& operator=(const TweenChannelSlot&) = delete;

  template <class Channel, class... Args>
  Channel& Emplace(Args&&... args) {
    Reset();
    Channel* made;
    if constexpr (sizeof(Channel) <= kInlineBytes && alignof(Channel) <= alignof(std::max_align_t)) {
      made = ::new (static_cast<void*>(storage_)) Channel(std::forward<Args>(args)...);
      inline_ = true;
    } else {
      made = new Channel(std::forward<Args>(args)...);
      inline_ = false;
    }
    channel_ = made;
    return *made;
  }

  void Reset() {
    if (!channel_) return;
    if (inline_) {
      channel_->~TweenChannel();
    } else {
      delete channel_;
    }
    channel_ = nullptr;
  }

  TweenChannel* get() const { return channel_; }
  TweenChannel* operator->() const { return channel_; }
  explicit operator bool() const { return channel_ != nullptr; }

 private:
  alignas(std::max_align_t) std::byte storage_[kInlineBytes];
  TweenChannel* channel_ = nullptr;
  bool inline_ = false;
};

}  // namespace gv
