/*
 * Registers types, steps the systems of a run and tears them down, all through static calls, since
 * an Engine has no fields of its own. Within one Step() input comes before the game logic, the
 * logic before what moves by itself, and the late update after both, when positions have settled
 * for the frame.
 */
#include "engine/runtime/engine.h"

#include "engine/animation/animator.h"
#include "engine/animation/types.h"
#include "engine/audio/audio_source.h"
#include "engine/core/run_state.h"
#include "engine/drawing/frame_drawer.h"
#include "engine/drawing/types.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/types.h"
#include "engine/objects/component.h"
#include "engine/objects/world.h"
#include "engine/particles/types.h"
#include "engine/physics/types.h"
#include "engine/templates/templates.h"
#include "engine/time/time.h"
#include "engine/time/timers.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_drawer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/types.h"

namespace fh {

Engine::Engine() {
  // Drawing.
  AddDrawingTypes();
  AddParticleTypes();

  // Animation, navigation and picking.
  AddAnimationTypes();
  AddNavigationTypes();
  AddPhysicsTypes();

  // Interface.
  AddInterfaceTypes();
  FrameDrawer::SetOverlay(DrawScreenCanvases);

  // Sound.
  ComponentTypes::Add<AudioSource>();
}

Engine::~Engine() {
  // The preparing thread is joined first, as it works inside a Reader that is itself run state.
  // Clearing the world next lets objects go while the rest of that state, such as the table of
  // prototypes, still stands.
  Templates::StopPreparing();
  World::Clear();
  RunStateBase::ResetAll();
}

void Engine::Step(double real_seconds) {
  Time::BeginFrame(real_seconds);
  Audio::Tick();
  Host::DeliverMessages();

  // What the player did.
  Input::BeginFrame();
  EventSystem::Tick();

  // The game's own logic.
  World::Update();
  Timers::Tick();
  Routines::Tick();

  // What moves by itself.
  Navigation::Tick();
  Animator::TickAll();
  Tween::Tick();

  // What follows from where things now are.
  World::LateUpdate();

  World::EndFrame();
  Canvas::UpdateAll();
}

}  // namespace fh
