return require("GameMain.Sports.Basketball.game")(8)
