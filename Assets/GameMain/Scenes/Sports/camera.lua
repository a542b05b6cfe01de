-- The venue camera on its rig, and the point where it rests at start.

local plan = require "Kit.plan"
local view = require "Kit.view"

return { name = "Camera",
  { name = "original", pos = plan.home },
  { name = "Main Camera", rot = view.rotation,
    components = {
      { "CameraActionMgr", m_Camera = "All", original = "original", speed = 10, scaleFactor = 24,
        minDistance = view.distance.least, defaultDistance = view.distance.default, maxDistance = view.distance.most },
    },
    { name = "All", components = {
      { "Camera", fieldOfView = view.fieldOfView, cullingMask = ~(1 << view.unseenLayer) }, "PhysicsRaycaster" } },
  },
}
