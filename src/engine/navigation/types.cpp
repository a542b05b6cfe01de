/*
 * Registers the three footprint components and the walking agent; their base NavShape is left out.
 */
#include "engine/navigation/types.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_shapes.h"

namespace fh {

void AddNavigationTypes() { ComponentTypes::Add<NavGround, NavObstacle, NavArea, NavMeshAgent>(); }

}  // namespace fh
