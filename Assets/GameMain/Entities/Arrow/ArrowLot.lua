return require("GameMain.Sports.Arrow.sport"):empty_lot()
