// What the common dialogs are opened with, as in `OpenUIForm(UIFormId::Tip, TipFormData::Create(text))`. The
// texts are shown as they are, so translate them first.
#pragma once

#include <string>

#include "engine/core/guard.h"
#include "framework/references/reference_pool.h"

namespace fh {

// For Sure and SystemSure. A button without a text is hidden.
struct SureFormData : Reference {
  std::string Title;
  std::string Content;
  std::string OK;
  std::string Cancel;
  Action Callback;
  Action CallbackCancle;

  static Pooled<SureFormData> Create(std::string title, std::string content, std::string ok,
                                     std::string cancel, Action callback, Action callbackCancle = {});
};

struct TipFormData : Reference {
  std::string TipContent;

  static Pooled<TipFormData> Create(std::string tipContent);
};

struct TiaoFuFormData : Reference {
  std::string Content;

  static Pooled<TiaoFuFormData> Create(std::string content);
};

struct TalkFormData : Reference {
  std::string Content;
  // Runs once, however the bubble closes.
  Action Callback;

  static Pooled<TalkFormData> Create(std::string content, Action action = {});
};

struct WaitingFormData : Reference {
  // In seconds.
  float Time = 0;

  static Pooled<WaitingFormData> Create(float time);
};

}  // namespace fh
