// Hides its object, a button that opens a web page, when that link has no address.
#pragma once

#include "engine/host/links.h"
#include "engine/objects/component.h"

namespace fh {

class LinkButton final : public Component {
 public:
  void Describe(Fields& fields) override { FIELD(link); }
  void OnEnable() override {
    if (!Links::Has(link)) GetObject().SetActive(false);
  }

 private:
  std::string link;
};

}  // namespace fh
