return require("GameMain.Sports.Swimming.decorations")(1)
