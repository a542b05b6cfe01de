#include "engine/templates/templates.h"

#include <fmt/core.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/objects/component.h"
#include "engine/templates/lua_reader.h"
#include "engine/templates/object_builder.h"

namespace fh {
namespace {

// Runs files ahead of their use on a thread of its own. Lua runs on one thread at a time, so that a table
// that two files share, and what is built of it, stays one. Objects are made on the game's thread alone.
class Reader {
 public:
  Reader() = default;
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  ~Reader() { Stop(); }

  // Drops the files that are still waiting, and lets the one that is running finish.
  void Stop() {
    {
      const std::scoped_lock lock(lock_);
      waiting_.clear();
    }
    if (thread_.joinable()) thread_.join();
    DropFreed();
  }

  // Lets go, on the game's thread, of what Lua let go of on the preparing one. It never waits for a file.
  void DropFreed() {
    std::vector<Value> freed;
    if (const std::unique_lock lua(lua_lock_, std::try_to_lock); lua.owns_lock()) freed.swap(freed_);
  }

  void Prepare(const std::vector<std::string>& assets, const auto& is_built) {
    std::unique_lock lock(lock_);
    for (const std::string& asset : assets) {
      if (!is_built(asset) && !IsAsked(asset)) waiting_.push_back(asset);
    }
    if (working_ || waiting_.empty()) return;
    working_ = true;
    lock.unlock();
    if (thread_.joinable()) thread_.join();
    thread_ = std::thread([this] { Work(); });
  }

  // The description of a file that was asked for; nothing if it failed, or was not asked for.
  std::optional<Value> Take(std::string_view asset) {
    std::unique_lock lock(lock_);
    std::erase(waiting_, asset);
    wanted_ = running_ == asset;
    changed_.wait(lock, [&] { return running_ != asset; });
    wanted_ = false;
    const auto found = std::ranges::find(run_, asset, &Done::first);
    if (found == run_.end()) return std::nullopt;
    std::optional<Value> description = std::move(found->second);
    run_.erase(found);
    return description;
  }

  // The next file that has been run.
  std::optional<std::pair<std::string, std::optional<Value>>> TakeNext() {
    const std::scoped_lock lock(lock_);
    if (run_.empty()) return std::nullopt;
    auto next = std::move(run_.front());
    run_.pop_front();
    return next;
  }

  bool IsBusy() {
    const std::scoped_lock lock(lock_);
    return working_ || !run_.empty();
  }

  // For the game's thread.
  Value Run(std::string_view source, std::string_view name) {
    const std::scoped_lock lock(lua_lock_);
    struct Stamp {
      std::atomic<Clock::rep>& last_run;
      ~Stamp() { last_run = Clock::now().time_since_epoch().count(); }
    } stamp{last_run_};
    return lua_.Run(source, name);
  }

  void SetLoading(bool loading) { loading_ = loading; }

 private:
  using Done = std::pair<std::string, std::optional<Value>>;

  bool IsAsked(std::string_view asset) const {
    return running_ == asset || std::ranges::find(waiting_, asset) != waiting_.end() ||
           std::ranges::find(run_, asset, &Done::first) != run_.end();
  }

  void Work() {
    LuaReader::KeepFreedValuesIn(&freed_);
    std::unique_lock lock(lock_);
    while (!waiting_.empty()) {
      running_ = std::move(waiting_.front());
      waiting_.pop_front();
      const std::string asset = running_;
      lock.unlock();
      std::optional<Value> description;
      try {
        if (const std::optional<std::string> source = Assets::Read(asset)) {
          GiveWay();
          const std::scoped_lock lua(lua_lock_);
          description = lua_.Run(*source, asset);
        }
      } catch (const std::exception&) {
        // Prototype() runs it again, and reports it.
      }
      lock.lock();
      running_.clear();
      run_.emplace_back(asset, std::move(description));
      changed_.notify_all();
    }
    working_ = false;
  }

