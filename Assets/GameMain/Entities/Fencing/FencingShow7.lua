return require("GameMain.Sports.Fencing.game")(7)
