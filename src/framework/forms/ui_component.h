// Opens and closes forms by serial id. A form finishes loading in a later frame, never inside the call,
// pooled or not; one whose template is broken is logged and is simply no longer loading.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "framework/events/event_component.h"
#include "framework/forms/ui_group.h"
#include "framework/framework_component.h"
#include "framework/instance_pool.h"

namespace fh {

struct CloseUIFormCompleteEventArgs : GameEventArgs {
  int SerialId = 0;
};

class UIComponent : public FrameworkComponent {
 public:
  // Gives the serial id; they count up from 1.
  int OpenUIForm(std::string asset, std::string_view group, bool pauseCoveredUIForm, bool useBackKey,
                 UserData userData);
  // Closes an open form, or drops one that is loading. Any other id is an error.
  void CloseUIForm(int serialId);
  void CloseUIForm(const UIForm& form) { CloseUIForm(form.SerialId()); }
  void CloseAllLoadedUIForms();
  void CloseAllLoadingUIForms() { loading_.clear(); }

  // Empty unless it is open. By asset, the topmost.
  Ref<UIForm> GetUIForm(int serialId) const;
  Ref<UIForm> GetUIForm(std::string_view asset) const;
  bool HasUIForm(int serialId) const { return static_cast<bool>(GetUIForm(serialId)); }
  bool HasUIForm(std::string_view asset) const { return static_cast<bool>(GetUIForm(asset)); }
  bool IsLoadingUIForm(int serialId) const;
  bool IsLoadingUIForm(std::string_view asset) const;
  int GetAllLoadingUIFormCount() const { return static_cast<int>(loading_.size()); }
  bool IsAnyUIFormLoading() const { return !loading_.empty(); }
  // The one drawn on top first.
  std::vector<Ref<UIForm>> GetAllLoadedUIForms() const;

  // Empty when there is no such group.
  Ref<UIGroup> GetUIGroup(std::string_view name) const;
  // Top first.
  const std::vector<Ref<UIGroup>>& GetAllUIGroups() const { return groups_; }

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

 private:
  struct Request {
    int serial_id;
    std::string asset;
    Ref<UIGroup> group;
    bool pauses_covered;
    bool uses_back_key;
    UserData user_data;
    std::int64_t frame;
  };

  template <class Test>
  Ref<UIForm> FindForm(Test test) const;
  void Open(Request request);
  UIForm& Instantiate(const Request& request);

  // The groups' names from bottom to top; a group's depth is its place here, from 0.
  std::vector<std::string> groups;
  // The class of every group's helper, if there is to be one.
  std::string groupHelper;
  // The canvas that holds the groups; this object when it is left out.
  Ref<Object> instanceRoot;

  std::vector<Ref<UIGroup>> groups_;
  std::deque<Request> loading_;
  InstancePool pool_;
  int last_serial_id_ = 0;
};

}  // namespace fh
