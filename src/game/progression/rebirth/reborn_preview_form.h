// Lists what a coming rebirth level brings, and sells it if it is the next. It closes at once for a level
// that is reached or has nothing to list.
#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "framework/references/reference_pool.h"
#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Image;
class RebornPicture;
class ScrollView;
class Text;
class UButtonText;
struct DRRebronItemPreviewData;

struct RebornPreviewFormData : Reference {
  int Lv = 0;

  static Pooled<RebornPreviewFormData> Create(int lv);
};

class RebornPreviewItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void Set(const DRRebronItemPreviewData& row);

 private:
  Ref<Image> sportIcon;
  Ref<Text> sportName;
  Ref<Text> sportDesc;
  Ref<Image> bg;
  // By ItemType - 1.
  std::vector<Sprite> itemBgClolors;
};

class RebornPreviewForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void ShowItems(const std::vector<int>& ids);
  void OnClickRebronButton();
  void OnClickCloseBtn() { CloseForm(true); }

  Ref<RebornPicture> picture;
  Ref<Text> nameText;
  Ref<Text> descText;
  Ref<ScrollView> previewItems;
  Ref<UButtonText> btn;

  int lv_ = 0;
};

}  // namespace fh
