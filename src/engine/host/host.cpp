/*
 * Passes named calls out to the attached application and queues named messages coming in. Send
 * only stores a message; listeners hear it when DeliverMessages runs, in the order of sending.
 */
#include "engine/host/host.h"

#include <map>
#include <utility>

#include "engine/core/run_state.h"
#include "engine/core/signal.h"

namespace fh {
namespace {

struct Message {
  std::string name;
  std::string argument;
};

struct Bridge {
  Ref<HostApplication> application;
  std::map<std::string, Signal<const std::string&>> listeners;
  std::vector<Message> waiting;
};

RunState<Bridge> bridge;

}  // namespace

void Host::Attach(HostApplication& application) { bridge->application = application; }

Value Host::Call(std::string_view method, const std::vector<std::string>& arguments) {
  return bridge->application ? bridge->application->Call(method, arguments) : Value();
}

bool Host::Ask(std::string_view method, const std::vector<std::string>& arguments) {
  const Value answer = Call(method, arguments);
  // The type is checked first, so null or an answer of another kind counts as no.
  return answer.IsBool() && answer.AsBool();
}

void Host::Listen(Referable* owner, std::string_view message, Listener listener) {
  bridge->listeners[std::string(message)].Subscribe(owner, std::move(listener));
}

void Host::Send(std::string message, std::string argument) {
  bridge->waiting.push_back({std::move(message), std::move(argument)});
}

void Host::DeliverMessages() {
  // The queue is emptied before the first listener runs, so a message sent by a listener waits for
  // the next delivery and cannot disturb this loop.
  for (const Message& message : std::exchange(bridge->waiting, {})) {
    bridge->listeners[message.name].Emit(message.argument);
  }
}

}  // namespace fh
