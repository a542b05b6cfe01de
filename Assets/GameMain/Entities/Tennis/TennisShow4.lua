return require("GameMain.Sports.Tennis.game")(4)
