return require("GameMain.Sports.Tennis.decorations")(1)
