return require("GameMain.Sports.Basketball.game")(7)
