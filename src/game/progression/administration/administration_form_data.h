// Says on which tab the office's form opens.
#pragma once

#include "framework/references/reference_pool.h"

namespace fh {

enum class AdministrationFormType { Build, Marketing, Statistics };

struct AdministrationFormData : Reference {
  AdministrationFormType FormType = AdministrationFormType::Build;
  // The marketing tab points at its level button.
  bool ShowMarketingTipImage = false;

  static Pooled<AdministrationFormData> Create(AdministrationFormType formType,
                                               bool showMarketingTip = false) {
    auto data = ReferencePool::Acquire<AdministrationFormData>();
    data->FormType = formType;
    data->ShowMarketingTipImage = showMarketingTip;
    return data;
  }
};

}  // namespace fh
