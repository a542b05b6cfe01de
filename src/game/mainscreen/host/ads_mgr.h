// The game's one door to its host for videos, analytics and attribution. At most one rewarded video is
// pending, and it is answered once: a second answer, or one with nothing pending, is ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/objects/singleton.h"

namespace fh {

// Sent as a JSON object, in this order.
using EventProperties = std::vector<std::pair<std::string, std::string>>;

class AdsMgr : public Singleton<AdsMgr> {
 public:
  void OnCreate() override;

  // The entry of every rewarded placement. With ads removed `success` runs at once; with no video ready the
  // player is told so and neither action runs. Neither runs once `owner` is gone. `record_video` says whether
  // this video may bring up the remove-ads offer.
  void ShowReward(std::string video_tag, Referable* owner, Action success, Action fail = {},
                  bool record_video = true);
  bool IsReadyReward() const;
  // A video that `owner` asked for is being shown.
  bool IsAwaitingReward(const Referable& owner) const { return pending_ && pending_->owner.Get() == &owner; }

  void ShowInter();
  bool IsInterLoaded() const;

  void TAEventPropertie(std::string_view title, const EventProperties& properties) const;
  void VXEventAdjust(std::string_view token) const;

  // The usual analytics events. A placement's form has opened; its button has appeared on the main screen.
  void ReportPlacementOpened(const std::string& video_tag) const;
  void ReportPlacementOffered(const std::string& video_tag) const;
  // Diamonds have just been gained or spent; `method` says on what.
  void ReportDiamondsGained(const std::string& method, int diamonds) const;
  void ReportDiamondsSpent(const std::string& method, int diamonds) const;

  // The host's answers.
  void RewardSuccess();
  void RewardFail();
  void InterSuccess();
  void InterFail();

 private:
  struct PendingVideo {
    std::string videoTag;
    Ref<Referable> owner;
    Action success;
    Action fail;
    bool isRecordVideo;
  };

  std::optional<PendingVideo> pending_;
};

}  // namespace fh
