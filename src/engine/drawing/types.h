#pragma once

namespace fh {

void AddDrawingTypes();

}  // namespace fh
