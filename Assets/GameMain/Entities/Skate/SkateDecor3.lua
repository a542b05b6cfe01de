return require("GameMain.Sports.Skate.decorations")(3)
