return require("GameMain.Sports.Tennis.game")(2)
