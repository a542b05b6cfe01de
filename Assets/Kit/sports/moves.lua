-- What the players of any ball game do between their turns. Each function takes an actor of Kit.shows.

local poses = require "Kit.poses"

local moves = {}

local BOB_SECONDS = 0.55

-- Stays on its toes until `time`, if it has nothing else to do till then.
function moves.idle(actor, time)
  local free = actor.frames[#actor.frames][1]
  return time - free > BOB_SECONDS and actor:loop(time, nil, BOB_SECONDS) or actor:wait(time)
end

local JUMP = poses.with(poses.hooray, { legs = { 10, 8, 30, 30 }, lift = 0.4 })

-- Jumps for joy, or hangs its head, and is back in its stance by `finish`. `with` is laid over the poses.
function moves.react(actor, start, finish, hasWon, with)
  local function pose(base) return poses.over(base, with) end
  moves.idle(actor, start)
  if hasWon then
    actor:loop(finish - 0.25, { pose(poses.hooray), pose(JUMP) }, 0.24)
  else
    actor:pose(start + 0.35, pose(poses.slump)):wait(finish - 0.25)
  end
  return actor:pose(finish, actor.stance)
end

return moves
