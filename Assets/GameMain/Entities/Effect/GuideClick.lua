-- Ripples on whatever the tutorial wants tapped.

local effects = require "Kit.effects"

return {
  components = { "FollowEffect" },
  effects.ring { name = "_particleSystems", pos = { 0, 1, 0 }, loop = true, duration = 0.7, lifetime = 1.2 },
}
