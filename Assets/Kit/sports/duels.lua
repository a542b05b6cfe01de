-- The shows of a sport that is fought in pairs, each pair on a ground of its own. A bout is staged once, along z
-- about the origin, and then stood on every ground: the sport's `grounds` are { at = { x, y, z }, facing = }.

local effects = require "Kit.effects"
local layout = require "Kit.sports.layout"
local shows = require "Kit.shows"

local duels = {}

-- Gives make(players), the entity of a show.
--   outfits, kit   as for a figure; the first of a pair wears outfit 1 and the second outfit 2
--   stance, gap    how the two begin, and how far apart
--   bouts          functions of (attacker, defender) that stage `length` seconds; chance picks one for each pair
--   solo           a function of the one who has no partner
function duels.shows(sport, spec)
  local function fighter(side)
    return shows.actor { at = { 0, side * spec.gap / 2 }, facing = side < 0 and 0 or 180, pose = spec.stance }
  end
  local first, second, names = {}, {}, {}
  for number, stage in ipairs(spec.bouts) do
    for turn = 1, 2 do
      local name, pair = ("bout%d_%d"):format(number, turn), { fighter(-1), fighter(1) }
      stage(pair[turn], pair[3 - turn])
      first[name], second[name] = pair[1]:clip(spec.length), pair[2]:clip(spec.length)
      table.insert(names, name)
    end
  end
  local alone = fighter(-1)
  spec.solo(alone)
  local solo = { solo = alone:clip(spec.length) }

  return function(count)
    local show = { length = spec.length, players = {}, components = {} }
    for number = 1, count do
      local ground, is_first = sport.grounds[(number + 1) // 2], number % 2 == 1
      local is_alone = is_first and number == count
      local pos = layout.before(ground, { 0, 0, (is_first and -1 or 1) * spec.gap / 2 })
      show.players[number] = { name = "Fighter" .. number, outfits = spec.outfits, kit = spec.kit, shadow = pos[2],
        cloth = is_first and 1 or 2, pos = pos, rot = { 0, ground.facing + (is_first and 0 or 180), 0 },
        states = is_alone and solo or is_first and first or second, state = is_alone and "solo" or names[1],
        effects.puff { pos = { 0, 1, 0 }, lifetime = 0.5 } }
      if not is_first then
        table.insert(show.components, { "BoxingSportRandomAnimationHelper", animationNames1 = names,
          animationNames2 = names, human1 = "Fighter" .. number - 1, human2 = "Fighter" .. number })
      end
    end
    local entity = sport:show(show)
    local figures = {}
    for number = 1, count do figures[number] = "Fighter" .. number end
    entity.components[1].animationHumans = figures
    return entity
  end
end

-- The places of the sport, two to a ground: `at` and `exit` are offsets in the ground's space for the first of
-- a pair, and the second stands opposite.
function duels.places(grounds, at, exit)
  local places = {}
  for _, ground in ipairs(grounds) do
    local floor = { at = { ground.at[1], ground.at[3] }, facing = ground.facing }
    for _, side in ipairs { 1, -1 } do
      table.insert(places, { at = layout.before(floor, { at[1] * side, 0, at[2] * side }),
        exit = layout.before(floor, { exit[1] * side, 0, exit[2] * side }) })
    end
  end
  return places
end

-- Moves an actor so far towards their opponent, or back from them, between two times.
function duels.step(actor, start, time, metres)
  actor:slide(start, time, actor:where(start, { 0, 0, metres }))
end

return duels
