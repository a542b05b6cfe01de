// A program's command line: the options that every program shares, and any of its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"

namespace CLI {
class App;
}

namespace fh {

class CommandLine {
 public:
  // What `options` holds now are the defaults. It must outlive this.
  CommandLine(std::string program, std::string description, Options& options);
  ~CommandLine();

  // `take` gives false for a value that it cannot use.
  void Add(std::string name, std::string value_name, std::string help,
           std::function<bool(const std::string&)> take);

  // The exit code when the program should end here, with its help or a complaint printed.
  std::optional<int> Parse(int count, const char* const* arguments);

 private:
  std::unique_ptr<CLI::App> app_;
};

}  // namespace fh
