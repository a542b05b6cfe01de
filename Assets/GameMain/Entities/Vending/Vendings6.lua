return require "Kit.venue.vendings"(require("Kit.venue.styles")[6])
