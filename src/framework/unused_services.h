// Services that the registry names and the game asks nothing of. They are registered, and empty.
#pragma once

#include "framework/framework_component.h"

namespace fh {

class BaseComponent : public FrameworkComponent {};
class ConfigComponent : public FrameworkComponent {};
class DebuggerComponent : public FrameworkComponent {};
class DownloadComponent : public FrameworkComponent {};
class FsmComponent : public FrameworkComponent {};
class NetworkComponent : public FrameworkComponent {};
class ObjectPoolComponent : public FrameworkComponent {};
class WebRequestComponent : public FrameworkComponent {};

}  // namespace fh
