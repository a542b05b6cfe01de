return require "Kit.venue.lockers"(require("Kit.venue.styles")[5])
