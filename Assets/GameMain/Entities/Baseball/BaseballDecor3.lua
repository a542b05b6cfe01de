return require("GameMain.Sports.Baseball.decorations")(3)
