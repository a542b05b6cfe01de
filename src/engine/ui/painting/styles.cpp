/*
 * Lists the fields of the styles by name for Fields; a box lists those of its ink base first, then
 * its own.
 */
#include "engine/ui/painting/styles.h"

#include "engine/objects/fields.h"

namespace fh {

void InkStyle::Describe(Fields& fields) {
  FIELD(color);
  FIELD(bottom);
  FIELD(outline);
  FIELD(outlineColor);
  FIELD(lip);
}

void BoxStyle::Describe(Fields& fields) {
  InkStyle::Describe(fields);
  FIELD(radius);
  FIELD(lipColor);
  FIELD(shine);
  FIELD(shadow);
  FIELD(shadowColor);
  FIELD(softness);
  FIELD(hollow);
}

}  // namespace fh
