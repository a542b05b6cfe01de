return require "Kit.venue.gates"(require("Kit.venue.styles")[5])
