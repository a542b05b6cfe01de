// While one of these lives, every logged error fails the test, unless the test has said that it expects it.
#pragma once

#include <string>
#include <vector>

namespace fh {

class ExpectedErrors {
 public:
  ExpectedErrors();
  ExpectedErrors(const ExpectedErrors&) = delete;
  ExpectedErrors& operator=(const ExpectedErrors&) = delete;
  ~ExpectedErrors();

  // Errors that contain this text are welcome, and at least one must come.
  void Expect(std::string part);
  // How many messages so far, of any level, contain this text.
  int CountLogged(const std::string& part) const;

 private:
  std::vector<std::string> expected_;
  std::vector<std::string> logged_;
};

}  // namespace fh
