#pragma once

namespace fh {

void AddWidgetTypes();

}  // namespace fh
