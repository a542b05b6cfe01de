// A list whose template holds one row, and which makes the others from it as they are needed.
#pragma once

#include <vector>

#include "engine/ui/controls/scroll_view.h"

namespace fh {

// Shows the first `count` rows and hides the rest. Gives the Row component of each that is shown.
template <class Row>
std::vector<Row*> ShowRows(ScrollView& list, int count) {
  Object& content = list.Content().GetObject();
  while (content.ChildCount() < count) content.Child(0).Clone(&content);
  std::vector<Row*> rows;
  for (int index = 0; index < content.ChildCount(); ++index) {
    content.Child(index).SetActive(index < count);
    if (index < count) rows.push_back(&content.Child(index).Require<Row>());
  }
  return rows;
}

}  // namespace fh
