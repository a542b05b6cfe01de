return require("GameMain.Sports.Basketball.decorations")(4)
