-- A Site gathers the objects of a terrain, and knows which ground is still free. The paths, the facilities
-- and the lots that are open on its level are never free, and it can tell whether something would hide them.
local areas = require "Kit.terrain.areas"
local plan = require "Kit.plan"
local s = require "Kit.shapes"
local view = require "Kit.view"

local Site = {}
Site.__index = Site

local CELLS_PER_METRE, ROW = 2, 4096
local TAKEN, WATCHED = 1, 2
-- What is a metre up covers the ground this far behind it.
local pitch, yaw = math.rad(view.rotation[1]), math.rad(view.rotation[2])
local BEHIND_X, BEHIND_Z = math.sin(yaw) / math.tan(pitch), math.cos(yaw) / math.tan(pitch)

local function cell(x, z) return x * CELLS_PER_METRE // 1 * ROW + z * CELLS_PER_METRE // 1 end

local function mark(site, area, value)
  local cells = site.cells
  for column = area.x0 * CELLS_PER_METRE // 1, math.ceil(area.x1 * CELLS_PER_METRE) - 1 do
    for row = area.z0 * CELLS_PER_METRE // 1, math.ceil(area.z1 * CELLS_PER_METRE) - 1 do
      local key = column * ROW + row
      cells[key] = cells[key] == WATCHED and WATCHED or value
    end
  end
end

local around = areas.around

function Site.new(level)
  local site = setmetatable({ objects = {}, cells = {}, models = {}, clearings = {} }, Site)
  for _, path in pairs(plan.paths) do mark(site, path, TAKEN) end
  for _, area in ipairs { plan.forecourt, plan.gates, plan.lockers, plan.office } do mark(site, area,
    WATCHED) end
  for _, lot in pairs(plan.sports) do
    if lot.level <= level then
      mark(site, lot, WATCHED)
      site:keep(plan.area(lot.x0 + lot.opens, lot.x1 + lot.opens, lot.z0, lot.z1))
    end
  end
  for _, place in ipairs(plan.vendings) do mark(site, around(place[1], place[3], 1.2), WATCHED) end
  for _, place in ipairs { plan.goldStatue, plan.fortuneCat, plan.nameBoard } do
    mark(site, around(place[1], place[3], 2.2), WATCHED)
  end
  -- The way to the office's door.
  site:keep(plan.area(plan.office.x1, plan.office.x1 + 3, plan.paths.promenade.z1, plan.office.z + 2))
  return site
end

-- Nothing is planted on this area.
function Site:keep(area) mark(self, area, TAKEN) end

-- No block of the surroundings has its middle on this area.
function Site:clear(area) table.insert(self.clearings, area) end

function Site:is_cleared(x, z)
  for _, area in ipairs(self.clearings) do
    if x >= area.x0 and x <= area.x1 and z >= area.z0 and z <= area.z1 then return true end
  end
  return false
end

function Site:has_room(x, z, radius)
  local cells, slant = self.cells, radius * 0.7
  return not (cells[cell(x, z)] or cells[cell(x - radius, z)] or cells[cell(x + radius, z)]
    or cells[cell(x, z - radius)] or cells[cell(x, z + radius)] or cells[cell(x - slant, z - slant)]
    or cells[cell(x - slant, z + slant)] or cells[cell(x + slant, z - slant)]
      or cells[cell(x + slant, z + slant)])
end

-- Whether a lot or a facility lies so far to any side.
function Site:is_near_use(x, z, reach)
  local cells = self.cells
  return cells[cell(x - reach, z)] == WATCHED or cells[cell(x + reach, z)] == WATCHED
    or cells[cell(x, z - reach)] == WATCHED or cells[cell(x, z + reach)] == WATCHED
end

function Site:would_hide(x, z, height)
  for up = height, 0, -1.5 do
    if self.cells[cell(x + BEHIND_X * up, z + BEHIND_Z * up)] == WATCHED then return true end
  end
  return false
end

-- Adds an object as it is.
function Site:add(object) table.insert(self.objects, object) end

-- Stands shapes, or an object, on the lawn. { yaw, scale, y, room }: `room` keeps plants that many metres
-- away. The same shapes share one mesh however often they are put, which is what keeps loading short.
function Site:put(thing, x, z, options)
  options = options or {}
  local model = self.models[thing] or (thing.components and thing) or s.model { thing }
  self.models[thing] = model
  self:add(s.instance(model, { pos = { x, options.y or plan.height.lawn, z },
    rot = options.yaw and { 0, options.yaw, 0 }, scale = options.scale }))
  if options.room then self:keep(around(x, z, options.room)) end
end

-- The same at each of the places { x, z, yaw }.
function Site:put_each(thing, places, room)
  for _, place in ipairs(places) do self:put(thing, place[1], place[2], { yaw = place[3], room = room }) end
end

return Site
