// The game's name for a scene component that is reached through its static Instance().
#pragma once

#include "engine/objects/singleton.h"

namespace fh {

template <class T>
using BaseSingleMono = Singleton<T>;

}  // namespace fh
