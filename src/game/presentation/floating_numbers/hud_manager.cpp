/*
 * Shows floating texts by hanging a mesh's command buffer on the cameras and taking it off once
 * the fade is over. A fixed feature must be allocated before its first push and keeps its mesh;
 * transient meshes go from the pool to the screen queue and back. Update() returns the expired
 * ones, while a slower sweep detaches idle fixed meshes and frees long unused pooled ones.
 */
#include "game/presentation/floating_numbers/hud_manager.h"

#include "engine/core/log.h"
#include "engine/drawing/camera.h"
#include "engine/time/time.h"

namespace fh {
namespace {

constexpr double kShowSeconds = 1;  // The shader fades a text out within this.
constexpr double kSweepSeconds = 5;
constexpr double kKeepFreeSeconds = 60;
constexpr int kMostExpiriesPerFrame = 10;

}  // namespace

Ref<HUDManager> HUDManager::Instance() {
  static Ref<HUDManager> instance;
  if (!instance) instance = Object::Create("HUDManager").Add<HUDManager>();
  return instance;
}

void HUDManager::OnCreate() { _config = HUDConfig::Make(); }

void HUDManager::AllocHUDMesh(int feature, std::vector<Vec3> positions, int textMaxLength) {
  if (!CheckAllocHUDMesh(feature)) {
    Log::Error("HUDMesh feature is repeated : {}", feature);
    return;
  }
  HUDMesh mesh(_config, textMaxLength * static_cast<int>(positions.size()));
  _cachedFixedMeshDict.emplace(feature, FixedMesh{std::move(mesh), std::move(positions), textMaxLength});
}

void HUDManager::PushText(int feature, std::string_view text, int textIndex) {
  if (CheckAllocHUDMesh(feature)) {
    Log::Error("HUDMesh feature is not exist : {}", feature);
    return;
  }
  FixedMesh& fixed = _cachedFixedMeshDict.at(feature);
  const bool has_slot = textIndex >= 0 && textIndex < std::ssize(fixed.positions);
  // With 6 characters to a slot, slot 2 begins at quad 12, so a longer text would run into slot 3.
  if (!has_slot || std::ssize(text) > fixed.TextMaxLength || !_config.CanWrite(text)) return;
  fixed.mesh.Write(_config, textIndex * fixed.TextMaxLength, text, fixed.positions[textIndex]);
  // Attached only if the mesh is off screen, because adding the same buffer again would draw it
  // twice.
  if (!std::exchange(fixed.IsRender, true)) Attach(fixed.mesh);
}

void HUDManager::PushText(std::string_view text, std::span<const Vec3> positions) {
  if (positions.empty() || !_config.CanWrite(text)) return;
  const auto length = static_cast<int>(text.size());
  // Meshes are pooled by quads alone: "+50" at 4 positions takes 12, and so does a 12-character
  // text at one. Every quad is rewritten, so nothing of the former text remains.
  const int size = length * static_cast<int>(positions.size());
  std::deque<HUDMesh>& spare = _cachedMeshDict[size];
  if (spare.empty()) spare.emplace_back(_config, size);
  HUDMesh& mesh = _usingMeshQueue.emplace_back(std::move(spare.front()));
  spare.pop_front();
  for (int place = 0; const Vec3 position : positions) mesh.Write(_config, place++ * length, text, position);
  Attach(mesh);
}

void HUDManager::Update() {
  ExpireTransient();
  if (Time::Now() - _time > kSweepSeconds) Sweep();
}

void HUDManager::ExpireTransient() {
  for (int expired = 0; expired < kMostExpiriesPerFrame && !_usingMeshQueue.empty(); ++expired) {
    HUDMesh& oldest = _usingMeshQueue.front();
    // The queue is in order of pushing, so the first text still within its second ends the search.
    if (Time::Now() - oldest.ShowTime() <= kShowSeconds) return;
    Detach(oldest);
    _cachedMeshDict[oldest.CharLength()].push_back(std::move(oldest));
    _usingMeshQueue.pop_front();
  }
}

void HUDManager::Sweep() {
  _time = Time::Now();
  for (auto& [size, spare] : _cachedMeshDict) {
    while (!spare.empty() && _time - spare.front().ShowTime() > kKeepFreeSeconds) spare.pop_front();
  }
  for (auto& [feature, fixed] : _cachedFixedMeshDict) {
    // The time is tested first, so the flag is cleared only when the mesh's newest text is over.
    // One pushed 0.5 seconds before a sweep stays attached until a later sweep.
    if (_time - fixed.mesh.ShowTime() > kShowSeconds && std::exchange(fixed.IsRender, false))
      Detach(fixed.mesh);
  }
}

void HUDManager::Attach(const HUDMesh& mesh) const {
  for (const Ref<Camera>& camera : _cameras)
    camera->AddCommandBuffer(CameraStage::AfterImageEffects, mesh.Commands());
}

void HUDManager::Detach(const HUDMesh& mesh) const {
  for (const Ref<Camera>& camera : _cameras) {
    camera->RemoveCommandBuffer(CameraStage::AfterImageEffects, mesh.Commands());
  }
}

}  // namespace fh
