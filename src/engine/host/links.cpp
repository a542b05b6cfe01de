/*
 * Keeps a table of named web addresses and hands one to the host when its link is opened.
 * Addresses are checked on the way in, so Open needs no check of its own.
 */
#include "engine/host/links.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/host/host.h"

namespace fh {
namespace {

RunState<std::map<std::string, std::string, std::less<>>> addresses;

bool IsWebAddress(std::string_view address) {
  // Compared as unsigned, so the bytes of UTF-8 letters pass while spaces and control characters
  // do not.
  return (address.starts_with("http://") || address.starts_with("https://")) &&
         std::ranges::all_of(address, [](unsigned char letter) { return letter > ' '; });
}

}  // namespace

void Links::Set(std::string name, std::string address) {
  if (IsWebAddress(address)) {
    (*addresses)[std::move(name)] = std::move(address);
    return;
  }
  if (!address.empty()) Log::Warning("The link '{}' is not an http or https address: {}", name, address);
  // A refused address also removes the one set before it under that name.
  addresses->erase(name);
}

bool Links::Has(std::string_view name) { return addresses->contains(name); }

void Links::Open(std::string_view name) {
  if (const auto link = addresses->find(name); link != addresses->end())
    Host::Call(kOpenMethod, {link->second});
}

}  // namespace fh
