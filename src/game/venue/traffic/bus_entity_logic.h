// The bus drives to its stop, lets its customers out one by one, and drives off. Once hidden it lets nobody
// else out.
#pragma once

#include <optional>

#include "engine/routines/routine.h"
#include "game/venue/traffic/vehicle_entity_logic.h"

namespace fh {

class Animator;

// On the bus's model.
class Bus final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetRunning(bool is_running);

 private:
  Ref<Animator> animator;
};

struct BusEntityData : Reference {
  static Pooled<BusEntityData> Create(Vec3 wPosition, int customerNum);

  Vec3 WorldPosition{};
  int CustomerNum = 0;
};

class BusEntityLogic final : public VehicleEntityLogic {
 public:
  void OnShow(const UserData& userData) override;

 private:
  Routine Unload(int customer_num);

  Ref<Bus> m_Bus;
};

namespace EntityExtension {

// The bus of the current rebirth level.
std::optional<int> ShowBusEntity(Pooled<BusEntityData> data);

}  // namespace EntityExtension
}  // namespace fh
