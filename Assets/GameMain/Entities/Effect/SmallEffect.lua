-- Over someone who has enjoyed a game or a drink.

local effects = require "Kit.effects"

return {
  components = { { "BoxCollider", center = { 0, 2.5, 0 }, size = 3, enabled = false } },
  effects.hearts { pos = { 0, 2.1, 0 } },
}
