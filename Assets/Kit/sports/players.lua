-- The methods of a sport that make what plays it. Kit.shows stages the moves.

local s = require "Kit.shapes"
local shows = require "Kit.shows"

local Sport = {}

local SHOW_STATE = "play"

-- A figure with its four bodies. By itself it is a single sport's player, whom the game stands on
-- the place, facing as that does, and plays in the state that the stage table names.
--   outfits    the kind of kit among the sport's `outfits`; `cloth` is which of them, in a group
--   kit, states, shadow, actor or pos and rot, carries, children...     as for shows.figure()
--   roams      for a player who leaves the place: how far above its usual height the waiting circle follows
function Sport:figure(spec)
  local figure = { outfit = self.outfits[spec.outfits][spec.cloth or 1],
    component = { "SportAnimationHuman", kit = spec.outfits, clothType = spec.cloth,
      animationName = spec.state } }
  for key, value in pairs(spec) do figure[key] = value end
  if spec.roams then
    local target = { name = "Circle", pos = { 0, spec.roams, 0 },
      components = { "WaitingCircleFollowTarget" } }
    figure.carries = { target, table.unpack(spec.carries or {}) }
  end
  return shows.figure(figure)
end

local function animated_prop(ball, length)
  local model = ball.model and s.model { bottom = true, shadow = false, material = ball.material, ball.model }
  local components = {
    { "Animator", controller = { states = { [SHOW_STATE] = ball.path:clip(length) } } },
    { "SportAnimationProp", animator = ".", propPivot = ".", animationName = SHOW_STATE },
    { "BlobShadow", size = ball.shadow or 0.5, ground = ball.ground or 0 },
    model and model.components[1],
  }
  return { name = "animationProps", pos = ball.path:where(0), components = components }
end

-- The entity of a group game, `length` seconds long and then again. Actors and balls are in the lot's space.
--   players    { { actor =, outfits =, cloth =, kit = }, ... }, in the order of the queue; each must begin
--              where a customer can walk. One with `states` and `state` of its own plays those instead.
--   balls      { { path = a shows.ball, model =, material =, shadow = its size }, ... }. The stage's prop
--              recolours a ball that has a `model` (see skin), and hangs on one that has none (see prop).
--   components and further objects, listed
function Sport:show(spec)
  local lot = { name = "Lot", pos = self.origin, table.unpack(spec) }
  for _, player in ipairs(spec.players) do
    local figure = { name = "animationHumans", state = SHOW_STATE }
    for key, value in pairs(player) do figure[key] = value end
    figure.states = figure.states or { [SHOW_STATE] = player.actor:clip(spec.length) }
    table.insert(lot, self:figure(figure))
  end
  for _, ball in ipairs(spec.balls or {}) do table.insert(lot, animated_prop(ball, spec.length)) end
  local entity = { "SportAnimationsEntity", animationProps = not spec.balls and {} or nil }
  return { components = { entity, table.unpack(spec.components or {}) }, lot }
end

-- A prop entity that gives the ball this material, such as { palette = { ... } } for a model with slots.
function Sport:skin(material)
  return { components = { { "BasketballSportProp", handleType = "skin", material = material } } }
end

-- A prop entity that is the ball: shapes round the origin.
function Sport:prop(shapes)
  return s.model { bottom = true, shadow = false,
    components = { { "BaseballSportProp", handleType = "attach" } },
    shapes }
end

return Sport
