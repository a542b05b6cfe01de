#pragma once

namespace fh {

void AddFormBaseTypes();

}  // namespace fh
