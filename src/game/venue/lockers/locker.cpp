/*
 * Drives the door through one animator flag; the immediate versions also play the end state
 * directly.
 */
#include "game/venue/lockers/locker.h"

#include "engine/animation/animator.h"

namespace fh {
namespace {

constexpr char kIsOpen[] = "IsOpen";

}  // namespace

void Locker::Describe(Fields& fields) {
  FIELD(id);
  FIELD(animator);
  FIELD(customerPosition);
}

void Locker::Open() { animator->SetBool(kIsOpen, true); }

void Locker::Close() { animator->SetBool(kIsOpen, false); }

void Locker::SetOpen() {
  animator->Play("guizi_open_loop");
  // The flag has to agree with the state just played.
  Open();
}

void Locker::SetClose() {
  animator->Play("guizi_close_loop");
  Close();
}

}  // namespace fh
