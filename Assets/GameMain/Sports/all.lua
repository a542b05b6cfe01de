-- The declaration of every sport, in the order of SportEnum.

local all = {}
local function add(name) table.insert(all, (require("GameMain.Sports." .. name .. ".sport"))) end

add "Arrow"
add "Basketball"
add "Baseball"
add "Swimming"
add "Boxing"
add "Football"
add "Tennis"
add "Golf"
add "Skate"
add "Fencing"

return all
