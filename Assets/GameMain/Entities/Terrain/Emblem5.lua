local s = require "Kit.shapes"

return s.model { require("Kit.terrain.settings.alpine").emblem() }
