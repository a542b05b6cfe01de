// A sport's gold per minute. After a purchase it lights up and runs to the new amount, without a jump however
// fast the purchases come.
#pragma once

#include <optional>

#include "engine/objects/component.h"

namespace fh {

class Text;

class ProfitCounter final : public Component {
 public:
  // At once.
  void Reset(double profit);
  // The same, unless it is running.
  void Show(double profit);
  void RunTo(double profit);

  void Describe(Fields& fields) override;
  void Update() override;

 private:
  void Highlight(bool is_on);
  void Write(const std::string& amount);

  Ref<Object> m_ProfitRect;
  Ref<Text> m_ProfitText;

  double from_ = 0;
  double _profitCurrentValue = 0;
  double _profitTargetValue = 0;
  // When the run began; none at rest.
  std::optional<double> _profitAniTime;
};

}  // namespace fh