  using Clock = std::chrono::steady_clock;
  // While a scene loads, the game's thread runs files in bursts, and each of them would wait for one of
  // these. So then this thread waits until the game's has run none for a while, which keeps the loading as
  // quick as it was.
  static constexpr auto kQuiet = std::chrono::milliseconds(50);

  void GiveWay() const {
    while (loading_ && !wanted_) {
      const auto quiet_since = Clock::time_point(Clock::duration(last_run_.load()));
      const auto now = Clock::now();
      if (now - quiet_since >= kQuiet) return;
      std::this_thread::sleep_for(kQuiet - (now - quiet_since));
    }
  }

  std::atomic<Clock::rep> last_run_{0};
  // The game's thread waits for the file that is running.
  std::atomic<bool> wanted_ = false;
  std::atomic<bool> loading_ = false;
  std::mutex lua_lock_;
  LuaReader lua_;
  // What Lua let go of while this thread ran it; under lua_lock_.
  std::vector<Value> freed_;

  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<std::string> waiting_;
  std::string running_;
  std::deque<Done> run_;
  bool working_ = false;
  std::thread thread_;
};

RunState<Reader> reader;
RunState<std::map<std::string, Ref<Object>, std::less<>>> prototypes;
RunState<int> built_at_once;

std::string ReadSource(std::string_view asset) {
  std::optional<std::string> source = Assets::Read(asset);
  if (!source) throw TemplateError(fmt::format("{}: the file cannot be read", asset));
  return std::move(*source);
}

std::string_view Stem(std::string_view asset) {
  asset.remove_prefix(asset.rfind('/') + 1);
  return asset.substr(0, asset.find('.'));
}

template <class Step>
decltype(auto) NamingTheFile(std::string_view name, Step step) {
  try {
    return step();
  } catch (const ValueError& error) {
    throw TemplateError(fmt::format("{}: {}", name, error.what()));
  }
}

Object& KeepPrototype(std::string_view asset, Object& prototype) {
  prototypes->emplace(asset, prototype);
  return prototype;
}

bool IsBuilt(std::string_view asset) {
  const auto known = prototypes->find(asset);
  return known != prototypes->end() && known->second;
}

}  // namespace

const Object& Templates::Prototype(std::string_view asset) {
  if (const auto known = prototypes->find(asset); known != prototypes->end()) return *known->second;
  if (const std::optional<Value> description = reader->Take(asset)) {
    return KeepPrototype(
        asset, NamingTheFile(asset, [&]() -> Object& { return BuildObjects(*description, Stem(asset)); }));
  }
  ++*built_at_once;
  const auto start = std::chrono::steady_clock::now();
  Object& prototype = KeepPrototype(asset, Build(asset));
  Log::Debug("Built {} at once, in {:.1f} ms", asset,
             std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  return prototype;
}

void Templates::Prepare(const std::vector<std::string>& assets) {
  reader->Prepare(assets, [](const std::string& asset) { return IsBuilt(asset); });
}

bool Templates::BuildPrepared(std::chrono::steady_clock::time_point until) {
  reader->DropFreed();
  do {
    auto next = reader->TakeNext();
    if (!next) break;
    auto& [asset, description] = *next;
    if (!description || prototypes->contains(asset)) continue;
    try {
      KeepPrototype(asset, BuildObjects(*description, Stem(asset)));
    } catch (const ValueError&) {
      // Left for Prototype() to report where it is needed.
    }
  } while (std::chrono::steady_clock::now() < until);
  return reader->IsBusy();
}

int Templates::BuiltAtOnce() { return *built_at_once; }

void Templates::StopPreparing() { reader->Stop(); }

void Templates::SetLoading(bool loading) { reader->SetLoading(loading); }

Object& Templates::Instantiate(std::string_view asset, Object* parent) {
  return Prototype(asset).Clone(parent);
}

Object& Templates::Build(std::string_view asset) { return BuildSource(ReadSource(asset), asset); }

Object& Templates::BuildSource(std::string_view source, std::string_view name) {
  return NamingTheFile(name,
                       [&]() -> Object& { return BuildObjects(reader->Run(source, name), Stem(name)); });
}

}  // namespace fh
