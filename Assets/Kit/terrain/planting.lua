-- Fills whatever ground is still free, the tallest plants first, and none where it would hide a lot.
local plan = require "Kit.plan"

-- A place is tried every `step` metres. Its `chance` holds in the open; beside a lot it is `edge`.
local TIERS = {
  { kind = "trees", radius = 1.2, height = 4.2, step = 3.1, chance = 0.3, edge = 0.9 },
  { kind = "saplings", radius = 0.7, height = 2.6, step = 2, chance = 0.03, edge = 0.6 },
  { kind = "shrubs", radius = 0.7, height = 0, step = 1.5, chance = 0.03, edge = 0.55 },
  { kind = "flowers", radius = 0.35, height = 0, step = 1.3, chance = 0.05, edge = 0.6 },
}
local EDGE_REACH = 2.6

-- From 0 to 2, rising and falling over some twenty metres, so that plants gather in groves.
local function fertility(x, z) return 1 + math.sin(x * 0.29 + z * 0.11) * math.sin(z * 0.31 - x * 0.07) end

return function(site, setting)
  local grounds = plan.grounds
  for _, tier in ipairs(TIERS) do
    local kinds, step = setting[tier.kind], tier.step
    for column = grounds.x0 + 1, plan.pavement.x0 - tier.radius - step / 2, step do
      for row = grounds.z0 + 1, grounds.z1 - step, step do
        local x, z, luck = column + step / 2 * math.random(), row + step / 2 * math.random(), math.random()
        local fits = luck < tier.edge and site:has_room(x, z, tier.radius)
          and not site:would_hide(x, z, tier.height)
        if fits and (luck < tier.chance * fertility(x, z) ^ 2 or site:is_near_use(x, z, EDGE_REACH)) then
          site:put(kinds[math.random(#kinds)], x, z,
            { yaw = math.random(0, 359), scale = 0.85 + 0.25 * math.random(), room = tier.radius * 0.8 })
        end
      end
    end
  end
end
