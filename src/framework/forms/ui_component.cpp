/*
 * Runs forms from request to pool and back, within the groups that OnCreate builds. OpenUIForm
 * queues a request under a new id; Update opens those from earlier frames, on a pooled object or a
 * fresh clone, then updates the forms that are not paused. Open and CloseUIForm change the group's
 * list, call the logic, have the group refresh and announce the result as an event. Both groups_
 * and a group's forms_ run from top to bottom, so searches meet the topmost form first.
 */
#include "framework/forms/ui_component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/objects/world.h"
#include "engine/templates/templates.h"
#include "engine/time/time.h"
#include "framework/forms/open_ui_form_success_event_args.h"

namespace fh {
namespace {

template <class Args>
void Announce(int serial_id) {
  auto event = ReferencePool::Acquire<Args>();
  event->SerialId = serial_id;
  // Without an event component the form still opens or closes, and the event is dropped.
  if (const auto events = FrameworkComponent::Find<EventComponent>()) events->Fire(std::move(event));
}

}  // namespace

void UIComponent::Describe(Fields& fields) {
  FIELD(groups);
  FIELD(groupHelper);
  OPTIONAL_FIELD(instanceRoot);
}

void UIComponent::OnCreate() {
  FrameworkComponent::OnCreate();
  for (int depth = 0; const std::string& name : groups) {
    Object& object = Object::Create("UI Group - " + name, instanceRoot ? instanceRoot.Get() : &GetObject());
    UIGroup& group = object.Add<UIGroup>();
    group.name_ = name;
    group.depth_ = depth++;
    // The names run from bottom to top, so each goes in front: A, B gives A depth 0, B depth 1 and
    // the list B, A.
    groups_.insert(groups_.begin(), group);
    if (groupHelper.empty()) continue;
    dynamic_cast<UIGroupHelperBase&>(object.Add(ComponentTypes::Require(groupHelper))).SetDepth(group.depth_);
  }
  RepeatTimer("Trim", InstancePool::kTrimSeconds, InstancePool::kTrimSeconds, [this] { pool_.Trim(); });
}

int UIComponent::OpenUIForm(std::string asset, std::string_view group, bool pauseCoveredUIForm,
                            bool useBackKey, UserData userData) {
  const int serial_id = ++last_serial_id_;
  if (const Ref<UIGroup> found = GetUIGroup(group)) {
    loading_.push_back({serial_id, std::move(asset), found, pauseCoveredUIForm, useBackKey,
                        std::move(userData), Time::Frame()});
  } else {
    Log::Error("There is no form group '{}' for '{}'.", group, asset);
  }
  return serial_id;
}

void UIComponent::Update() {
  // Requests are appended in frame order, so the first one from this frame ends the loop; that
  // includes a form requested by an OnOpen in it.
  while (!loading_.empty() && loading_.front().frame < Time::Frame()) {
    Request request = std::move(loading_.front());
    loading_.pop_front();
    Guarded(this, [&] { Open(std::move(request)); });
  }
  // The list is a copy, so an OnUpdate may close forms while it is walked; a Ref emptied that way
  // is skipped.
  for (const Ref<UIForm>& form : GetAllLoadedUIForms()) {
    if (!form || form->is_paused_) continue;
    UIFormLogic& logic = form->Logic();
    Guarded(&logic, [&] { logic.OnUpdate(Time::Delta(), Time::RealDelta()); });
  }
}

void UIComponent::Open(Request request) {
  // The asset alone is the key, since the logic comes with the template.
  Object* spare = pool_.Take(request.asset);
  UIForm& form = spare != nullptr ? spare->Require<UIForm>() : Instantiate(request);
  UIGroup& group = *request.group;
  form.serial_id_ = request.serial_id;
  form.group_ = &group;
  form.pauses_covered_ = request.pauses_covered;
  form.uses_back_key_ = request.uses_back_key;
  form.user_data_ = std::move(request.user_data);
  // A pooled form still carries the flags of its last opening.
  form.is_covered_ = form.is_paused_ = false;
  form.GetObject().SetParent(&group.GetObject());
  form.GetObject().SetActive(true);

  UIFormLogic& logic = form.Logic();
  if (spare == nullptr) Guarded(&logic, [&] { logic.OnInit(); });
  // In the list before OnOpen, so that the logic can find or close its own form by id from there.
  group.forms_.insert(group.forms_.begin(), form);
  logic.is_available_ = true;
  Guarded(&logic, [&] { logic.OnOpen(form.user_data_); });
  group.Refresh();
  Announce<OpenUIFormSuccessEventArgs>(request.serial_id);
}

UIForm& UIComponent::Instantiate(const Request& request) {
  const Object& prototype = Templates::Prototype(request.asset);
  // Checked on the prototype, so that a template without a form logic is refused before a clone
  // exists.
  prototype.Require<UIFormLogic>();
  Object& object = prototype.CloneInactive(&request.group->GetObject());
  UIForm& form = object.Add<UIForm>();
  form.asset_ = request.asset;
  form.logic_ = &object.Require<UIFormLogic>();
  form.logic_->form_ = &form;
  return form;
}

void UIComponent::CloseUIForm(int serialId) {
  if (std::erase_if(loading_, [=](const Request& request) { return request.serial_id == serialId; }) > 0)
    return;
  const Ref<UIForm> closed = GetUIForm(serialId);
  if (!closed) {
    Log::Error("Can not find UI form '{}'.", serialId);
    return;
  }
  UIForm& form = *closed;
  UIFormLogic& logic = form.Logic();
  // Out of the list before OnClose, so closing the same id from there finds nothing and cannot
  // recurse.
  std::erase(form.Group().forms_, closed);
  logic.is_available_ = false;
  Guarded(&logic, [&] { logic.OnClose(); });
  // Empties the Refs to this form, `closed` among them, which is why the code below uses `form`;
  // Refs to the logic are kept.
  form.ExpireReferences();
  World::AtEndOfFrame(&form, [&form] { form.user_data_ = {}; });
  pool_.PutBack(form.asset_, form.GetObject());
  form.Group().Refresh();
  Announce<CloseUIFormCompleteEventArgs>(serialId);
}

void UIComponent::CloseAllLoadedUIForms() {
  // One form's OnClose may close others, whose Refs in this copy are then empty.
  for (const Ref<UIForm>& form : GetAllLoadedUIForms()) {
    if (form) CloseUIForm(*form);
  }
}

template <class Test>
Ref<UIForm> UIComponent::FindForm(Test test) const {
  for (const Ref<UIGroup>& group : groups_) {
    for (const Ref<UIForm>& form : group->forms_) {
      if (test(*form)) return form;
    }
  }
  return nullptr;
}

Ref<UIForm> UIComponent::GetUIForm(int serialId) const {
  return FindForm([=](const UIForm& form) { return form.SerialId() == serialId; });
}

Ref<UIForm> UIComponent::GetUIForm(std::string_view asset) const {
  return FindForm([=](const UIForm& form) { return form.UIFormAssetName() == asset; });
}

bool UIComponent::IsLoadingUIForm(int serialId) const {
  return std::ranges::find(loading_, serialId, &Request::serial_id) != loading_.end();
}

bool UIComponent::IsLoadingUIForm(std::string_view asset) const {
  return std::ranges::find(loading_, asset, &Request::asset) != loading_.end();
}

std::vector<Ref<UIForm>> UIComponent::GetAllLoadedUIForms() const {
  std::vector<Ref<UIForm>> forms;
  for (const Ref<UIGroup>& group : groups_)
    forms.insert(forms.end(), group->forms_.begin(), group->forms_.end());
  return forms;
}

Ref<UIGroup> UIComponent::GetUIGroup(std::string_view name) const {
  const auto group = std::ranges::find(groups_, name, &UIGroup::Name);
  return group == groups_.end() ? nullptr : *group;
}

}  // namespace fh
