-- Where the special visitors walk, and the fortune cat. All of it is on the public paths, near the first view.
local cat = require "Kit.visitors.fortune_cat"
local effects = require "Kit.effects"
local layout = require "Kit.venue.layout"
local plan = require "Kit.plan"
local view = require "Kit.view"

local TO_CAMERA = view.rotation[2] - 180

local function mark(name, place) return { name = name, pos = { place[1], 0, place[2] }, rot = { 0, TO_CAMERA, 0 } } end

-- An object with the component `class`, and a mark for each place of each of its { field, places }.
local function way_points(class, ...)
  local object = { name = class, components = { class } }
  for _, list in ipairs { ... } do
    for _, place in ipairs(list[2]) do table.insert(object, mark(list[1], place)) end
  end
  return object
end

-- He uses the customers' way out, which has no turnstile.
local gates, KERB = layout.gates, plan.pavement.x + 0.9
local way_in = { { KERB, 4 }, { KERB, gates.wayOut }, { gates.x + gates.inside, gates.wayOut }, { 3.4, 26.5 },
  { 2.4, 31.6 } }
local way_out = {}
for i, place in ipairs(way_in) do way_out[#way_in + 1 - i] = place end

return { name = "Visitors",
  way_points("ReceptionWayPoints", { "_leftPoint", { { 4.4, 23 } } }, { "_rightPoint", { { 4.4, 34 } } },
    { "_stayPoints", { { 2, 23.2 }, { 4.2, 28 }, { -0.5, 29.2 } } }),
  way_points("SantaClausWayPoints",
    { "_stayPoints", { { -3.5, 29 }, { -8.5, 25 }, { -16, 20 }, { -22, 28.8 }, { -17.5, 9 }, { -32, 25.6 } } },
    { "_tarvoPoints", { { -6.2, 27.4 }, { -13, 28.6 }, { -17.8, 15 }, { -16.2, 36 }, { -20.5, 25.2 } } }),
  way_points("BodybuildingStarWayPoints",
    { "_wayPoints", { { -8.6, 29 }, { -13.4, 25 }, { -16, 4 }, { -18, 33 }, { -28.5, 28.6 }, { -35, 26 } } }),
  way_points("InvestorWay", { "m_ComeInPoints", way_in }, { "m_GoOutPoints", way_out }),
  { name = "ZhaoCaiMao", pos = plan.fortuneCat, rot = { 0, TO_CAMERA + 8, 0 },
    components = { "ZhaoCaiMao", { "BoxCollider", center = { 0, 1.6, 0 }, size = { 2.6, 3.2, 2.6 } } },
    cat, effects.glitter { pos = { 0, 1.8, 0 }, area = { 2.8, 2.4, 2.8 }, rate = 4 } },
}
