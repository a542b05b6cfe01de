return require("GameMain.Sports.Tennis.game")(1)
