/*
 * Packs the arguments of each dialog into a data object acquired from the reference pool, which
 * the caller hands over when it opens the form. Texts and actions are taken by value and moved in,
 * so temporaries are not copied on the way. Each factory assigns every field of its type, so
 * nothing the acquired object held before can show through.
 */
#include "game/presentation/dialogs/dialog_data.h"

namespace fh {

Pooled<SureFormData> SureFormData::Create(std::string title, std::string content, std::string ok,
                                          std::string cancel, Action callback, Action callbackCancle) {
  Pooled<SureFormData> data = ReferencePool::Acquire<SureFormData>();
  data->Title = std::move(title);
  data->Content = std::move(content);
  data->OK = std::move(ok);
  data->Cancel = std::move(cancel);
  data->Callback = std::move(callback);
  // Empty when the caller leaves out the last argument; SureForm::Answer then only closes the
  // form.
  data->CallbackCancle = std::move(callbackCancle);
  return data;
}

Pooled<TipFormData> TipFormData::Create(std::string tipContent) {
  Pooled<TipFormData> data = ReferencePool::Acquire<TipFormData>();
  data->TipContent = std::move(tipContent);
  return data;
}

Pooled<TiaoFuFormData> TiaoFuFormData::Create(std::string content) {
  Pooled<TiaoFuFormData> data = ReferencePool::Acquire<TiaoFuFormData>();
  data->Content = std::move(content);
  return data;
}

Pooled<TalkFormData> TalkFormData::Create(std::string content, Action action) {
  Pooled<TalkFormData> data = ReferencePool::Acquire<TalkFormData>();
  data->Content = std::move(content);
  data->Callback = std::move(action);
  return data;
}

Pooled<WaitingFormData> WaitingFormData::Create(float time) {
  Pooled<WaitingFormData> data = ReferencePool::Acquire<WaitingFormData>();
  data->Time = time;
  return data;
}

}  // namespace fh
