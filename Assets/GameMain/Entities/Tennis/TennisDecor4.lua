return require("GameMain.Sports.Tennis.decorations")(4)
