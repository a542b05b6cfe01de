return require("GameMain.Sports.Boxing.decorations")(4)
