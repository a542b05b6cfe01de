-- The declaration of every sport, in the order of SportEnum.

local all = {}
local function add(name) table.insert(all, (require("GameMain.Sports." .. name .. ".sport"))) end

-- From the start.
add "Arrow"
add "Basketball"
add "Baseball"
add "Swimming"
add "Boxing"
add "Football"
add "Tennis"
-- Golf.
-- Skate.
add "Fencing"

return all
