// The queue of forms that open on their own. They come one at a time, oldest first, and only while the main
// screen has the player's attention: never over another form, a tutorial step or a switch between sports.
#pragma once

#include <deque>
#include <optional>

#include "framework/framework_component.h"
#include "framework/references/user_data.h"

namespace fh {

class UIForm;
enum class UIFormId;

class PopFormMgrComponent : public FrameworkComponent {
 public:
  void OnStart() override;

  // A form that cannot be opened when its turn comes is dropped.
  void PushForm(UIFormId form_id, UserData user_data = {});
  // A form that the queue has already opened stays.
  void ClearAllPopForms() { _popFormDatas.clear(); }
  // Takes every waiting entry of that form out of the queue; one that the queue has opened stays.
  void RemovePopForm(UIFormId form_id);

  // From now on, offline profit is offered whenever it is due and the queue is empty.
  void ShowOfflineForm() { needOfflineForm = true; }
  bool IsOfflineFormWanted() const { return needOfflineForm; }

  void StartCheckPopForms();
  void CheckPopForms();
  // Holds the queue for a moment, as between two tutorial steps.
  void DelayCanShow();
  // The queue has opened that form, which is still open.
  bool HasOpened(const UIForm& form) const;
  // Closes the form that the queue has opened, if it is still open, for a tutorial step that is due.
  void GiveWay();

 private:
  struct PopFormData {
    UIFormId FormId;
    UserData userData;
  };

  bool IsScreenFree() const;
  void OnCloseUIForm(int serial_id);

  std::deque<PopFormData> _popFormDatas;
  std::optional<int> popingFormId;
  bool needOfflineForm = false;
  bool CanShow = true;
};

}  // namespace fh
