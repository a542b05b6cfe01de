local terrain = require "Kit.terrain"

return terrain(require "Kit.terrain.settings.city")
