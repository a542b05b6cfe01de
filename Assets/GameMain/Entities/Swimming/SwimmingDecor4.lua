return require("GameMain.Sports.Swimming.decorations")(4)
