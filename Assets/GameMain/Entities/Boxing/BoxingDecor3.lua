return require("GameMain.Sports.Boxing.decorations")(3)
