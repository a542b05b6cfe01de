return require("GameMain.Sports.Golf.decorations")(4)
