// The weighted draw that the prize wheel and the card draws share.
#pragma once

#include <span>

namespace fh::EasyCode {

// A random index, each as likely as its weight; 0 when no weight is positive.
int GetWeight(std::span<const int> weights);

}  // namespace fh::EasyCode
