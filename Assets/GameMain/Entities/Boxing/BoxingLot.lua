return require("GameMain.Sports.Boxing.sport"):empty_lot()
