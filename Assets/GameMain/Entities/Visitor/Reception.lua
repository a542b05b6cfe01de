return require("Kit.visitors").entity(require "Kit.visitors.receptionist")
