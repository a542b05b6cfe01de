// GameEntry is how one feature reaches the services of another: `GameEntry::LockerMgr().GoToLocker(...)`.
// A service is there once the Main scene lists it; asking for one that is not throws.
#pragma once

#include "framework/framework_component.h"

namespace fh {

// Each accessor is a template only so that its class may stay undefined here: a file includes the headers of
// the services that it uses, and no others.
class GameEntry {
 public:
  // clang-format off
  // The framework.
  template <class T = class BaseComponent> static T& Base() { return Service<T>(); }
  template <class T = class ConfigComponent> static T& Config() { return Service<T>(); }
  // Named values that procedures pass to each other, such as the next scene's name.
  template <class T = class DataNodeComponent> static T& DataNode() { return Service<T>(); }
  // The tables as the framework loads them. DataTableMgr below is a different service, which
  // answers the game's questions, such as a sport's highest level.
  template <class T = class DataTableComponent> static T& DataTable() { return Service<T>(); }
  template <class T = class DebuggerComponent> static T& Debugger() { return Service<T>(); }
  template <class T = class DownloadComponent> static T& Download() { return Service<T>(); }
  template <class T = class EntityComponent> static T& Entity() { return Service<T>(); }
  // Whoever subscribes here must also unsubscribe: the procedures do so with UnsubscribeAll in
  // OnLeave.
  template <class T = class EventComponent> static T& Event() { return Service<T>(); }
  template <class T = class FsmComponent> static T& Fsm() { return Service<T>(); }
  // Gives the system's language. The translated texts come from LocalizationMgr below.
  template <class T = class LocalizationComponent> static T& Localization() { return Service<T>(); }
  template <class T = class NetworkComponent> static T& Network() { return Service<T>(); }
  template <class T = class ObjectPoolComponent> static T& ObjectPool() { return Service<T>(); }
  template <class T = class ProcedureComponent> static T& Procedure() { return Service<T>(); }
  template <class T = class ResourceComponent> static T& Resource() { return Service<T>(); }
  template <class T = class SceneComponent> static T& Scene() { return Service<T>(); }
  // Not the same as SettingMgr below, through which the procedures load the saved game and reach
  // its settings.
  template <class T = class SettingComponent> static T& Setting() { return Service<T>(); }
  template <class T = class SoundComponent> static T& Sound() { return Service<T>(); }
  template <class T = class UIComponent> static T& UI() { return Service<T>(); }
  template <class T = class WebRequestComponent> static T& WebRequest() { return Service<T>(); }

  // The game's managers.
  template <class T = class CustomerMgrComponent> static T& CustomerMgr() { return Service<T>(); }
  template <class T = class MarketingMgrComponent> static T& MarketingMgr() { return Service<T>(); }
  template <class T = class GateMgrComponent> static T& GateMgr() { return Service<T>(); }
  template <class T = class LineUpMgrComponent> static T& LineUpMgr() { return Service<T>(); }
  template <class T = class LockerMgrComponent> static T& LockerMgr() { return Service<T>(); }
  template <class T = class TerrainMgrComponent> static T& TerrainMgr() { return Service<T>(); }
  // The accessor is shorter than its class, AdministrationMgrComponent.
  template <class T = class AdministrationMgrComponent> static T& AdminMgr() { return Service<T>(); }
  template <class T = class LocalizationMgrComponent> static T& LocalizationMgr() { return Service<T>(); }
  template <class T = class RebronMgrComponent> static T& RebronMgr() { return Service<T>(); }
  template <class T = class SettingMgrComponent> static T& SettingMgr() { return Service<T>(); }
  template <class T = class DataTableMgrComponent> static T& DataTableMgr() { return Service<T>(); }
  template <class T = class OfflineMgrComponent> static T& OfflineMgr() { return Service<T>(); }
  template <class T = class CarMgrComponent> static T& CarMgr() { return Service<T>(); }
  template <class T = class VendingMgrComponent> static T& VendingMgr() { return Service<T>(); }
  template <class T = class RaycasterMgrComponent> static T& RaycasterMgr() { return Service<T>(); }
  template <class T = class InvestorMgrComponent> static T& InvestorMgr() { return Service<T>(); }
  template <class T = class TaskMgrComponent> static T& TaskMgr() { return Service<T>(); }
  // The accessor and its class differ in case: AdMgr returns an ADMgrComponent.
  template <class T = class ADMgrComponent> static T& AdMgr() { return Service<T>(); }
  template <class T = class GuideMgrComponent> static T& GuideMgr() { return Service<T>(); }
  template <class T = class GlobalMgrComponent> static T& GlobalMgr() { return Service<T>(); }
  template <class T = class MatchMgrComponent> static T& MatchMgr() { return Service<T>(); }
  template <class T = class PopFormMgrComponent> static T& PopFormMgr() { return Service<T>(); }
  template <class T = class BusyMgrComponent> static T& BusyMgr() { return Service<T>(); }
  template <class T = class NotificationMgrComponent> static T& NotificationMgr() { return Service<T>(); }
  template <class T = class SportTeamMatchMgrComponent> static T& SportTeamMatchMgr() { return Service<T>(); }
  template <class T = class CardMgrComponent> static T& CardMgr() { return Service<T>(); }
  template <class T = class SpectatorMgrComponent> static T& SpectatorMgr() { return Service<T>(); }
  // Class and accessor share a name here. Inside GameEntry the plain name finds the function, so
  // the word `class` is needed to mean the type.
  template <class T = class PlusMgr> static T& PlusMgr() { return Service<T>(); }
  // Plural in the accessor, singular in the class, SportMgrComponent.
  template <class T = class SportMgrComponent> static T& SportsMgr() { return Service<T>(); }
  // clang-format on

 private:
  // Finds the one service of type T and remembers it. The accessors above differ only in the T
  // that they pass, so a new service needs just one more line there and a class that Find can look
  // up.
  template <class T>
  static T& Service() {
    // One reference for each T, shared by all callers and kept between calls, so the search is not
    // repeated while it is set.
    static Ref<T> service;
    // Tested on every call and not just the first, so an empty reference leads to a new search. A
    // search that fails stores nothing useful, and the next call tries again.
    if (!service) service = FrameworkComponent::Find<T>();
    // typeid needs the full class, so a caller that has not included the service's header gets a
    // compile error here and not a wrong lookup.
    if (!service) ThrowMissing(typeid(T));
    // Reached only with a service found, since ThrowMissing does not return. Callers therefore
    // need no null check, but must not ask before the service is there.
    return *service;
  }

  // Not a template: it takes the type as a value, so its body can stay in the source file.
  // `[[noreturn]]` tells the compiler that Service does not go on after it, so it must leave by
  // throwing.
  [[noreturn]] static void ThrowMissing(const std::type_info& type);
};

}  // namespace fh
