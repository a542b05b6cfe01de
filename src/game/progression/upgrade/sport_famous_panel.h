// The tab of archery's famous athlete, who is won in the seven-day activity.
#pragma once

#include "engine/objects/component.h"

namespace fh {

class UButtonText;

class SportFamousPanel final : public Component {
 public:
  void Refresh();

  void Describe(Fields& fields) override;

 private:
  void OnClickFamousGetBtn();

  Ref<UButtonText> m_FamousGetBtn;
};

}  // namespace fh
