// Host is the bridge to the application that the game runs inside. The game calls the host's methods by name
// and gets its messages by name, always between two frames. Without a host, calls do nothing and give null.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/value.h"

namespace fh {

// The other side of the bridge.
class HostApplication : public Referable {
 public:
  virtual Value Call(std::string_view method, const std::vector<std::string>& arguments) = 0;
};

class Host {
 public:
  using Listener = std::function<void(const std::string& argument)>;

  static void Attach(HostApplication& application);

  static Value Call(std::string_view method, const std::vector<std::string>& arguments = {});
  // For a method that answers yes or no. No answer is a no.
  static bool Ask(std::string_view method, const std::vector<std::string>& arguments = {});

  // Lasts as long as its owner.
  static void Listen(Referable* owner, std::string_view message, Listener listener);
  // From the host to the game. It arrives before the next frame's logic, never inside this call.
  static void Send(std::string message, std::string argument = {});

  // For the engine.
  static void DeliverMessages();
};

}  // namespace fh
