return require("GameMain.Sports.Arrow.decorations")(1)
