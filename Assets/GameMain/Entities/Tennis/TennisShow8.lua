return require("GameMain.Sports.Tennis.game")(8)
