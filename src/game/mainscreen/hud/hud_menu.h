// The main screen's buttons that do nothing but open a form. None of them answers while a form is loading, so
// two quick taps never open two forms.
#pragma once

#include "engine/objects/component.h"
#include "framework/references/user_data.h"

namespace fh {

enum class UIFormId;

class HUDMenu : public Component {
 public:
  // Clicks and gives true, unless a form is loading.
  static bool AcceptTap();
  // The same, and opens the form.
  static bool Open(UIFormId form, UserData user_data = {});

  void Describe(Fields& fields) override;

 private:
  template <UIFormId kForm>
  void OnClick() {
    Open(kForm);
  }
  void OnClickSantaClausBtn();
};

}  // namespace fh
