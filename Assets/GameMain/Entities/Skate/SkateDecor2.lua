return require("GameMain.Sports.Skate.decorations")(2)
