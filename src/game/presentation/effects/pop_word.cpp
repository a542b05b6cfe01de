/*
 * Puts a text into a bubble that follows an entity. OnShow sets the text before it calls Follow,
 * which starts the four-second timer and places the bubble at once, or hides it when that entity
 * is not found.
 */
#include "game/presentation/effects/pop_word.h"

#include "engine/ui/text.h"

namespace fh {

Pooled<PopWordEntityLogicData> PopWordEntityLogicData::Create(std::string content, int parentSerialId) {
  auto data = ReferencePool::Acquire<PopWordEntityLogicData>();
  data->Content = std::move(content);
  data->ParentSerialId = parentSerialId;
  return data;
}

void PopWord::Describe(Fields& fields) { FIELD(text); }

void PopWordEntityLogic::OnShow(const UserData& userData) {
  const auto* data = userData.As<PopWordEntityLogicData>();
  if (data == nullptr) return HideSelf();
  GetObject().Require<PopWord>().text->SetText(data->Content);
  Follow(data->ParentSerialId);
}

}  // namespace fh
