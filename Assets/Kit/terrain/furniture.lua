-- The fence, and what lines the paths. All of it stands beside walkable ground, and clear of the lots' ways
-- in.
local areas = require "Kit.terrain.areas"
local plan = require "Kit.plan"
local props = require "Kit.props"
local s = require "Kit.shapes"

local FENCE_RUN = 4
local SOUTH, NORTH = plan.paths.promenade.z0 - 0.7, plan.paths.promenade.z1 + 0.7
local GARLANDS, GARLAND_HEIGHT = { -11, -26, -38 }, 3.4

local LAMPS = {
  { -2, NORTH }, { -44.5, SOUTH }, { -44.5, NORTH },
  { -14.4, -23 }, { -14.4, 1.5 }, { -14.4, 12 }, { -14.3, 39 }, { -14.3, 47 },
  { -19.6, -32 }, { -19.6, -4.1 }, { -19.6, 56.1 }, { -46.4, -4.1 }, { -46.4, 56.1 }, { -51.6, -2 },
}
local BENCHES = { { -32, SOUTH - 0.2 }, { -29, NORTH + 0.2, 180 }, { -35, NORTH + 0.2, 180 },
  { -12.9, 1.5, 90 } }
local BEDS = { { -23.4, NORTH + 0.35 }, { -41.2, NORTH + 0.35 }, { -32, NORTH + 0.35 }, { 11, 14.9 },
  { 11.2, 41.1 } }
local FLAGS = { { 12.2, 47 }, { 12.2, 50 }, { 12.2, 53 }, { 12.2, 3 }, { 12.2, 6 }, { 12.2, 9 },
  { -12.6, 31.9 } }
-- Where the first view has room for a setting's ornaments: each up to 3 m across and 3 m tall.
local ORNAMENTS = { { 6.4, 18.6 }, { 11.1, 12.3 }, { -8, 1.5 }, { 5.4, 45.5 }, { 6.2, 7 } }

local function fence(site, style, corners)
  local run = style
  if style.style then
    run = props.fence { from = { 0, 0 }, to = { FENCE_RUN, 0 }, style = style.style, color = style.color,
      height = style.height }
  end
  for i = 1, #corners - 1 do
    local from, to = corners[i], corners[i + 1]
    local length, yaw = s.span(from, to)
    local count = math.ceil(length / FENCE_RUN)
    for step = 0, count - 1 do
      local place = s.between(from, to, step / count)
      site:put(run, place[1], place[3], { yaw = yaw, scale = { length / count / FENCE_RUN, 1, 1 } })
    end
    site:keep(plan.area(math.min(from[1], to[1]) - 0.3, math.max(from[1], to[1]) + 0.3,
      math.min(from[2], to[2]) - 0.3, math.max(from[2], to[2]) + 0.3))
  end
end

return function(site, setting)
  local grounds, gates = plan.grounds, plan.gates
  fence(site, setting.fence, { { gates.x, gates.z1 + 1 }, { gates.x, grounds.z1 }, { grounds.x0, grounds.z1 },
    { grounds.x0, grounds.z0 }, { gates.x, grounds.z0 }, { gates.x, gates.z0 - 1 } })
  for _, plaza in ipairs(areas.plazas) do site:keep(areas.around(plaza.x, plaza.z, plaza.radius)) end

  for i, place in ipairs(ORNAMENTS) do
    site:put(s.cycle(setting.ornaments, i), place[1], place[2], { yaw = 60, room = 1.3 })
  end
  site:put_each(setting.lamp, LAMPS, 0.4)
  site:put_each(setting.bench, BENCHES, 1)
  site:put_each(setting.bed, BEDS, 1.5)
  for i, place in ipairs(FLAGS) do
    site:put(s.cycle(setting.flags, i), place[1], place[2], { yaw = 100, room = 0.5 })
  end
  local garland = setting.garland({ 0, GARLAND_HEIGHT, SOUTH }, { 0, GARLAND_HEIGHT, NORTH })
  for _, x in ipairs(GARLANDS) do
    site:put_each(setting.lamp, { { x, SOUTH }, { x, NORTH } }, 0.4)
    site:put(garland, x, 0)
  end
end
