// Links opens web pages by name ("store", "community", "privacy", "promotion"). Only http and https addresses
// are ever handed to the host; a link without one is absent, and its button should be hidden.
#pragma once

#include <string>
#include <string_view>

namespace fh {

class Links {
 public:
  static constexpr std::string_view kOpenMethod = "OpenURL";

  // Any other kind of address is refused with a warning; an empty one, silently.
  static void Set(std::string name, std::string address);
  static bool Has(std::string_view name);
  // Does nothing for an absent link.
  static void Open(std::string_view name);
};

}  // namespace fh
